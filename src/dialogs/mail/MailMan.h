// Strumvalen Guitar - the SMTP client that takes one message to the instructor's mail server.
#pragma once

#include <QByteArray>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <stdexcept>

class QSslSocket;

/// Sends one message over one SMTP connection and then closes it. Every call blocks until the server
/// answered or the wait timed out, so it runs on a thread of its own, never on the GUI thread.
///
/// The dialogue: greeting (2xx), EHLO (HELO when the server does not know EHLO), STARTTLS when offered (the
/// server's certificate verified), MAIL FROM:<sender>, RCPT TO:<recipient>, DATA (3xx), the lines with a leading
/// dot doubled, "." (2xx), QUIT. A failure throws `MailMan::Failure` with the server's reply or the reason.
class MailMan {
public:
    /// Why sending stopped: the server's name could not be looked up, or anything else went wrong.
    class Failure : public std::runtime_error {
    public:
        Failure(const QString& reason, bool hostNotFound)
            : std::runtime_error(reason.toStdString()), m_hostNotFound(hostNotFound) {}
        bool hostNotFound() const { return m_hostNotFound; }

    private:
        bool m_hostNotFound;
    };

    static constexpr int DEFAULT_TIMEOUT_MS = 20000;

    MailMan(QString host, int port, QString domain, QString recipient, QString sender, QStringList lines);
    ~MailMan();
    MailMan(const MailMan&) = delete;
    MailMan& operator=(const MailMan&) = delete;

    /// How long the connection and each reply may take.
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    /// The TLS settings used after STARTTLS (the system's trust store unless a test hands in its own).
    void setSslConfiguration(const QSslConfiguration& configuration) { m_ssl = configuration; }

    /// Whether the message travelled encrypted (true once STARTTLS succeeded).
    bool encrypted() const { return m_encrypted; }

    void connect();
    QString doCommand(const QString& command);
    QString getResponse();
    void sendMessage();
    void close();

private:
    void expect(const QString& reply, char digit) const;
    void writeLine(const QByteArray& line);
    void startTls();
    [[noreturn]] void fail(const QString& reason) const;
    QByteArray readLine();
    std::optional<QByteArray> takeLine(bool connectionOver);

    QString host;
    int port;
    QString domain;
    QString recipient;
    QString sender;
    QStringList lines;

    std::unique_ptr<QSslSocket> sessionSock;
    QByteArray m_pending; // bytes received and not yet taken as a line
    QSslConfiguration m_ssl = QSslConfiguration::defaultConfiguration();
    int m_timeoutMs = DEFAULT_TIMEOUT_MS;
    bool m_encrypted = false;
};
