// Strumvalen Guitar - the button row of the quiz window.
#pragma once

#include <QLatin1String>
#include <QSize>
#include <QString>
#include <QWidget>

class DoActionIF;
class ImageButton;
class Note;
class NoteCanvas;
class ProgressCanvas;
class QLabel;

/// A row on the mode-window purple, centred: the "More Info" toggle, the show-lesson and play-again buttons
/// when wanted, the answered note (without the interval panel), the progress bar, the "done" picture, the
/// summary of a completed run, and the "Next" button (with the interval panel). A button whose picture does not load is
/// left out.
class NoteQuizModePanel : public QWidget {
    Q_OBJECT
public:
    // What the quiz buttons send to the mode.
    static constexpr QLatin1String SHOW_LESSON{"Show Lesson"};
    static constexpr QLatin1String PLAY_AGAIN{"Play Again"};
    static constexpr QLatin1String STOP_THAT{"Stop That"};
    static constexpr QLatin1String NEXT{"Next"};

    NoteQuizModePanel(DoActionIF& mode, int width, int height, const QString& imageFile, bool showLesson,
                      bool useIntervals, bool playAgain);

    /// The "More Info" toggle's state; false when the row has no such button.
    bool getMoreInfo() const;
    void setMoreInfo(bool moreInfo);

    void setMouseNoteOcc(const Note& note);
    void clearMouseNoteOcc(const Note& note);

    void setProgress(int progress, int maxProgress);
    /// Shows how a completed run went, "20 right, 3 wrong", beside the progress bar.
    void showRunSummary(int right, int wrong);
    void clearRunSummary();
    /// The summary as shown; empty while none is.
    QString getRunSummary() const;

    void disableNext();
    /// Enables "Next" and shows it released.
    void enableNext();

    QSize sizeHint() const override { return dim; }
    QSize minimumSizeHint() const override { return dim; }

    // The row's parts, null where the row lacks them.
    ImageButton* getMoreInfoButton() const { return moreInfo; }
    ImageButton* getShowButton() const { return show; }
    ImageButton* getReplayButton() const { return replay; }
    ImageButton* getNextButton() const { return next; }
    NoteCanvas* getNoteCanvas() const { return nc; }
    ProgressCanvas* getProgressCanvas() const { return pc; }

private:
    /// The picture `pictureFile`, or null when it does not load.
    static const QImage* loadedPicture(const QString& pictureFile);

    QSize dim;
    ImageButton* moreInfo = nullptr;
    ImageButton* show = nullptr;
    ImageButton* replay = nullptr; // the play-again button
    ImageButton* next = nullptr;
    ProgressCanvas* pc = nullptr;
    NoteCanvas* nc = nullptr;
    QLabel* summary = nullptr;
};
