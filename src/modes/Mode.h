// Strumvalen Guitar - the base of the twelve modes.
#pragma once

#include "catalogue/QuizCatalogue.h"
#include "global/DoActionIF.h"
#include "instruments/common/InputType.h"
#include "instruments/common/PressCode.h"

#include <QString>

#include <array>
#include <vector>

class NoteOcc;
class NoteZone;
class NoteZoneInstrument;
class NoteZoneSheetMusic;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class KeySignature;
class Scale;
class ModeHost;

/// A mode owns one window (`modeWindow`) whose menu bar starts with the common File and Mode menus, and receives
/// the note events the controller passes on from the two instruments. The base versions of the event and
/// life-cycle operations do nothing.
class Mode : public DoActionIF {
public:
    Mode(ModeHost& host, const QString& labelText, NoteZoneSheetMusic* sheetMusic, NoteZoneInstrument* instrument,
         NoteZone* intervalZone, NoteZone* chordZone);
    ~Mode() override;
    Mode(const Mode&) = delete;
    Mode& operator=(const Mode&) = delete;

    virtual void processDown(NoteZone* zone, NoteOcc* occ, PressCode pressCode);
    virtual void processDrag(NoteZone* zone, NoteOcc* occ);
    virtual void processUp(NoteZone* zone, NoteOcc* occ);
    virtual void processMove(NoteZone* zone, NoteOcc* occ);
    virtual void processEnter(NoteZone* zone, NoteOcc* occ);
    virtual void processExit(NoteZone* zone, NoteOcc* occ);
    virtual void clear();
    virtual void reinit();
    virtual void processScaleChange(NoteZone* zone, Scale* scale);
    virtual void processInputTypeChange(NoteZone* zone, InputType inputType);
    virtual void setRequiredSheetSize();

    /// Shows or hides the mode's window.
    virtual void setVisible(bool visible);
    /// Passes the student's preference for octave digits to the note names shown in this mode's window.
    void showOctaveNumbers(bool wanted);

    /// A menu entry or button of the mode's own was chosen; `command` is its label.
    virtual void actionPerformed(const QString& command);
    void doAction(const QString& command) override;
    virtual void prefMoreInfo(bool moreInfo);

    /// A check-box entry was chosen by the student; `command` is its label.
    virtual void itemStateChanged(const QString& command);
    virtual void throwUpNotes();
    virtual void newNotes(bool fresh);

    /// Adds the File and Mode menus to `bar`.
    void createModeMenu(QMenuBar* bar);

    /// The common File- and Mode-menu commands; true when `command` was one of them.
    virtual bool checkModeAction(const QString& command);

    /// The "Show Position" toggle: shows or removes the fret window `position`..`endPosition` on the
    /// fretboard; true when `command` was it.
    bool checkModeShowPosition(const QString& command);

    /// Checks the item at `index` and unchecks every other.
    static void leaveOnly(const std::array<QAction*, QuizCatalogue::MODE_COUNT>& items, int index);

    /// Enables the entries that need a logged-on student.
    virtual void userMenuOptionsEnable(bool loggedOn);

    /// True when every character of `text` is a letter or a digit (any script); the empty text passes.
    static bool checkLetterDigit(const QString& text);

    /// Another student has logged on: a quiz run in progress ends without being recorded, and the mode, when
    /// `showing`, asks a fresh question. Nothing for modes without runs.
    virtual void endRunUnrecorded(bool showing);

    /// Whether the window shows its larger form (the banner above the buttons).
    bool isShowingMoreInfo() const { return showingMoreInfo; }
    /// The number of the mode's quiz at `index` in its list; -1 for a mode without quizzes or an index out of it.
    int quizNumber(int index) const;

    const QString& getLabel() const { return labelText; }
    QAction* modeMenuItem(int modeId) const { return modeItems[static_cast<size_t>(modeId)]; }
    QMenu* fileMenu() const { return m_fileMenu; }
    QMenu* modeMenu() const { return m_modeMenu; }

    /// The mode's window.
    QWidget* modeWindow = nullptr;

protected:
    /// The window has shown or hidden its banner ("More Info"): the mode records which, and the windows are
    /// placed again if the mode window now covers another window's menus.
    void moreInfoApplied(bool shown);
    /// The student passed the mode's quiz at `index` in its list: the session records it.
    void recordPass(int index, const KeySignature& key, int right, int wrong);

    ModeHost& host;
    std::array<QAction*, QuizCatalogue::MODE_COUNT> modeItems{};
    QString labelText;
    NoteZoneSheetMusic* sheetMusic;
    NoteZoneInstrument* instrument;
    NoteZone* intervalZone;
    NoteZone* chordZone;
    bool showPosition = false;
    int position = 0;
    int endPosition = 0;
    bool needClick = false;
    QMenuBar* modeMenuBar = nullptr;
    QAction* newUserItem = nullptr;
    QAction* changePasswordItem = nullptr;
    QAction* setupEmailItem = nullptr;
    QAction* preferencesItem = nullptr;
    QAction* logOnItem = nullptr;
    QAction* progressReportItem = nullptr;
    QAction* aboutItem = nullptr;
    QAction* luthierItem = nullptr;
    QAction* closeItem = nullptr;
    QAction* quitItem = nullptr;
    bool showingMoreInfo = true;
    bool wereInTestMode = false;
    int currentTestIndex = 0;

private:
    void createFileMenu(QMenuBar* bar);
    void createModeItems(QMenuBar* bar);

    QMenu* m_fileMenu = nullptr;
    QMenu* m_modeMenu = nullptr;
};
