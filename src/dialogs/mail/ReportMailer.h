// Strumvalen Guitar - sends the progress report to the instructor without freezing the windows.
#pragma once

#include "dialogs/mail/MailSettings.h"

#include <QString>

/// Mails one report: checks the settings again (a profile edited by hand must not reach the server's command
/// lines), sends on a thread of its own and waits in a loop that keeps the windows painting while the student's
/// input waits, then says how it went in the words the student sees.
class ReportMailer {
public:
    static constexpr const char* SUBJECT = "Strumvalen Guitar Progress Report";

    /// How long the connection and each of the server's replies may take.
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    /// Sends `report`; returns "" when the server took it, otherwise the message to show.
    QString breakTextAndEmail(const MailSettings& settings, const QString& report) const;

    static QString setupFirstMessage();
    static QString modemMessage();
    static QString settingsMessage();

private:
    int m_timeoutMs = 20000;
};
