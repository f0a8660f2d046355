/*
 * Runs the program from start-up to exit. `go` builds the instruments, the first mode and the
 * splash, then returns; `splashUp` later queues `run`, which makes the icon window, places the
 * main windows and shows them. From then on note events, mode changes and menu commands arrive
 * here and mostly act on `modeInUse`, a plain pointer into the `modes` array that owns the modes.
 * Note events are dropped until `allowNoteEvents` has been called, and window placement relies on
 * the screen size that `go` reads once.
 */
#include "app/StrumvalenMain.h"

#include "app/AboutWindow.h"
#include "app/HelpWindow.h"
#include "app/SplashCanvas.h"
#include "app/SplashFrame.h"
#include "app/StrumvalenParts.h"
#include "catalogue/QuizCatalogue.h"
#include "global/AppClass.h"
#include "global/Pause.h"
#include "global/WindowFront.h"
#include "global/sound/AudioClip.h"
#include "instruments/fretboard/ControlledFretboard.h"
#include "instruments/staff/ControlledStaff.h"
#include "modes/CommandLabels.h"
#include "modes/Mode.h"

#include <QMenuBar>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <algorithm>

// The session gets its file base and its clock as functions, and reports back to this object
// through the `SessionListener` methods.
StrumvalenMain::StrumvalenMain(std::unique_ptr<StrumvalenParts> programParts)
    : parts(std::move(programParts)), studentSession(&AppClass::getFileBase, &Pause::currentTimeMillis) {
    studentSession.setListener(this);
}

// Defined here and not in the header because the `unique_ptr` members need the complete types,
// which only the includes above supply.
StrumvalenMain::~StrumvalenMain() = default;

QSize StrumvalenMain::fretboardTierForScreenWidth(int screenWidth) {
    const FretboardSizes::Size& size = FretboardSizes::table[FretboardSizes::indexForScreenWidth(screenWidth)];
    return {size.width, size.height};
}

// Works from the top down, then corrects from the bottom up. With the last row of places, a staff
// 230 high moves the mode window from 214 to 230, and a mode window 60 high moves the fretboard
// from 268 to 290. On a screen 480 high with a fretboard 220 high, the fretboard then goes up to
// 260 and the mode window to 200, over the lowest 30 of the staff.
StrumvalenMain::Placement StrumvalenMain::placementFor(QSize screen, const WindowSizes& sizes) {
    // By the fretboard size that fits the screen, in the order of its table: the places the windows take at
    // the least, moved down where a window above is taller.
    static const std::array<Placement, FretboardSizes::table.size()> least{{
        {{173, 0}, {173, 256}, {9, 464}},
        {{88, 0}, {88, 256}, {0, 342}},
        {{0, 0}, {0, 214}, {14, 268}},
    }};
    Placement place = least[FretboardSizes::indexForScreenWidth(screen.width())];
    place.mode.ry() = std::max(place.mode.y(), place.staff.y() + sizes.staff.height());
    place.fretboard.ry() = std::max(place.fretboard.y(), place.mode.y() + sizes.mode.height());
    // The fretboard stays whole on the screen; where that brings it up under the mode window, the mode window
    // goes up with it, over the staff's foot: the staff is the window the student reads least from, and his
    // reading of it stays possible from its menus down.
    const int lowest = std::max(0, screen.height() - sizes.fretboard.height());
    // The fretboard must be settled before the mode window, which is fitted above it. The outer
    // `max` has the last word: the mode window never rises over the staff's menus, even if it then
    // overlaps the fretboard. A fretboard taller than the screen starts at 0.
    place.fretboard.ry() = std::min(place.fretboard.y(), lowest);
    place.mode.ry() = std::max(std::min(place.mode.y(), place.fretboard.y() - sizes.mode.height()),
                               place.staff.y() + sizes.staffMenus);

    // One shift is added to all three places, so their positions relative to each other survive.
    // If the group starts at x 9 and is 900 wide on a screen 1280 wide, the shift is 190 - 9 =
    // 181. A group taller than the screen is put at the top and not centred, which would push the
    // staff's menus off it.
    if (screen.width() > 1024) {
        const QRect group = QRect(place.staff, sizes.staff)
                                .united(QRect(place.mode, sizes.mode))
                                .united(QRect(place.fretboard, sizes.fretboard));
        const QPoint shift((screen.width() - group.width()) / 2 - group.left(),
                           std::max(0, (screen.height() - group.height()) / 2) - group.top());
        place.staff += shift;
        place.mode += shift;
        place.fretboard += shift;
    }
    return place;
}

bool StrumvalenMain::modesStartSmall(int screenWidth) {
    return FretboardSizes::indexForScreenWidth(screenWidth) != FretboardSizes::LARGE;
}

void StrumvalenMain::go() {
    // Kept for the whole run: every later centring and placement uses this value and does not ask
    // for the screen again.
    screenSize = parts->screenSize();
    const QSize tier = fretboardTierForScreenWidth(screenSize.width());
    width = tier.width();
    fretboardHeight = tier.height();
    handed = Hand::RIGHT_HANDED;

    virtualGuitar = parts->makeFretboard(*this, width, fretboardHeight, handed);
    sheetMusic = parts->makeStaff(*this);
    // Made before the splash so that `showAll` has a mode to show and the log-on dialog has one to
    // open for. The other modes wait until they are chosen.
    modes[QuizCatalogue::EXPLORE_MUSIC] = parts->makeMode(*this, QuizCatalogue::EXPLORE_MUSIC);
    modeInUse = modes[QuizCatalogue::EXPLORE_MUSIC].get();
    if (modesStartSmall(screenSize.width()))
        modeInUse->prefMoreInfo(false);

    // The last `true` marks this frame as the start-up splash, which refuses its close button. The
    // canvas is also the context of the timer below, so the call is dropped if the canvas is gone
    // by then.
    sf = std::make_unique<SplashFrame>(QStringLiteral("Strumvalen Guitar"), 200, 200, *this,
                                       QStringLiteral("images/nz/KX5_Splash.jpg"), true, true);
    sf->move((screenSize.width() - 200) / 2, (screenSize.height() - 200) / 2);
    WindowFront::show(sf.get());

    // Pictures are read whole before the splash is shown, so its picture is complete as soon as the event
    // loop runs (or has failed to load, which must not leave the program stuck behind its splash).
    QTimer::singleShot(0, sf->canvas(), [canvas = sf->canvas()] { canvas->pictureComplete(); });
}

void StrumvalenMain::splashUp() {
    // A second call must do nothing, or `run` would play the sound again and replace the icon
    // window.
    if (startupBegun)
        return;
    startupBegun = true;
    // Queued and not called directly, so that the caller gets back to the event loop before the
    // pauses in `run` begin. The controller must still exist when the timer fires.
    QTimer::singleShot(0, [this] { run(); });
}

void StrumvalenMain::run() {
    AppClass::getAudioClip(QStringLiteral("samples/Melkin/splash.au"))->play();
    Pause::pause(1500);
    doIconf();
    Pause::pause(1500);
    // If the splash has been hidden in the meantime, for instance by `hideAll`, the main windows
    // are not brought up over whatever replaced it. Otherwise they are placed before they are
    // shown, so they appear where they belong.
    if (sf && sf->isVisible()) {
        sf->setVisible(false);
        sf->enableCatchMice();
        locateAll();
        showAll();
    }
}

void StrumvalenMain::allowNoteEvents() {
    allowProc = true;
}

// The six note handlers share this test: an event needs a mode in use and the gate opened by
// `allowNoteEvents`, otherwise it is dropped without being kept for later.
void StrumvalenMain::processDown(NoteZone* zone, NoteOcc* occ, PressCode pressCode) {
    if (modeInUse && allowProc)
        modeInUse->processDown(zone, occ, pressCode);
}

void StrumvalenMain::processDrag(NoteZone* zone, NoteOcc* occ) {
    if (modeInUse && allowProc)
        modeInUse->processDrag(zone, occ);
}

void StrumvalenMain::processUp(NoteZone* zone, NoteOcc* occ) {
    if (modeInUse && allowProc)
        modeInUse->processUp(zone, occ);
}

void StrumvalenMain::processMove(NoteZone* zone, NoteOcc* occ) {
    if (modeInUse && allowProc)
        modeInUse->processMove(zone, occ);
}

void StrumvalenMain::processEnter(NoteZone* zone, NoteOcc* occ) {
    if (modeInUse && allowProc)
        modeInUse->processEnter(zone, occ);
}

void StrumvalenMain::processExit(NoteZone* zone, NoteOcc* occ) {
    if (modeInUse && allowProc)
        modeInUse->processExit(zone, occ);
}

// Scale and input type changes skip the `allowProc` test, so the mode hears of them even before
// notes are let through.
void StrumvalenMain::processScaleChange(NoteZone* zone, Scale* scale) {
    if (modeInUse)
        modeInUse->processScaleChange(zone, scale);
}

void StrumvalenMain::processInputTypeChange(NoteZone* zone, InputType inputType) {
    if (modeInUse)
        modeInUse->processInputTypeChange(zone, inputType);
}

namespace {

// A window's size with its frame once shown; before that the size its layout asks for.
QSize windowSize(const QWidget* window) {
    // A missing window gives an invalid size of -1 by -1, which pushes nothing further down in
    // `placementFor`.
    if (!window)
        return {};
    if (window->isVisible())
        return window->frameGeometry().size();
    // The hint is raised to the minimum size in each direction: a hint of 300 x 80 with a minimum
    // of 320 x 60 gives 320 x 80. A window without a valid hint counts with its present size.
    const QSize wanted = window->sizeHint();
    return wanted.isValid() ? wanted.expandedTo(window->minimumSize()) : window->size();
}

// How far down from the top of a window's frame its title bar and menu bar reach; 0 without a menu bar.
int menusFoot(const QWidget* window) {
    const auto* bar = window ? window->findChild<QMenuBar*>() : nullptr;
    if (!bar)
        return 0;
    // The client area starts below the title bar, so the difference of the two tops is the bar's
    // height. Before the window is first shown the tops are normally equal and this is 0.
    const int titleBar = window->geometry().top() - window->frameGeometry().top();
    // `QRect::bottom` is the last row inside the rectangle, hence the 1: a menu bar at 0 with
    // height 22 has its bottom at 21. Under a title bar of 30 the result is 52.
    return titleBar + (bar->isVisible() ? bar->geometry().bottom() + 1 : bar->sizeHint().height());
}

// Whether `window` lies over the title bar or menus of `other`, both shown.
bool coversMenusOf(const QWidget* window, const QWidget* other) {
    if (!window || !other || !window->isVisible() || !other->isVisible())
        return false;
    const QRect otherFrame = other->frameGeometry();
    const QRect menus(otherFrame.topLeft(), QSize(otherFrame.width(), menusFoot(other)));
    return window->frameGeometry().intersects(menus);
}

} // namespace

void StrumvalenMain::locateAll() {
    QWidget* staffFrame = sheetMusic ? sheetMusic->getFrame() : nullptr;
    const WindowSizes sizes{windowSize(staffFrame), windowSize(modeInUse ? modeInUse->modeWindow : nullptr),
                            windowSize(virtualGuitar ? virtualGuitar->getFrame() : nullptr), menusFoot(staffFrame)};
    // The sizes are measured afresh on each call, so a call made once the windows are showing
    // counts their frames, which the first one in `run` cannot. `move` places the corner of the
    // frame, which matches those sizes.
    const Placement place = placementFor(screenSize, sizes);
    if (sheetMusic && sheetMusic->getFrame())
        sheetMusic->getFrame()->move(place.staff);
    if (modeInUse && modeInUse->modeWindow)
        modeInUse->modeWindow->move(place.mode);
    if (virtualGuitar && virtualGuitar->getFrame())
        virtualGuitar->getFrame()->move(place.fretboard);
}

void StrumvalenMain::keepModeWindowClear() {
    QWidget* window = modeInUse ? modeInUse->modeWindow : nullptr;
    QWidget* staff = sheetMusic ? sheetMusic->getFrame() : nullptr;
    QWidget* fretboard = virtualGuitar ? virtualGuitar->getFrame() : nullptr;
    // Overlap elsewhere is left alone, but one covered menu moves all three windows, including
    // those the student has dragged.
    if (coversMenusOf(window, staff) || coversMenusOf(window, fretboard))
        locateAll();
}

void StrumvalenMain::showAll() {
    // Whatever brings the windows back, the icon that stood for them goes.
    if (iconf)
        iconf->setVisible(false);
    // The windows come up in a fixed order, and a missing staff or fretboard window ends it there:
    // the mode window and the log-on dialog then do not appear either.
    if (!sheetMusic || !sheetMusic->getFrame())
        return;
    WindowFront::show(sheetMusic->getFrame());
    if (!virtualGuitar || !virtualGuitar->getFrame())
        return;
    WindowFront::show(virtualGuitar->getFrame());
    // Brings the key signature picker back only if the last `hideAll` reported that it was up.
    if (kspWasShowing)
        sheetMusic->showKeySigPicker();
    // The mode window is raised after the other two, so it ends in front where they overlap.
    if (modeInUse) {
        modeInUse->setVisible(true);
        if (modeInUse->modeWindow)
            WindowFront::raise(modeInUse->modeWindow);
    }
    if (veryFirstTime) {
        // Cleared before the dialog opens, so that another `showAll` while it is opening cannot
        // ask for it twice.
        veryFirstTime = false;
        openLogOnDialog();
    }
}

void StrumvalenMain::setUserDialogs(std::unique_ptr<UserDialogsIF> dialogs) {
    userDialogs = std::move(dialogs);
}

bool StrumvalenMain::userDialogsAvailable() const {
    return userDialogs && userDialogs->available();
}

void StrumvalenMain::openUserDialog(StudentDialog dialog, Mode& mode) {
    if (userDialogsAvailable())
        userDialogs->open(dialog, mode);
}

void StrumvalenMain::openLogOnDialog() {
    // The log-on dialog lets input through as it opens; without it, input is let through here.
    if (userDialogsAvailable() && modeInUse)
        userDialogs->open(UserDialogsIF::Dialog::Logon, *modeInUse);
    else
        allowNoteEvents();
}

void StrumvalenMain::hideAll() {
    if (sheetMusic && sheetMusic->getFrame())
        sheetMusic->getFrame()->setVisible(false);
    if (virtualGuitar && virtualGuitar->getFrame())
        virtualGuitar->getFrame()->setVisible(false);
    if (modeInUse)
        modeInUse->setVisible(false);
    // The answer is kept for `showAll`, which uses it to restore the picker. The icon window is
    // not among those hidden here.
    if (sheetMusic)
        kspWasShowing = sheetMusic->hideKeySigPicker();
    // The splash, About, Help and the luthier's picture go too: nothing of the program stays over the icon.
    for (QWidget* window : std::initializer_list<QWidget*>{sf.get(), about.get(), help.get(), luthier.get()})
        if (window)
            window->setVisible(false);
}

void StrumvalenMain::applyPreferences(int hand, int sound, bool useOctaveNumbers) {
    if (virtualGuitar) {
        virtualGuitar->prefHand(hand);
        virtualGuitar->prefSound(sound);
    }
    // Stored as well as passed on, because modes not yet made are empty slots in the loop below;
    // `processModeChange` hands them the value when it makes them.
    useOctave = useOctaveNumbers;
    for (const std::unique_ptr<Mode>& mode : modes) {
        if (mode)
            mode->showOctaveNumbers(useOctave);
    }
}

void StrumvalenMain::doIconf() {
    // Makes a new window each time and drops an earlier one, which is why `processFile` tests
    // `iconf` first. The window stays hidden here. This constructor leaves `showEmAll` on, so
    // closing the icon brings the main windows back.
    iconf = std::make_unique<SplashFrame>(QStringLiteral("Strumvalen Guitar"), 119, 109, *this,
                                          QStringLiteral("images/nz/KX5_SmallIcon.gif"));
    iconf->move((screenSize.width() - 119) / 2, (screenSize.height() - 109) / 2);
    iconf->enableCatchMice();
}

SplashFrame& StrumvalenMain::getLuthierFrame() {
    // Made once and then reused. The final `false` is `showEmAll`: closing this picture leaves the
    // main windows as they are.
    if (!luthier)
        luthier = std::make_unique<SplashFrame>(QStringLiteral("Luthier..."), 200, 200, *this,
                                                QStringLiteral("images/nz/KX5_Luthier.jpg"), false);
    return *luthier;
}

void StrumvalenMain::showLuthier() {
    SplashFrame& frame = getLuthierFrame();
    // Centred on every showing, unlike About and Help, which are centred only when made and
    // afterwards stay where the student left them.
    frame.move((screenSize.width() - 200) / 2, (screenSize.height() - 200) / 2);
    WindowFront::show(&frame);
    AppClass::getAudioClip(QStringLiteral("samples/Melkin/luthier.au"))->play();
}

std::function<void(const QString& command)> StrumvalenMain::fileCommands() {
    // The function holds a bare `this`, so whoever keeps it must not call it after the controller
    // has gone.
    return [this](const QString& command) {
        processFile(command);
    };
}

void StrumvalenMain::processFile(const QString& command) {
    if (command == CommandLabels::CLOSE) {
        // Close can be chosen before `run` has made the icon window. The icon is shown after
        // `hideAll`, so something is left to bring the program back with.
        if (!iconf)
            doIconf();
        hideAll();
        WindowFront::show(iconf.get());
    } else if (command == CommandLabels::ABOUT) {
        if (!about) {
            about = std::make_unique<AboutWindow>();
            // Sized first because the centring below reads its width: 400 wide on a screen of 1024
            // gives x = 312.
            about->adjustSize();
            about->move((screenSize.width() - about->width()) / 2, (screenSize.height() - about->height()) / 2);
        }
        WindowFront::show(about.get());
        AppClass::getAudioClip(QStringLiteral("samples/Melkin/splash.au"))->play();
    } else if (command == CommandLabels::HELP) {
        if (!help) {
            help = std::make_unique<HelpWindow>();
            help->move((screenSize.width() - help->width()) / 2, (screenSize.height() - help->height()) / 2);
        }
        help->setVisible(true);
        help->raise();
        help->activateWindow();
    } else if (command == CommandLabels::QUIT) {
        studentSession.save(); // first: it keeps the places of the windows that are showing
        // The windows go at once; the closing tune plays out before the process ends.
        hideAll();
        AppClass::getAudioClip(QStringLiteral("samples/Melkin/end.au"))->play();
        Pause::pause(3500); // let the closing sound finish
        AppClass::bailOut();
    }
}

void StrumvalenMain::processModeChange(const QString& label) {
    // The new mode's window takes over the place of the old one. Without an old window this stays
    // at 0, 0.
    QPoint location;
    if (modeInUse) {
        if (modeInUse->modeWindow)
            location = modeInUse->modeWindow->pos();
        modeInUse->setVisible(false);
    }
    // An unknown label leaves `modeInUse` as it was, but that mode is still cleared, set up again
    // and shown, since it has just been hidden.
    if (const QuizCatalogue::Mode* chosen = QuizCatalogue::modeLabelled(label)) {
        std::unique_ptr<Mode>& mode = modes[static_cast<size_t>(chosen->id)];
        // A mode made now has missed earlier calls of `applyPreferences`, so it is given the
        // present octave setting, and the small start where the screen calls for it.
        if (!mode) {
            mode = parts->makeMode(*this, chosen->id);
            mode->showOctaveNumbers(useOctave);
            if (modesStartSmall(screenSize.width()))
                mode->prefMoreInfo(false);
        }
        modeInUse = mode.get();
    }
    if (!modeInUse)
        return;
    modeInUse->clear();
    modeInUse->reinit();
    if (modeInUse->modeWindow)
        modeInUse->modeWindow->move(location);
    modeInUse->setVisible(true);
    // `studentChanged` updates only the mode in use at that moment, so a mode coming back into use
    // must be told the log-on state here.
    modeInUse->userMenuOptionsEnable(isUserLoggedOn());
    if (modeInUse->modeWindow)
        WindowFront::raise(modeInUse->modeWindow);
    // Comes last because the test looks only at visible windows and needs the new one at its final
    // place and size.
    keepModeWindowClear();
}
