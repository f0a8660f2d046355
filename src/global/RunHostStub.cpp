/*
 * Answers a hosted program's questions from environment variables, with fallbacks where one is
 * unset. Constructing a stub also registers it, by component in a table here and by name in
 * RunHostContext, which is how AppClass later finds it through stubFor.
 */
#include "global/RunHostStub.h"

#include "global/RunHostContext.h"

#include <QCoreApplication>
#include <QHash>
#include <QWidget>

namespace {

/// Stubs live as long as the process, like the components they are attached to.
QHash<const QWidget*, RunHostStub*>& attachedStubs() {
    // Allocated and never freed, so the table stays usable while other static objects are
    // destroyed.
    static auto* stubs = new QHash<const QWidget*, RunHostStub*>;
    return *stubs;
}

QString environment(const QString& name) {
    const QByteArray value = qgetenv(name.toLocal8Bit().constData());
    // Keeps an unset variable (null) apart from one set to nothing (empty); getParameter relies on
    // the difference.
    return value.isNull() ? QString() : QString::fromLocal8Bit(value);
}

} // namespace

RunHostStub::RunHostStub(QWidget* frame, QWidget* component, const QString& name, const QString& startDirectory) {
    setParams(frame, component, name, startDirectory);
}

void RunHostStub::setParams(QWidget* frame, QWidget* component, const QString& name, const QString& startDirectory) {
    hostFrame = frame;
    hosted = component;
    hostedName = name;
    startDir = startDirectory;
    attachedStubs().insert(component, this);
    RunHostContext::instance().addComponent(component, name);
}

QString RunHostStub::getDocumentBase() const {
    const QString docBase = environment(QStringLiteral("STRUMVALEN_DOCBASE"));
    // Here a variable set to nothing counts as unset.
    return docBase.isEmpty() ? startDir : docBase;
}

QString RunHostStub::getCodeBase() const {
    return defaultCodeBase();
}

QString RunHostStub::getParameter(const QString& name) const {
    const QString prefix = QStringLiteral("STRUMVALEN_PARAM_");
    const QString hostedValue = environment(prefix + hostedName + name);
    // With hostedName "KX" and name "Speed", STRUMVALEN_PARAM_KXSpeed is tried before
    // STRUMVALEN_PARAM_Speed. Testing for null lets an empty specific value override the general
    // one.
    return hostedValue.isNull() ? environment(prefix + name) : hostedValue;
}

RunHostContext& RunHostStub::getHostContext() const {
    return RunHostContext::instance();
}

void RunHostStub::hostResize(int width, int height) {
    if (hostFrame)
        hostFrame->resize(width + 10, height + 20);
    if (hosted)
        hosted->resize(width, height);
}

RunHostStub* RunHostStub::stubFor(const QWidget* component) {
    return attachedStubs().value(component, nullptr);
}

QString RunHostStub::defaultCodeBase() {
    const QString codeBase = environment(QStringLiteral("STRUMVALEN_CODEBASE"));
    // Needs the QCoreApplication to exist when the variable is unset, as the program's folder
    // comes from it.
    return codeBase.isEmpty() ? QCoreApplication::applicationDirPath() : codeBase;
}
