/*
 * Runs the whole program inside the test process and lets a test find its windows, work its menus
 * with real X input and measure what it plays. The constructor prepares the environment, builds
 * the parts and starts them; a test then waits for the main windows before asking for places on
 * the fretboard. Sound goes through SDL's disk driver, so the listening methods read the recorded
 * file afresh at each call, and they need a program built with recordSound.
 */
#include "endToEnd/RunningProgram.h"

#include "app/ProgramParts.h"
#include "app/SplashFrame.h"
#include "dialogs/UserDialogs.h"
#include "endToEnd/XInput.h"
#include "global/AppClass.h"
#include "global/sound/SoundEngine.h"
#include "global/sound/SoundFixtures.h"
#include "instruments/common/NoteOcc.h"
#include "instruments/fretboard/FretboardSpots.h"
#include "instruments/fretboard/GuitarCanvas.h"
#include "instruments/fretboard/VirtualGuitar.h"
#include "instruments/staff/SheetMusic.h"
#include "modes/Mode.h"
#include "modes/ProgressCanvas.h"
#include "support/Locator.h"
#include "support/PitchMeter.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

/// The environment the program's pieces read when they are first made, set before any of them is.
QString prepareEnvironment(const QTemporaryDir& folder, const QString& programFolder, bool recordSound) {
    qputenv("STRUMVALEN_CODEBASE", programFolder.toLocal8Bit());
    // Without recording, the same driver still runs, but its output is discarded.
    const QString soundFile = recordSound ? folder.filePath(QStringLiteral("played.raw")) : QStringLiteral("/dev/null");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", soundFile.toLocal8Bit());
    // Kept open: the disk driver starts its file anew each time the device opens, and the recording must hold
    // every sound of the test.
    SoundOptions sound;
    sound.idleClose = std::chrono::milliseconds(0);
    SoundEngine::setInstanceOptions(sound);
    ensureAppClass();
    return soundFile;
}

// A window not yet made counts as not shown, so waits can poll from the very start.
bool isShown(QWidget* window) {
    return window && window->isVisible();
}

} // namespace

// Members are initialised in the order of their declaration, so folder, soundFile and main must be
// declared in that order: prepareEnvironment uses folder and has to finish before ProgramParts is
// built.
RunningProgram::RunningProgram(const QString& programFolder, bool recordSound, bool students)
    : soundFile(prepareEnvironment(folder, programFolder, recordSound)), main(std::make_unique<ProgramParts>()) {
    // The dialogs are handed over before go() starts the program; without students none are set
    // here.
    if (students)
        main.setUserDialogs(std::make_unique<UserDialogs>(main.session(), main));
    main.go();
}

RunningProgram::~RunningProgram() = default;

// Waits until the splash is gone and the staff, mode and guitar windows are all visible; false
// means the time ran out.
bool RunningProgram::waitForMainWindows(int ms) {
    return QTest::qWaitFor(
        [this] {
            return !isShown(main.getSplashFrame()) && isShown(main.getSheetMusic()->getFrame()) &&
                   isShown(mode().modeWindow) && isShown(main.getVirtualGuitar()->getFrame());
        },
        ms);
}

VirtualGuitar& RunningProgram::guitar() {
    return dynamic_cast<VirtualGuitar&>(*main.getVirtualGuitar());
}

SheetMusic& RunningProgram::staff() {
    return dynamic_cast<SheetMusic&>(*main.getSheetMusic());
}

GuitarCanvas& RunningProgram::guitarCanvas() {
    return *guitar().getFrame()->findChild<GuitarCanvas*>();
}

// The table's spots are for a canvas 1000 wide. On one 800 wide the scale is 0.8, so a spot at x
// 500 lands at 400. The height follows the same scale, taken from the width alone.
QPoint RunningProgram::canvasPointOf(int string, int fret) {
    const FretboardSpots::Spot spot = FretboardSpots::REGULAR[static_cast<size_t>(string)][static_cast<size_t>(fret)];
    const double scale = guitarCanvas().width() / 1000.0;
    return {static_cast<int>(spot.x * scale), static_cast<int>(spot.y * scale)};
}

QPoint RunningProgram::screenPointOf(int string, int fret) {
    return guitarCanvas().mapToGlobal(canvasPointOf(string, fret));
}

// Asks the guitar itself which note lies at the spot, so the answer comes from the program's own
// hit test and not from the table.
NoteOcc RunningProgram::noteAt(int string, int fret) {
    NoteOcc found;
    const QPoint at = canvasPointOf(string, fret);
    guitar().pointToNoteOcc(at.x(), at.y(), found);
    return found;
}

// Opens the menu by clicking its title, then clicks the item whose text equals label exactly. True
// means the clicks were sent, not that the choice has taken effect; callers wait for that
// themselves.
bool RunningProgram::chooseMenuItem(QMenu* menu, const QString& label) {
    // Only a menu whose parent is the menu bar has a title to click, so a submenu is refused.
    auto* bar = qobject_cast<QMenuBar*>(menu->parentWidget());
    if (!bar)
        return false;
    const QRect title = bar->actionGeometry(menu->menuAction());
    if (!XInput::moveTo(bar->mapToGlobal(title.center())) || !XInput::click() ||
        !QTest::qWaitFor([menu] { return menu->isVisible(); }, 3000))
        return false;
    for (QAction* item : menu->actions()) {
        if (item->text() == label) {
            QTest::qWait(100); // let the menu settle where it opened
            return XInput::moveTo(menu->mapToGlobal(menu->actionGeometry(item).center())) && XInput::click();
        }
    }
    return false;
}

std::vector<float> RunningProgram::recording() const {
    return readRecording(soundFile, SoundEngine::instance().deviceChannels());
}

int RunningProgram::rate() const {
    return SoundEngine::instance().deviceRate();
}

std::size_t RunningProgram::framesRendered() const {
    return static_cast<std::size_t>(SoundEngine::instance().framesRendered());
}

// When nothing from the given frame on is louder than 0.02, that frame itself is returned.
std::size_t RunningProgram::onsetFrom(std::size_t frame) const {
    const std::ptrdiff_t onset = firstAbove(recording(), 0.02f, frame);
    return onset < 0 ? frame : static_cast<std::size_t>(onset);
}

// Quiet means that the last tenth of a second recorded stays below 0.02, which is 4410 samples at
// a rate of 44100. A shorter recording does not count as quiet yet.
bool RunningProgram::waitForQuiet(int timeoutMs) const {
    const auto tail = static_cast<std::size_t>(rate() / 10);
    return QTest::qWaitFor(
        [&] {
            const std::vector<float> played = recording();
            if (played.size() < tail)
                return false;
            return std::all_of(played.end() - static_cast<std::ptrdiff_t>(tail), played.end(),
                               [](float sample) { return std::abs(sample) < 0.02f; });
        },
        timeoutMs);
}

// Gives the distance from the equal-tempered pitch an, where 69 is 440 Hz and 100 cents make a
// semitone; sharp is positive. For an 45 the reference is 440 / 4 = 110 Hz, so a measured 220 Hz
// gives 1200. Measuring starts fromSeconds after the frame, which lets a caller skip the attack.
double RunningProgram::centsFrom(std::size_t frame, double fromSeconds, int an) const {
    const std::vector<float> played = recording();
    const auto start = frame + static_cast<std::size_t>(fromSeconds * rate());
    const double hz = PitchMeter(played, start, rate()).fundamentalHz();
    return 1200.0 * std::log2(hz / (440.0 * std::pow(2.0, (an - 69) / 12.0)));
}

// Looks along the middle row for the last column in exactly the bar's colour: if that is column 41
// the result is 42, and with no such column it is 0.
int RunningProgram::barWidth(const ProgressCanvas& bar) {
    // The first column is the black outline; the bar is what has its colour.
    const QImage& image = bar.buffer();
    int reach = 0;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, image.height() / 2) == AppClass::PROGRESS_BAR)
            reach = x + 1;
    }
    return reach;
}
