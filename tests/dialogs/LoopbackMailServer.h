// Strumvalen Guitar tests - a real mail server on loopback, run by the system's Python with aiosmtpd.
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

/// Starts tests/dialogs/smtpServer.py in one of its modes and reads back what it received.
class LoopbackMailServer {
public:
    explicit LoopbackMailServer(const QString& mode) {
        m_process.setProgram(QStringLiteral("/usr/bin/python3"));
        m_process.setArguments({QStringLiteral(STRUMVALEN_SMTP_SERVER), mode, recordPath(),
                                QStringLiteral(STRUMVALEN_TEST_CERT_DIR "/testServer.crt"),
                                QStringLiteral(STRUMVALEN_TEST_CERT_DIR "/testServer.key")});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (m_process.waitForReadyRead(20000))
            m_port = m_process.readLine().trimmed().toInt();
    }
    ~LoopbackMailServer() {
        m_process.kill();
        m_process.waitForFinished();
    }
    LoopbackMailServer(const LoopbackMailServer&) = delete;
    LoopbackMailServer& operator=(const LoopbackMailServer&) = delete;

    int port() const { return m_port; }

    /// The messages received so far, one JSON object each.
    QList<QJsonObject> received() const {
        QFile file(recordPath());
        QList<QJsonObject> out;
        if (file.open(QIODevice::ReadOnly))
            while (!file.atEnd())
                out << QJsonDocument::fromJson(file.readLine()).object();
        return out;
    }

    /// A field of the first message that the server stored in base64.
    QByteArray firstBytes(const QString& field) const {
        const auto all = received();
        return all.isEmpty() ? QByteArray() : QByteArray::fromBase64(all.first().value(field).toString().toLatin1());
    }

private:
    QString recordPath() const { return m_dir.filePath(QStringLiteral("received.jsonl")); }

    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};
