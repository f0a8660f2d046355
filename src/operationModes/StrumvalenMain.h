// Strumvalen Guitar - the controller that owns the running program.
#pragma once

#include "admin/Enigma.h"
#include "admin/UnsavedStudents.h"
#include "noteZone/InstrumentChoices.h"
#include "noteZone/NoteZoneListener.h"
#include "noteZone/fretboard/FretboardSizes.h"
#include "operationModes/ModeHost.h"
#include "operationModes/UserDialogsIF.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <utility>

class ControlledFretboard;
class ControlledStaff;
class Mode;
class QWidget;
class AboutWindow;
class HelpWindow;
class SplashFrame;
class StrumvalenParts;

/// Owns the instruments, the modes and the picture windows; places and shows the three main windows; passes
/// every note event from either instrument to the mode in use; switches modes; carries out Close and Quit.
class StrumvalenMain : public NoteZoneListener, public ModeHost {
public:
    explicit StrumvalenMain(std::unique_ptr<StrumvalenParts> parts);
    ~StrumvalenMain() override;
    StrumvalenMain(const StrumvalenMain&) = delete;
    StrumvalenMain& operator=(const StrumvalenMain&) = delete;

    /// Builds the instruments, Explore Music and the splash, shows the splash and returns; the rest of the
    /// start-up follows from the event loop.
    void go();

    /// The rest of the start-up: splash sound, icon window, then the three main windows.
    void run();

    /// The splash picture is ready: begin `run` once, from the event loop.
    void splashUp();

    /// Lets note events through to the mode in use; once on, it stays on.
    void allowProcessing();

    void processDown(NoteZone* zone, NoteOcc* occ, PressCode pressCode) override;
    void processDrag(NoteZone* zone, NoteOcc* occ) override;
    void processUp(NoteZone* zone, NoteOcc* occ) override;
    void processMove(NoteZone* zone, NoteOcc* occ) override;
    void processEnter(NoteZone* zone, NoteOcc* occ) override;
    void processExit(NoteZone* zone, NoteOcc* occ) override;
    void processScaleChange(NoteZone* zone, Scale* scale) override;
    void processInputTypeChange(NoteZone* zone, InputType inputType) override;

    void locateAll();
    void showAll();
    void hideAll();

    void flipPrefs(int hand, int sound, bool useOctaveNumbers);
    void doIconf();

    /// "Close" hides everything behind the icon window; "Quit" saves, says goodbye and ends the process.
    void processFile(const QString& command) override;
    /// `processFile` as the windows take it: their close control sends "Quit" through it.
    std::function<void(const QString& command)> fileCommands() override;

    /// Switches to the mode whose Mode-menu label is `label`; an unknown label re-shows the mode in use.
    void processModeChange(const QString& label) override;

    /// Hands over the dialogs about students; the program does this before `go`.
    void setUserDialogs(std::unique_ptr<UserDialogsIF> dialogs);
    /// Whether the dialogs about students can be opened; their menu entries are greyed while not.
    bool userDialogsAvailable() const override;
    /// Opens a dialog about students for the window of `mode`; nothing while they are unavailable.
    void openUserDialog(UserDialogsIF::Dialog dialog, Mode& mode) override;

    bool isUserLoggedOn() const override { return userLoggedOn; }
    void setCurrentStuff(const QString& name, const QString& file);
    QString getCurrentUser() const { return currUser; }

    /// How a completed log-on treats the windows: apply the student's preferences, or keep what is in effect
    /// (a student just created gets his own at his next log-on).
    enum class SessionSetup { Apply, Keep };
    /// Whether the student is on the user list, or a new student whose profile and line could not be written
    /// yet and are written with the next save that holds.
    enum class Registration { Listed, Pending };

    /// Logs `name` on with `profile` (read whole and, where he has a password, checked). The student who was
    /// on is saved first; when that fails he is kept in memory, saved with the next save that holds, and the
    /// student is told once. Every quiz run in progress ends unrecorded and no record made before counts: the
    /// new student's progress is only what he answers. Then the store takes the profile (or what is kept
    /// unsaved of this student, which is newer), the menus open up and, with Apply, the student's preferences
    /// take effect.
    void logOn(const QString& name, const QString& file, Enigma profile, SessionSetup setup = SessionSetup::Apply,
               Registration registration = Registration::Listed);
    /// The profile files that students kept unsaved hold, which no new student may be given.
    QStringList unsavedFiles() const { return unsaved.files(); }
    QString getCurrentUserFile() const { return currUserFile; }

    /// Applies the logged-on student's preferences: window places when remembered, hand, sound, octave digits.
    void setupSession();

    /// Adds the time since log-on (or the last save) and the quiz modes' records to the profile and writes it,
    /// with every student kept unsaved; false, after telling the student, when a write failed (what was added
    /// stays for the next save).
    bool saveSessionInfo();

    /// The one line that says whose progress could not be written and why; `keptForLater` while the program
    /// runs on and will try again.
    static QString unsavedMessage(const QStringList& names, const QString& reason, bool keptForLater);

    /// The progress report of the logged-on student; "" while nobody is logged on.
    QString getProgressText() const;

    /// The nine quiz modes in report order; null for a mode never chosen.
    std::array<Mode*, 9> getTestingModes() const;

    /// Brings a remembered window place back onto the screen.
    void onScreenIt(QPoint& point) const;

    /// Whether note names show octave digits: the student's preference, passed to every mode's windows.
    bool getOctave() const { return useOctave; }

    // Read by the modes, the windows and the tests.
    Mode* getModeInUse() const { return modeInUse; }
    Mode* getMode(int modeId) const;
    ControlledFretboard* getVirtualGuitar() const { return virtualGuitar.get(); }
    ControlledStaff* getSheetMusic() const { return sheetMusic.get(); }
    SplashFrame* getSplashFrame() const { return sf.get(); }
    /// The About and Help windows, once shown; null before.
    AboutWindow* getAboutWindow() const { return about.get(); }
    HelpWindow* getHelpWindow() const { return help.get(); }
    SplashFrame* getIconFrame() const { return iconf.get(); }
    /// The luthier's picture window, made on first use.
    SplashFrame& getLuthierFrame();
    void showLuthier() override;
    QSize getScreenSize() const { return screenSize; }
    int getWidth() const { return width; }
    int getFretboardHeight() const { return fretboardHeight; }
    bool isProcessingAllowed() const { return allowProc; }
    bool getKspWasShowing() const { return kspWasShowing; }
    qint64 getSessionStartTime() const { return thisSessionStartTime; }
    const Enigma& getEnigma() const { return en; }
    Enigma& getEnigma() { return en; }

    /// Where the main windows go: staff, mode and fretboard windows.
    struct Placement {
        QPoint staff;
        QPoint mode;
        QPoint fretboard;
    };
    /// The sizes of the three main windows, frames included, and how far down the staff window its menus reach
    /// (title bar and menu bar).
    struct WindowSizes {
        QSize staff;
        QSize mode;
        QSize fretboard;
        int staffMenus = 0;
    };
    /// Where the windows go on a screen of this size: the staff at the top, the mode window under it, the
    /// fretboard under both, at each fretboard size's own columns; none covers another while the screen has the
    /// room. Where it has not, the fretboard stays whole on the screen and the mode window rises over the staff's
    /// foot, so that no window covers another's menus. On a screen wider than 1024 the three go as a group to the
    /// middle of the screen.
    static Placement placementFor(QSize screen, const WindowSizes& sizes);
    /// The mode window has changed its height (another mode, More Info): where it now covers the staff's or the
    /// fretboard's menus, the three windows are placed again by their real sizes; otherwise they stay where they
    /// are.
    void keepModeWindowClear() override;
    /// Below the largest fretboard size the mode windows start without their banner ("More Info" off), so that
    /// they leave the fretboard's menus and strings clear.
    static bool modesStartSmall(int screenWidth);

    /// The largest of the fretboard's sizes (`FretboardSizes`) that fits the screen's width; the smallest when none
    /// does.
    static QSize fretboardTierForScreenWidth(int screenWidth);

    static const std::array<QString, 15> keyNames;


private:
    /// One row of the Mode menu: the mode's identifier (which gives its label), the field that keeps the
    /// mode, and its quiz block.
    struct ModeEntry {
        int id;
        std::unique_ptr<Mode> StrumvalenMain::*field;
        int intervalType;
        int quizBase;
    };
    static const std::array<ModeEntry, 12> modeTable;

    void openLogOnDialog();
    /// Saves the student who is on before another takes his place; one who cannot be written is kept unsaved.
    /// The names of the students whose save failed just now (none, or him), with why.
    std::pair<QStringList, QString> leaveStudent();
    /// Every quiz mode drops its records and its run in progress; the one showing asks a fresh question.
    void startRunsAfresh();
    /// The time and the quiz modes' records since the last save, added to the held profile.
    void addSessionToProfile();
    /// Writes the held profile (registering a new student first); false, with the store saying why, when not.
    bool writeCurrentStudent();
    void tellStudent(const QString& message);

    std::unique_ptr<StrumvalenParts> parts;
    std::unique_ptr<UserDialogsIF> userDialogs;

    qint64 thisSessionStartTime = 0;
    Mode* modeInUse = nullptr;
    std::unique_ptr<Mode> calculatorMode, exploreChordsMode, exploreScalesMode, learnNotesMode, learnHarmonicsMode,
        perfectPitchMode, relativePitchMode, intervalNamesMode, intervalNotationMode, intervalFretsMode,
        intervalEarTrainingMode, playTunesAnywhereMode;
    std::unique_ptr<ControlledStaff> sheetMusic;
    std::unique_ptr<ControlledFretboard> virtualGuitar;
    std::unique_ptr<SplashFrame> sf;
    Hand handed = Hand::RIGHT_HANDED;
    int width = FretboardSizes::table[FretboardSizes::LARGE].width;
    int fretboardHeight = FretboardSizes::table[FretboardSizes::LARGE].height;
    std::unique_ptr<SplashFrame> iconf;
    std::unique_ptr<SplashFrame> luthier;
    std::unique_ptr<AboutWindow> about;
    std::unique_ptr<HelpWindow> help;
    QSize screenSize;
    bool kspWasShowing = false;
    bool userLoggedOn = false;
    QString currUser;
    QString currUserFile;
    bool currentListed = true;
    UnsavedStudents unsaved;
    bool veryFirstTime = true;
    Enigma en;
    bool allowProc = false;
    bool startupBegun = false;
    bool useOctave = true;
};
