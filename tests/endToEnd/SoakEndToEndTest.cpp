// A seeded soak of the whole program with random input through the X server: pointer moves, clicks, Shift and
// right clicks, drags, keys, every menu item of every window (found by walking the menus, so new windows and
// modes are covered as they arrive), closing the secondary windows; Quit last. The program runs in a child
// process (this same test binary), so the verdict can see a crash, a sanitizer or leak report, and whether Quit
// really ended it; a watchdog in the child catches a program that stops answering. Dialogs, popups and drags that
// random input opens are ended from timers, since some of them run event loops of their own.
//
//   STRUMVALEN_SOAK_SEED      the seed (printed at the start; a random one when unset)
//   STRUMVALEN_SOAK_SECONDS   how long to soak before Quit (60 when unset)
#include "app/SplashFrame.h"
#include "endToEnd/RunningProgram.h"
#include "endToEnd/XInput.h"
#include "instruments/fretboard/ControlledFretboard.h"
#include "instruments/staff/ControlledStaff.h"
#include "modes/Mode.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDrag>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* CHILD_VARIABLE = "STRUMVALEN_SOAK_CHILD";
/// The child prints this when Quit is chosen: an exit status of 0 without it is not a finished soak.
constexpr const char* QUIT_MARKER = "soak: Quit chosen";
/// How long the program's event loop may go without running before the soak calls it hung.
constexpr int STALL_SECONDS = 45;
/// How long one action may keep the soak's input loop away: longer than any sequence a click can start (a lesson
/// of the largest quiz plays its notes for under a minute), far shorter than the parent's patience.
constexpr int ROUND_SECONDS = 150;

int soakSeconds() {
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("STRUMVALEN_SOAK_SECONDS", &ok);
    return ok && seconds > 0 ? seconds : 60;
}

void say(const QString& line) {
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
}

/// Aborts the process, naming the last action, when the event loop stops running for STALL_SECONDS: a window
/// that no longer answers. A timer of the event loop beats; a thread of its own watches the beats. It also
/// aborts when the soak's action loop has not come round for as long: the timer beats inside any event loop,
/// so a nested one that never returns (a menu's or a drag's, waiting for input only the action loop would send)
/// would otherwise hang the soak with every beat on time.
class Watchdog {
public:
    Watchdog() : watcher([this] { watch(); }) {
        QObject::connect(&beat, &QTimer::timeout, [this] { lastBeat = now(); });
        beat.start(200);
    }
    ~Watchdog() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        watcher.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void doing(const QString& action) {
        std::lock_guard lock(mutex);
        lastAction = action.toStdString();
    }

    /// The action loop is about to send its next input.
    void cameRound() { lastRound = now(); }

private:
    static std::int64_t now() {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    void watch() {
        std::unique_lock lock(mutex);
        while (!wake.wait_for(lock, std::chrono::seconds(1), [this] { return stopping; })) {
            if (now() - lastBeat > STALL_SECONDS)
                stop("the program stopped answering", STALL_SECONDS);
            else if (now() - lastRound > ROUND_SECONDS)
                stop("the soak's input stopped in a nested event loop", ROUND_SECONDS);
        }
    }

    void stop(const char* what, int seconds) const {
        std::fprintf(stderr, "soak: %s for %d s; last action: %s\n", what, seconds, lastAction.c_str());
        std::fflush(stderr);
        std::abort();
    }

    QTimer beat;
    std::atomic<std::int64_t> lastBeat{now()};
    std::atomic<std::int64_t> lastRound{now()};
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::string lastAction;
    std::thread watcher;
};

/// Closes any modal dialog the soak opened, the way a student would (Escape), and firmly if that does not do:
/// random input must not leave the program waiting on a dialog, nor pick a file in a dialog that could write
/// outside the program's folder.
class DialogDismisser {
public:
    DialogDismisser() {
        QObject::connect(&check, &QTimer::timeout, [this] { dismiss(); });
        check.start(250);
    }

private:
    void dismiss() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != seen) {
            seen = modal;
            since.start();
            return;
        }
        if (!modal)
            return;
        if (qobject_cast<QFileDialog*>(modal) || since.elapsed() > 3000) {
            say(QStringLiteral("soak: closing the dialog \"%1\"").arg(modal->windowTitle()));
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        } else if (since.elapsed() > 1000) {
            XInput::key(QStringLiteral("Escape"));
        }
    }

    QTimer check;
    QPointer<QWidget> seen;
    QElapsedTimer since;
};

/// Closes the popups (menus, lists) and cancels the drags random input leaves open. Some run an event loop of
/// their own and wait for input the action loop would send only after that loop returns: Qt's scroll bar runs
/// its context menu with exec, and a press and move over selected text runs QDrag::exec until the release. The
/// action loop, waiting beneath them, cannot end them; this timer runs inside them. The menus the soak is
/// opening itself on the way to an item are left alone.
class PopupCloser {
public:
    PopupCloser() {
        QObject::connect(&check, &QTimer::timeout, [this] {
            closePopup();
            cancelDrag();
        });
        check.start(250);
    }

    /// While set, the open menus are the soak's own, on its way to an item.
    void setChoosing(bool on) { choosing = on; }

private:
    /// Escape first, as a student would; firmly when the popup is still there a second later.
    void closePopup() {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup != seen) {
            seen = popup;
            since.start();
        }
        if (!popup || choosing)
            return;
        if (since.elapsed() < 1000) {
            XInput::key(QStringLiteral("Escape"));
            return;
        }
        say(QStringLiteral("soak: closing the popup %1").arg(QLatin1String(popup->metaObject()->className())));
        popup->close();
    }

    /// A drag alive at a tick is one the soak cannot end: its release waits beneath the drag's loop. A cancelled
    /// drag lives on until its deferred deletion and is not cancelled again.
    void cancelDrag() {
        QDrag* drag = runningDrag();
        if (!drag || drag == cancelled)
            return;
        cancelled = drag;
        say(QStringLiteral("soak: cancelling a drag"));
        QDrag::cancel();
    }

    /// Qt's widgets start their drags with the widget as the QDrag's parent.
    static QDrag* runningDrag() {
        for (const QWidget* widget : QApplication::allWidgets()) {
            if (auto* drag = widget->findChild<QDrag*>(QString(), Qt::FindDirectChildrenOnly))
                return drag;
        }
        return nullptr;
    }

    QTimer check;
    QPointer<QWidget> seen;
    QElapsedTimer since;
    bool choosing = false;
    QPointer<QDrag> cancelled;
};

/// Prints the marker when a Quit item is about to be chosen, whether at the end or by random input in an open
/// menu. It watches the input that chooses an item rather than the item's signal: Quit ends the process from
/// the program's own handler of that signal, before any handler connected later could run.
class QuitWatch : public QObject {
public:
    QuitWatch() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        auto* menu = qobject_cast<QMenu*>(receiver);
        if (menu && choosesQuit(*menu, *event))
            say(QString::fromLatin1(QUIT_MARKER));
        return false;
    }

private:
    static bool choosesQuit(const QMenu& menu, const QEvent& event) {
        const QAction* action = nullptr;
        if (event.type() == QEvent::MouseButtonRelease) {
            action = menu.actionAt(static_cast<const QMouseEvent&>(event).position().toPoint());
        } else if (event.type() == QEvent::KeyPress) {
            const int key = static_cast<const QKeyEvent&>(event).key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Select)
                action = menu.activeAction();
        }
        return action && action->isEnabled() && action->text() == QStringLiteral("Quit");
    }
};

/// A leaf of some window's menu bar, with the menus that lead to it.
struct MenuItem {
    QPointer<QMenuBar> bar;
    std::vector<QPointer<QAction>> path; // the menu titles' actions, then the item
    QString name;                        // "window > menu > ... > item"
};

/// Items the soak never chooses at random: Quit ends the run and comes last; printing and mail reach
/// outside the program.
bool isOffLimits(const QString& label) {
    static const QRegularExpression outside(QStringLiteral("print|mail|quit"),
                                            QRegularExpression::CaseInsensitiveOption);
    return outside.match(label).hasMatch();
}

void collectItems(QMenuBar* bar, QMenu* menu, std::vector<QPointer<QAction>> path, const QString& name,
                  std::vector<MenuItem>& items) {
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
            continue;
        const QString itemName = name + QStringLiteral(" > ") + action->text();
        std::vector<QPointer<QAction>> itemPath = path;
        itemPath.emplace_back(action);
        if (action->menu())
            collectItems(bar, action->menu(), itemPath, itemName, items);
        else
            items.push_back({bar, itemPath, itemName});
    }
}

/// The windows a student can reach now: shown, not popups or tool tips.
std::vector<QWidget*> shownWindows() {
    std::vector<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && !widget->isMinimized() && widget->windowType() != Qt::Popup &&
            widget->windowType() != Qt::ToolTip && widget->width() > 1 && widget->height() > 1)
            windows.push_back(widget);
    }
    return windows;
}

/// Every item of every menu bar of the shown windows.
std::vector<MenuItem> menuItems() {
    std::vector<MenuItem> items;
    for (QWidget* window : shownWindows()) {
        for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
            if (!bar->isVisible())
                continue;
            for (QAction* title : bar->actions()) {
                if (title->menu() && title->isVisible() && title->isEnabled())
                    collectItems(bar, title->menu(), {title},
                                 window->windowTitle() + QStringLiteral(" > ") + title->text(), items);
            }
        }
    }
    return items;
}

/// The random student.
class Soak {
public:
    explicit Soak(quint32 seed) : random(seed) {}

    /// Sends random input for `seconds`, then chooses Quit; returns only when Quit did not end the process.
    void run(int seconds) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < seconds * 1000LL) {
            randomAction();
            QTest::qWait(static_cast<int>(random.bounded(20, 250)));
        }
        say(QStringLiteral("soak: %1 actions; chose %2 different menu items, never: %3")
                .arg(actions)
                .arg(chosen.size())
                .arg(neverChosen().join(QStringLiteral("; "))));
        quit();
    }

private:
    void randomAction() {
        watchdog.cameRound();
        if (!waitForNoPopup())
            return;
        const std::vector<QWidget*> windows = shownWindows();
        if (windows.empty()) {
            QTest::qWait(100);
            return;
        }
        ++actions;
        QWidget* window = windows[random.bounded(static_cast<quint32>(windows.size()))];
        const int roll = static_cast<int>(random.bounded(100));
        if (roll < 25)
            moveInto(window, "move");
        else if (roll < 40)
            clickIn(window, 1, false);
        else if (roll < 48)
            clickIn(window, 1, true);
        else if (roll < 56)
            clickIn(window, 3, false);
        else if (roll < 64)
            dragIn(window);
        else if (roll < 75)
            pressKey();
        else if (roll < 97)
            chooseMenuItem();
        else
            closeSecondaryWindow(window);
    }

    QPoint pointIn(const QWidget* window) {
        const QRect area = window->geometry();
        return {area.left() + static_cast<int>(random.bounded(area.width())),
                area.top() + static_cast<int>(random.bounded(area.height()))};
    }

    void moveInto(const QWidget* window, const char* what) {
        const QPoint at = pointIn(window);
        watchdog.doing(QStringLiteral("%1 to %2,%3 in \"%4\"")
                           .arg(QLatin1String(what))
                           .arg(at.x())
                           .arg(at.y())
                           .arg(window->windowTitle()));
        XInput::moveTo(at);
    }

    void clickIn(const QWidget* window, int button, bool shift) {
        moveInto(window, shift ? "shift-click" : button == 3 ? "right click" : "click");
        if (shift)
            XInput::keyDown(QStringLiteral("shift"));
        XInput::click(button);
        if (shift)
            XInput::keyUp(QStringLiteral("shift"));
    }

    void dragIn(const QWidget* window) {
        moveInto(window, "drag");
        XInput::press();
        for (int step = static_cast<int>(random.bounded(1, 6)); step > 0; --step) {
            XInput::moveTo(pointIn(window));
            QTest::qWait(static_cast<int>(random.bounded(10, 80)));
        }
        XInput::release();
    }

    void pressKey() {
        static const QStringList keys{QStringLiteral("Up"),    QStringLiteral("Down"),   QStringLiteral("Left"),
                                      QStringLiteral("Right"), QStringLiteral("Return"), QStringLiteral("Escape"),
                                      QStringLiteral("space"), QStringLiteral("Tab"),    QStringLiteral("a"),
                                      QStringLiteral("g"),     QStringLiteral("1"),      QStringLiteral("BackSpace"),
                                      QStringLiteral("Prior"), QStringLiteral("Next"),   QStringLiteral("shift")};
        const QString& name = keys[static_cast<qsizetype>(random.bounded(static_cast<quint32>(keys.size())))];
        watchdog.doing(QStringLiteral("key %1").arg(name));
        XInput::key(name);
    }

    /// Chooses a menu item with the pointer, preferring items not chosen yet so a run goes through every menu.
    void chooseMenuItem() {
        std::vector<MenuItem> items = menuItems();
        std::erase_if(items, [](const MenuItem& item) { return isOffLimits(item.path.back()->text()); });
        for (const MenuItem& item : items)
            seen.insert(item.name);
        std::vector<MenuItem> fresh;
        for (const MenuItem& item : items)
            if (!chosen.contains(item.name))
                fresh.push_back(item);
        const std::vector<MenuItem>& from = fresh.empty() ? items : fresh;
        if (from.empty())
            return;
        const MenuItem& item = from[random.bounded(static_cast<quint32>(from.size()))];
        watchdog.doing(QStringLiteral("menu %1").arg(item.name));
        if (choose(item))
            chosen.insert(item.name);
    }

    /// Chooses the item with the pointer, its menus kept open meanwhile.
    bool choose(const MenuItem& item) {
        popupCloser.setChoosing(true);
        const bool clicked = openAndClick(item);
        popupCloser.setChoosing(false);
        return clicked;
    }

    /// Opens the menus along the item's path with the pointer and clicks the item.
    static bool openAndClick(const MenuItem& item) {
        QMenuBar* bar = item.bar;
        if (!bar || !bar->isVisible())
            return false;
        QAction* title = item.path.front();
        if (!title || !XInput::moveTo(bar->mapToGlobal(bar->actionGeometry(title).center())) || !XInput::click())
            return false;
        QMenu* menu = title->menu();
        for (std::size_t step = 1; step < item.path.size(); ++step) {
            QAction* action = item.path[step];
            if (!menu || !action || !QTest::qWaitFor([menu] { return menu->isVisible(); }, 3000))
                return false;
            QTest::qWait(50); // let the menu settle where it opened
            if (!XInput::moveTo(menu->mapToGlobal(menu->actionGeometry(action).center())))
                return false;
            if (action->menu()) {
                menu = action->menu();
                continue;
            }
            return XInput::click();
        }
        return false;
    }

    void closeSecondaryWindow(QWidget* window) {
        // Closing the staff, mode or fretboard window is Quit: only the other windows are closed at random.
        const QWidget* modeWindow = control().getModeInUse() ? control().getModeInUse()->modeWindow : nullptr;
        if (window == control().getSheetMusic()->getFrame() || window == control().getVirtualGuitar()->getFrame() ||
            window == modeWindow)
            return;
        watchdog.doing(QStringLiteral("close \"%1\"").arg(window->windowTitle()));
        window->close();
    }

    /// Open menus take input away from the windows: a random key could choose an item in one. The popup closer
    /// closes them; this waits for it, and is false when one is still open.
    static bool waitForNoPopup() {
        return QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 3000);
    }

    void quit() {
        watchdog.doing(QStringLiteral("Quit"));
        for (int tries = 0; tries < 5; ++tries) {
            watchdog.cameRound();
            if (!waitForNoPopup())
                continue;
            if (!control().getSheetMusic()->getFrame()->isVisible() && control().getIconFrame() &&
                control().getIconFrame()->isVisible()) {
                // Closed to its icon: a click on the icon brings the windows back.
                XInput::moveTo(control().getIconFrame()->geometry().center());
                XInput::click();
                QTest::qWait(1000);
                continue;
            }
            for (const MenuItem& item : menuItems()) {
                if (item.path.back()->text() == QStringLiteral("Quit") && choose(item))
                    QTest::qWait(20000); // the closing sound plays, then the process ends
            }
        }
    }

    QStringList neverChosen() const {
        QStringList names;
        for (const QString& name : seen)
            if (!chosen.contains(name))
                names.append(name);
        return names;
    }

    static StrumvalenMain& control() { return program->control(); }

public:
    static inline RunningProgram* program = nullptr;

private:
    QRandomGenerator random;
    Watchdog watchdog;
    DialogDismisser dismisser;
    PopupCloser popupCloser;
    QuitWatch quitWatch;
    std::set<QString> seen;
    std::set<QString> chosen;
    int actions = 0;
};

/// The soak itself, in the child process: the program in this process on its own program folder.
void soakInThisProcess() {
    const auto seed = static_cast<quint32>(qEnvironmentVariableIntValue("STRUMVALEN_SOAK_SEED"));
    RunningProgram program(QDir::currentPath(), false);
    ASSERT_TRUE(program.waitForMainWindows(60000));
    Soak::program = &program;
    Soak soak(seed);
    soak.run(soakSeconds());
    FAIL() << "Quit did not end the program";
}

TEST(SoakEndToEndTest, RandomInputThenQuitLeavesNoCrashNoReportNoHang) {
    if (qEnvironmentVariableIsSet(CHILD_VARIABLE)) {
        soakInThisProcess();
        return;
    }
    bool seeded = false;
    quint32 seed = static_cast<quint32>(qEnvironmentVariableIntValue("STRUMVALEN_SOAK_SEED", &seeded));
    if (!seeded)
        seed = QRandomGenerator::global()->generate() % 1000000u;
    const int seconds = soakSeconds();
    std::fprintf(stderr, "soak: seed %u, %d s (again with STRUMVALEN_SOAK_SEED=%u)\n", seed, seconds, seed);

    // The program's own folder, with its home inside: whatever it writes stays there.
    ProgramFolder folder;
    folder.copyProgramData();
    const QString home = folder.path() + QStringLiteral("home");
    QDir().mkpath(home);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(CHILD_VARIABLE), QStringLiteral("1"));
    environment.insert(QStringLiteral("STRUMVALEN_SOAK_SEED"), QString::number(seed));
    environment.insert(QStringLiteral("STRUMVALEN_SOAK_SECONDS"), QString::number(seconds));
    environment.insert(QStringLiteral("HOME"), home);
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        environment.insert(QString::fromLatin1(variable), home);
    if (!environment.contains(QStringLiteral("LSAN_OPTIONS")))
        environment.insert(QStringLiteral("LSAN_OPTIONS"),
                           QStringLiteral("suppressions=" STRUMVALEN_LSAN_SUPPRESSIONS));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(folder.path());
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SoakEndToEndTest.RandomInputThenQuitLeavesNoCrashNoReportNoHang")});
    ASSERT_TRUE(child.waitForStarted());
    // The watchdog inside ends a hung program; this is the last resort when even that cannot run.
    const bool ended = child.waitForFinished((seconds + 2 * ROUND_SECONDS + 120) * 1000);
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    const QString output = QString::fromLocal8Bit(child.readAll());
    std::fprintf(stderr, "%s", qPrintable(output));

    EXPECT_TRUE(ended) << "the soak did not end: the program stopped answering";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "the program crashed";
    EXPECT_EQ(child.exitCode(), 0);
    EXPECT_TRUE(output.contains(QString::fromLatin1(QUIT_MARKER))) << "the program ended without Quit";
    for (const char* report : {"Sanitizer", "runtime error", "stopped answering"})
        EXPECT_FALSE(output.contains(QString::fromLatin1(report))) << "found \"" << report << "\" in the output";
    if (HasFailure())
        std::fprintf(stderr, "soak: again with STRUMVALEN_SOAK_SEED=%u\n", seed);
}

} // namespace
