// The main of every test of the program library: a QApplication on the offscreen platform (or the one the
// test's environment names), silent sound unless a test opens the disk driver, and a pinned font so
// geometry does not depend on what fonts the machine has.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFont>

#include <cstdio>
#include <unistd.h>

namespace {

void setDefault(const char* name, const QByteArray& value) {
    if (qEnvironmentVariableIsEmpty(name))
        qputenv(name, value);
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS(); // listing needs no windows
#ifdef STRUMVALEN_TEST_ON_X_DISPLAY
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "This test needs an X display: run it through ./setup test, which starts one.\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
#else
    setDefault("QT_QPA_PLATFORM", "offscreen");
#endif
    setDefault("SDL_AUDIODRIVER", "dummy");
    // With no session bus named, libdbus starts one for the X display (dbus-launch) the first time Qt looks for
    // a desktop service. That daemon outlives the test and keeps its output pipe open, so ctest waits for it
    // until the timeout. Tests use no desktop services: name a bus that is not there.
    setDefault("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/strumvalen-test-bus");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::tempPath() + QStringLiteral("/strumvalen-xdg-%1").arg(getuid());
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    return RUN_ALL_TESTS();
}
