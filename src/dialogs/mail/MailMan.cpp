/*
 * Sends one mail message over a blocking socket. sendMessage() leads: it connects, then sends
 * commands through doCommand(), which writes a line and collects the reply through getResponse(),
 * readLine() and takeLine(); expect() turns an unwelcome reply into a Failure. Received bytes wait
 * in m_pending, shared by successive replies, until they form a line. connect() must come first,
 * since writing needs the socket it creates, and close() drops both the socket and the leftover
 * bytes.
 */
#include "dialogs/mail/MailMan.h"

#include <QDeadlineTimer>
#include <QSslSocket>

MailMan::MailMan(QString serverHost, int serverPort, QString helloDomain, QString to, QString from,
                 QStringList messageLines)
    : host(std::move(serverHost)), port(serverPort), domain(std::move(helloDomain)), recipient(std::move(to)),
      sender(std::move(from)), lines(std::move(messageLines)) {}

MailMan::~MailMan() {
    close();
}

namespace {

/// Whether an EHLO reply lists the STARTTLS extension ("250-STARTTLS" or "250 STARTTLS").
bool offersStartTls(const QString& reply) {
    for (const QString& line : reply.split(QLatin1Char('\n')))
        if (line.mid(4).trimmed().compare(QStringLiteral("STARTTLS"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

void MailMan::fail(const QString& reason) const {
    throw Failure(reason, false);
}

void MailMan::connect() {
    sessionSock = std::make_unique<QSslSocket>();
    sessionSock->connectToHost(host, static_cast<quint16>(port));
    if (!sessionSock->waitForConnected(m_timeoutMs)) {
        // Kept apart so that a caller can tell a host name that was not found from other
        // connection trouble.
        const bool unknownHost = sessionSock->error() == QAbstractSocket::HostNotFoundError;
        throw Failure(QStringLiteral("Cannot connect to %1:%2: %3").arg(host).arg(port).arg(sessionSock->errorString()),
                      unknownHost);
    }
}

// Takes the first whole line from m_pending without its end, which may be LF, CR or CR LF. For
// "250 OK\r\n" i stops at 6 and 8 bytes are removed; removing 7 would leave the LF behind as an
// empty line.
std::optional<QByteArray> MailMan::takeLine(bool connectionOver) {
    for (qsizetype i = 0; i < m_pending.size(); ++i) {
        const char c = m_pending[i];
        if (c != '\n' && c != '\r')
            continue;
        if (c == '\r' && i == m_pending.size() - 1 && !connectionOver)
            return std::nullopt; // a LF may still follow this CR
        const QByteArray line = m_pending.left(i);
        const bool crLf = c == '\r' && i + 1 < m_pending.size() && m_pending[i + 1] == '\n';
        m_pending.remove(0, i + (crLf ? 2 : 1));
        return line;
    }
    return std::nullopt;
}

QByteArray MailMan::readLine() {
    // The whole line shares one deadline, so a server that trickles bytes cannot hold the student longer
    // than the timeout either.
    const QDeadlineTimer deadline(m_timeoutMs);
    for (;;) {
        // Lines already in m_pending are still handed out after the connection has ended; reading
        // fails only when none is left.
        const bool over = !sessionSock || sessionSock->state() != QAbstractSocket::ConnectedState;
        if (auto line = takeLine(over))
            return *line;
        if (over)
            fail(QStringLiteral("Bad response from server."));
        if (deadline.hasExpired())
            fail(QStringLiteral("The mail server did not answer in time."));
        sessionSock->waitForReadyRead(static_cast<int>(deadline.remainingTime()));
        m_pending += sessionSock->readAll();
    }
}

QString MailMan::getResponse() {
    QString reply;
    for (;;) {
        const QString line = QString::fromLatin1(readLine());
        if (line.size() < 3)
            fail(QStringLiteral("Bad response from server."));
        reply += line + QLatin1Char('\n');
        // A hyphen after the code announces another line: "250-" goes on, "250 " or a bare "250"
        // ends the reply.
        if (line.size() == 3 || line[3] != u'-')
            return reply;
    }
}

void MailMan::writeLine(const QByteArray& line) {
    sessionSock->write(line + "\r\n");
    // waitForBytesWritten() also returns false when nothing is left to write, so only bytes still
    // queued count as a failure.
    if (!sessionSock->waitForBytesWritten(m_timeoutMs) && sessionSock->bytesToWrite() > 0)
        fail(QStringLiteral("The mail server stopped taking the message."));
}

QString MailMan::doCommand(const QString& command) {
    writeLine(command.toLatin1());
    return getResponse();
}

// Only the first digit, the reply's class, is compared, so 250 and 251 both satisfy '2'.
void MailMan::expect(const QString& reply, char digit) const {
    if (!reply.startsWith(QLatin1Char(digit)))
        fail(reply.trimmed());
}

void MailMan::startTls() {
    expect(doCommand(QStringLiteral("STARTTLS")), '2');
    sessionSock->setSslConfiguration(m_ssl);
    // The name the certificate is checked against has to be in place before the handshake starts.
    sessionSock->setPeerVerifyName(host);
    sessionSock->startClientEncryption();
    if (!sessionSock->waitForEncrypted(m_timeoutMs)) {
        const QList<QSslError> errors = sessionSock->sslHandshakeErrors();
        fail(QStringLiteral("Secure connection refused: %1")
                 .arg(errors.isEmpty() ? sessionSock->errorString() : errors.first().errorString()));
    }
    m_pending.clear(); // nothing said before the handshake may be taken as said after it
    m_encrypted = true;
}

void MailMan::sendMessage() {
    try {
        connect();
        expect(getResponse(), '2');
        const QString hello = doCommand(QStringLiteral("EHLO ") + domain);
        if (!hello.startsWith(u'2')) {
            expect(doCommand(QStringLiteral("HELO ") + domain), '2');
        } else if (offersStartTls(hello)) {
            startTls();
            // What the server listed before encryption no longer counts, so the greeting is made
            // again.
            expect(doCommand(QStringLiteral("EHLO ") + domain), '2');
        }
        expect(doCommand(QStringLiteral("MAIL FROM:<%1>").arg(sender)), '2');
        expect(doCommand(QStringLiteral("RCPT TO:<%1>").arg(recipient)), '2');
        expect(doCommand(QStringLiteral("DATA")), '3');
        for (const QString& line : lines) {
            const QByteArray bytes = line.toUtf8();
            // A line of just "." would end the message early; the receiving server strips the
            // added dot.
            writeLine(bytes.startsWith('.') ? "." + bytes : bytes);
        }
        expect(doCommand(QStringLiteral(".")), '2');
        try {
            doCommand(QStringLiteral("QUIT"));
        } catch (const Failure&) {
            // The message is already accepted; how the server says goodbye does not matter.
        }
    } catch (...) {
        close();
        throw;
    }
    close();
}

// May be called repeatedly: without a socket it does nothing, as when the destructor runs after
// sendMessage(). m_encrypted is left alone, so encrypted() still answers afterwards.
void MailMan::close() {
    if (!sessionSock)
        return;
    sessionSock->abort();
    sessionSock.reset();
    m_pending.clear();
}
