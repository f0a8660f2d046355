// Strumvalen Guitar - the button row of the Explore Music window.
#pragma once

#include <QSize>
#include <QWidget>

class DoActionIF;
class ImageButton;
class Note;
class NoteCanvas;

/// The row below the Explore Music banner, on the purple background, centred: the "More Info" toggle (on at
/// start), "Play All" (press plays the placed notes, release stops them), "Clear All" (acts on release only),
/// the mouse picture and the name of the note under the pointer. Play and Clear start disabled: there is
/// nothing placed yet. A button whose picture cannot be had is left out of the row.
class ExploreMusicModePanel : public QWidget {
    Q_OBJECT
public:
    /// The buttons send their commands to `mode`.
    ExploreMusicModePanel(DoActionIF& mode, int width, int height);

    QSize getMinimumSize() const { return dim; }
    QSize getPreferredSize() const { return dim; }
    QSize sizeHint() const override { return dim; }
    QSize minimumSizeHint() const override { return dim; }

    /// The state of the "More Info" toggle (on when the row has none).
    bool getMoreInfo() const;
    void setMoreInfo(bool moreInfo);

    /// Shows or clears the note's name.
    void setMouseNoteOcc(const Note& note);
    void clearMouseNoteOcc(const Note& note);

    void disablePlayAndClear();
    void enablePlayAndClear();

    // The row's parts, for the window and for tests; a button is null when its picture was missing.
    ImageButton* getMoreInfoButton() const { return moreInfo; }
    ImageButton* getPlayAllButton() const { return playAll; }
    ImageButton* getClearAllButton() const { return clearAll; }
    NoteCanvas* getNoteCanvas() const { return nc; }

private:
    DoActionIF* cm;
    QSize dim;
    ImageButton* moreInfo = nullptr;
    ImageButton* playAll = nullptr;
    ImageButton* clearAll = nullptr;
    NoteCanvas* nc = nullptr;
};
