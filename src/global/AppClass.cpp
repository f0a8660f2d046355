#include "global/AppClass.h"

#include "global/RunHostContext.h"
#include "global/RunHostStub.h"
#include "global/sound/AudioClip.h"

#include <QCoreApplication>
#include <QPalette>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

AppClass::AppClass(QWidget* component, bool hosted) {
    images();
    hostComponent = component;
    runningHosted = hosted;
    if (!hosted) {
        // The standalone host: a frame that is never shown, holding the placeholder every part of the
        // program talks to as if it had been hosted.
        dummyF = new QWidget;
        dummyF->setWindowTitle(QString());
        auto* dumHost = new QWidget(dummyF);
        hostComponent = dumHost;
        new RunHostStub(dummyF, dumHost, QStringLiteral("KX"), QString());
    }
}

QString AppClass::getFileBase(const QString& name) {
    return getCodeBase() + name;
}

const QImage* AppClass::getImage(const QString& name) {
    const QString location = getFileBase(name);
    auto& cache = images();
    if (auto found = cache.find(location); found != cache.end())
        return found->second.get();
    if (!hostComponent)
        return nullptr;
    auto image = std::make_unique<QImage>(RunHostContext::instance().getImage(location));
    return cache.emplace(location, std::move(image)).first->second.get();
}

std::shared_ptr<AudioClip> AppClass::getAudioClip(const QString& name) {
    return RunHostContext::instance().getAudioClip(getFileBase(name));
}

QString AppClass::getCodeBase() {
    QString base = RunHostStub::stubFor(hostComponent) ? RunHostStub::stubFor(hostComponent)->getCodeBase()
                                                       : RunHostStub::defaultCodeBase();
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

void AppClass::bailOut() {
    // Skip static destructors: the sound thread may still be mixing, and everything worth keeping was
    // saved before the program decided to end.
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // _Exit skips the leak check a sanitizer build makes at exit: make it now when asked, so a leak fails the run.
    if (qEnvironmentVariableIsSet("STRUMVALEN_LEAK_CHECK_AT_QUIT"))
        __lsan_do_leak_check();
#endif
    std::_Exit(0);
}

std::map<QString, std::unique_ptr<QImage>>& AppClass::images() {
    static std::map<QString, std::unique_ptr<QImage>> cache;
    return cache;
}

void AppClass::setBackground(QWidget& widget, const QColor& colour) {
    QPalette filled = widget.palette();
    filled.setColor(QPalette::Window, colour);
    widget.setPalette(filled);
    widget.setAutoFillBackground(true);
}
