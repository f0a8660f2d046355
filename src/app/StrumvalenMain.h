// Strumvalen Guitar - the controller that owns the running program.
#pragma once

#include "catalogue/QuizCatalogue.h"
#include "dialogs/DialogHost.h"
#include "dialogs/UserDialogsIF.h"
#include "instruments/common/InstrumentChoices.h"
#include "instruments/common/NoteZoneListener.h"
#include "instruments/fretboard/FretboardSizes.h"
#include "modes/ModeHost.h"
#include "session/SessionListener.h"
#include "session/StudentSession.h"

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
class StrumvalenMain : public NoteZoneListener, public ModeHost, public SessionListener, public DialogHost {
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
    void allowNoteEvents() override;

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

    void applyPreferences(int hand, int sound, bool useOctaveNumbers) override;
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
    void openUserDialog(StudentDialog dialog, Mode& mode) override;

    bool isUserLoggedOn() const override { return studentSession.isLoggedOn(); }
    StudentSession& session() override { return studentSession; }
    const StudentSession& session() const { return studentSession; }

    /// Applies the logged-on student's preferences: window places when remembered, hand, sound, octave digits.
    void setupSession();

    void studentChanged(bool applyPreferences) override;
    void rememberWindowPlaces(std::vector<int32_t>& preferences) override;
    void tellStudent(const QString& message) override;

    /// Brings a remembered window place back onto the screen.
    void onScreenIt(QPoint& point) const;

    /// Whether note names show octave digits: the student's preference, passed to every mode's windows.
    bool getOctave() const { return useOctave; }

    // Read by the modes, the windows and the tests.
    Mode* getModeInUse() const { return modeInUse; }
    Mode* getMode(QuizCatalogue::ModeId id) const { return modes[static_cast<size_t>(id)].get(); }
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

private:
    void openLogOnDialog();
    /// Every quiz mode ends its run in progress unrecorded; the one showing asks a fresh question.
    void startRunsAfresh();

    std::unique_ptr<StrumvalenParts> parts;
    std::unique_ptr<UserDialogsIF> userDialogs;

    Mode* modeInUse = nullptr;
    /// The modes by catalogue identifier, each made when first chosen.
    std::array<std::unique_ptr<Mode>, QuizCatalogue::MODE_COUNT> modes;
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
    bool veryFirstTime = true;
    StudentSession studentSession;
    bool allowProc = false;
    bool startupBegun = false;
    bool useOctave = true;
};
