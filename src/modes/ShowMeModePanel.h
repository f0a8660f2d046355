// Strumvalen Guitar - the button row of the show-me windows (Explore Chords, Explore Scales).
#pragma once

#include <QLatin1String>
#include <QSize>
#include <QString>
#include <QWidget>

class DoActionIF;
class ImageButton;
class Note;
class NoteCanvas;

/// The row below a show-me banner, on the purple background, centred: the "More Info" toggle (on at start), the
/// play button, the root (or tonic) picture and name, the form-name picture and name, and the arrows that move
/// the fret window (chord style adds "Down Many" and "Up Many" before the single steps). Every button acts on
/// press; its release sends "Do Nada". A button whose picture cannot be had is left out of the row.
class ShowMeModePanel : public QWidget {
    Q_OBJECT
public:
    // The commands of the row.
    static constexpr QLatin1String PLAY_NOTES{"Play Notes"};
    static constexpr QLatin1String UP_ONE{"Up One"};
    static constexpr QLatin1String DOWN_ONE{"Down One"};
    static constexpr QLatin1String UP_MANY{"Up Many"};
    static constexpr QLatin1String DOWN_MANY{"Down Many"};

    /// The buttons send their commands to `mode`; `imageFile` is the "More Info" button's picture.
    ShowMeModePanel(DoActionIF& mode, int width, int height, const QString& imageFile, bool chordStyle);

    QSize getMinimumSize() const { return dim; }
    QSize getPreferredSize() const { return dim; }
    QSize sizeHint() const override { return dim; }
    QSize minimumSizeHint() const override { return dim; }

    /// The state of the "More Info" toggle (on when the row has none).
    bool getMoreInfo() const;
    void setMoreInfo(bool moreInfo);

    /// The form name.
    void setMouseNoteOcc(const Note& note);
    void clearMouseNoteOcc(const Note& note);
    /// The root or tonic.
    void setTonic(const Note& note);
    void clearTonic(const Note& note);

    // The row's parts, for the window and for tests; a button is null when its picture was missing.
    ImageButton* getMoreInfoButton() const { return moreInfo; }
    ImageButton* getPlayButton() const { return play; }
    ImageButton* getDownOneButton() const { return downOne; }
    ImageButton* getUpOneButton() const { return upOne; }
    ImageButton* getDownManyButton() const { return downMany; }
    ImageButton* getUpManyButton() const { return upMany; }
    NoteCanvas* getFormNameCanvas() const { return nc; }
    NoteCanvas* getTonicCanvas() const { return tc; }

private:
    DoActionIF* smm;
    QSize dim;
    QString imageFile;
    ImageButton* moreInfo = nullptr;
    ImageButton* play = nullptr;
    NoteCanvas* nc = nullptr;
    NoteCanvas* tc = nullptr;
    ImageButton* downOne = nullptr;
    ImageButton* upOne = nullptr;
    ImageButton* downMany = nullptr;
    ImageButton* upMany = nullptr;
};
