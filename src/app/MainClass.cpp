#include "app/MainClass.h"

#include "app/ProgramParts.h"
#include "app/StrumvalenMain.h"
#include "dialogs/UserDialogs.h"
#include "global/AppClass.h"

#include <QApplication>
#include <QDir>
#include <QFont>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <execinfo.h>
#include <typeinfo>
#include <unistd.h>

namespace {

QString demangled(const char* name) {
    int status = 0;
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    QString result = QString::fromLatin1(status == 0 && readable ? readable : name);
    std::free(readable);
    return result;
}

/// One line naming the stage, the exception's type and message, then a backtrace where there is one.
void reportFailure(const char* stage) {
    QString type = QStringLiteral("unknown exception");
    QString message;
    try {
        throw;
    } catch (const std::exception& e) {
        type = demangled(typeid(e).name());
        message = QString::fromLocal8Bit(e.what());
    } catch (...) {
        if (const std::type_info* info = abi::__cxa_current_exception_type())
            type = demangled(info->name());
    }
    std::printf("Strumvalen Guitar failed while %s: %s: %s\n", stage, qPrintable(type), qPrintable(message));
    std::fflush(stdout);
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), STDOUT_FILENO);
}

/// False when the program would start on X and no X display answers: the toolkit would abort with a page of
/// its own text. Other platforms chosen by name are left to the toolkit.
bool displayAnswers() {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith(QLatin1String("xcb")))
        return true;
    if (platform.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

/// One line for each folder of the program's pictures or sounds that is missing as a whole: without them every
/// window is blank or every note silent, and nothing else would say why. A single missing file stays quiet.
void reportMissingFolders() {
    for (const char* name : {"images", "samples"}) {
        const QString folder = AppClass::getFileBase(QString::fromLatin1(name));
        if (!QDir(folder).exists())
            std::fprintf(stderr, "Strumvalen Guitar: no %s folder at %s\n", name,
                         qPrintable(QDir::toNativeSeparators(folder)));
    }
}

} // namespace

bool MainClass::startController() {
    reportMissingFolders();
    try {
        mainControl = new StrumvalenMain(std::make_unique<ProgramParts>());
        mainControl->setUserDialogs(std::make_unique<UserDialogs>(mainControl->session(), *mainControl));
    } catch (...) {
        reportFailure("constructing");
        return false;
    }
    try {
        mainControl->go();
    } catch (...) {
        reportFailure("starting");
        return false;
    }
    return true;
}

int MainClass::main(int argc, char** argv) {
    if (!displayAnswers()) {
        const QString display = qEnvironmentVariable("DISPLAY");
        std::fprintf(stderr, "Strumvalen Guitar needs a graphical display: %s\n",
                     display.isEmpty() ? "DISPLAY is not set."
                                       : qPrintable(QStringLiteral("the display %1 does not answer.").arg(display)));
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Strumvalen Guitar"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    ac = new AppClass(nullptr, false);
    // A program that failed to build its windows would otherwise linger invisibly with no way to quit it.
    if (!startController())
        return 1;
    return QApplication::exec();
}

bool MainClass::init(QWidget* host) {
    ac = new AppClass(host, true);
    return startController();
}

void MainClass::destroy() {
    if (mainControl)
        mainControl->session().save();
}
