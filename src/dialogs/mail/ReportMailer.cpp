/*
 * Checks the settings, builds the message and sends it on a worker thread while a local event loop
 * holds the caller. The result is a text for the student, and an empty one means success.
 */
#include "dialogs/mail/ReportMailer.h"

#include "dialogs/mail/MailMan.h"
#include "dialogs/mail/MailMessage.h"

#include <QEventLoop>
#include <QThread>

#include <memory>

QString ReportMailer::setupFirstMessage() {
    return QStringLiteral("You must 'Setup Email...' (under File), before using Email.");
}

QString ReportMailer::modemMessage() {
    return QStringLiteral("Progress NOT sent...Make sure modem is On/Connected/Sending.");
}

QString ReportMailer::settingsMessage() {
    return QStringLiteral("Progress NOT sent...Check your settings under 'Setup Email...'");
}

QString ReportMailer::breakTextAndEmail(const MailSettings& settings, const QString& report) const {
    // Must precede the syntax check: an empty field fails that one too, and the student would be
    // told to check settings never entered.
    if (settings.incomplete())
        return setupFirstMessage();
    if (settings.firstProblem() != MailSettings::Problem::None)
        return settingsMessage();

    MailMessage message(settings.ownAddress, settings.instructorAddress, QString::fromLatin1(SUBJECT), report);
    message.setMessageId(MailMessage::newMessageId(settings.domain));
    // The instructor's address comes before the student's here, the reverse of MailMessage above;
    // all are strings, so the compiler would not notice a swap.
    auto mail = std::make_shared<MailMan>(settings.serverHost(), settings.serverPort(), settings.domain,
                                          settings.instructorAddress, settings.ownAddress, message.lines());
    mail->setTimeout(m_timeoutMs);

    auto outcome = std::make_shared<QString>();
    std::unique_ptr<QThread> sender(QThread::create([mail, outcome] {
        try {
            mail->sendMessage();
        } catch (const MailMan::Failure& failure) {
            *outcome = failure.hostNotFound() ? modemMessage() : settingsMessage();
        }
    }));
    // The windows keep painting while the student's clicks and keys wait until sending is over.
    QEventLoop waiting;
    // Connected before the start so the signal cannot be missed. It is emitted on the worker's
    // thread and therefore queued, so even a send that ends before exec() begins still stops the
    // loop.
    QObject::connect(sender.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    sender->start();
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    // The signal comes shortly before the thread has really ended; waiting makes it sound to read
    // the outcome and destroy the QThread.
    sender->wait();
    return *outcome;
}
