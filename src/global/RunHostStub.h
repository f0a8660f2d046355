// Strumvalen Guitar - the standalone host's answers to what a hosted program would ask its host.
#pragma once

#include <QString>

class QWidget;
class RunHostContext;

/// Attached to the placeholder component when the program runs standalone. Its process properties come
/// only from the environment: STRUMVALEN_CODEBASE, STRUMVALEN_DOCBASE and STRUMVALEN_PARAM_<name>.
class RunHostStub {
public:
    RunHostStub(QWidget* frame, QWidget* component, const QString& name, const QString& startDir);

    void setParams(QWidget* frame, QWidget* component, const QString& name, const QString& startDir);

    bool isActive() const { return true; }

    /// STRUMVALEN_DOCBASE, or else `startDir`.
    QString getDocumentBase() const;

    /// STRUMVALEN_CODEBASE, or else the program's own folder.
    QString getCodeBase() const;

    /// The parameter `hostedName` + name, or else the parameter `name`; a null QString when neither is set.
    QString getParameter(const QString& name) const;

    RunHostContext& getHostContext() const;

    void hostResize(int width, int height);

    /// The stub attached to a component, or nullptr.
    static RunHostStub* stubFor(const QWidget* component);

    /// The code base when no stub is attached: STRUMVALEN_CODEBASE or the program's folder.
    static QString defaultCodeBase();

    QWidget* hostFrame = nullptr;
    QWidget* hosted = nullptr;
    QString hostedName;
    QString startDir;
};
