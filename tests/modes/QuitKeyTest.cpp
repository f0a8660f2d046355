// Ctrl+Q pressed on the X display in each kind of window the program opens: the Help window (whose text once
// kept the key from doing anything), About, the picture windows, the key picker and a dialog each send Quit once;
// a window whose File menu already has Quit on Ctrl+Q keeps its own and gains no second claim, which would leave
// the key doing nothing. Real key events, since the toolkit's shortcut map is what decides.
#include "app/AboutWindow.h"
#include "app/HelpWindow.h"
#include "app/SplashFrame.h"
#include "app/StrumvalenMain.h"
#include "app/StrumvalenParts.h"
#include "global/DoActionIF.h"
#include "global/QuitKeyWatch.h"
#include "global/WindowMenus.h"
#include "instruments/staff/GifDrawingImp.h"
#include "instruments/staff/KeySigPickerFrame.h"
#include "support/Locator.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QShortcut>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

class IgnoredCommands : public DoActionIF {
public:
    void doAction(const QString&) override {}
};

class QuitKeyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureAppClass(); }

    /// Shows `window`, gives `focus` the keyboard and presses Ctrl+Q through the X server; answers what was sent
    /// (the watch's "Quit" and whatever `window`'s own menus record), once the key has had time to act.
    QStringList pressQuitKeyIn(QWidget& window, QWidget& focus) {
        sent.clear();
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) {
            ADD_FAILURE() << "the window did not get the keyboard";
            return sent;
        }
        focus.setFocus();
        EXPECT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+q")}), 0);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !sent.isEmpty(); }, 3000)) << "Ctrl+Q did nothing";
        QTest::qWait(100); // a second claim would answer now
        window.hide();
        return sent;
    }

    QStringList sent;
    QuitKeyWatch watch{[this](const QString& command) {
        sent << command;
    }};
};

TEST_F(QuitKeyTest, HelpAboutAndTheKeyPickerQuit) {
    HelpWindow help;
    AboutWindow about;
    GifDrawingImp drawing(nullptr);
    IgnoredCommands sheet;
    KeySigPickerFrame picker(drawing, sheet, QStringLiteral("Choose Key Signature"), 394, 237);
    struct Case {
        const char* name;
        QWidget& window;
        QWidget& focus;
    };
    const Case cases[] = {{"Help, its text holding the keyboard", help, *help.browser()},
                          {"About", about, about},
                          {"the key picker", picker, picker}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pressQuitKeyIn(c.window, c.focus), QStringList{QStringLiteral("Quit")});
    }
}

TEST_F(QuitKeyTest, PictureWindowsQuit) {
    StrumvalenMain control{std::unique_ptr<StrumvalenParts>()}; // the windows only keep it for a press
    SplashFrame icon(QStringLiteral("Strumvalen Guitar"), 119, 109, control,
                     QStringLiteral("images/nz/KX5_SmallIcon.gif"));
    SplashFrame luthier(QStringLiteral("Luthier..."), 200, 200, control, QStringLiteral("images/nz/KX5_Luthier.jpg"),
                        false);
    for (SplashFrame* window : {&icon, &luthier}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        EXPECT_EQ(pressQuitKeyIn(*window, *window), QStringList{QStringLiteral("Quit")});
    }
}

TEST_F(QuitKeyTest, ModalDialogWithATextFieldQuits) {
    QWidget owner;
    owner.show();
    QDialog dialog(&owner);
    auto* name = new QLineEdit(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(name);
    dialog.setModal(true);
    EXPECT_EQ(pressQuitKeyIn(dialog, *name), QStringList{QStringLiteral("Quit")});
}

// The mode windows carry Quit on Ctrl+Q in their File menu; the fretboard and the staff have their own shortcut.
TEST_F(QuitKeyTest, AWindowThatClaimsTheKeyKeepsItsOneClaim) {
    QWidget withMenu;
    auto* bar = new QMenuBar(&withMenu);
    QAction* quit = bar->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("Quit"));
    quit->setShortcut(QKeySequence::Quit);
    QObject::connect(quit, &QAction::triggered, [this] { sent << QStringLiteral("File > Quit"); });
    (new QVBoxLayout(&withMenu))->setMenuBar(bar);
    QWidget withShortcut;
    WindowMenus::addQuitShortcut(&withShortcut, [this](const QString&) { sent << QStringLiteral("own shortcut"); });
    QWidget plain;
    struct Case {
        const char* name;
        QWidget& window;
        QString answer;
        qsizetype shortcuts;
    };
    const Case cases[] = {{"File > Quit", withMenu, QStringLiteral("File > Quit"), 0},
                          {"its own shortcut", withShortcut, QStringLiteral("own shortcut"), 1},
                          {"the watch's shortcut", plain, QStringLiteral("Quit"), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pressQuitKeyIn(c.window, c.window), QStringList{c.answer});
        // Shown again, it still has one claim: a second would leave the key doing nothing.
        c.window.show();
        EXPECT_EQ(c.window.findChildren<QShortcut*>().size(), c.shortcuts);
        EXPECT_TRUE(QuitKeyWatch::claimsQuitKey(c.window));
        c.window.hide();
    }
}

} // namespace
