// Strumvalen Guitar - one plain-text e-mail, written out as the lines an SMTP server takes after DATA.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

/// A plain-text message in UTF-8. The body travels quoted-printable, so every line the server sees is
/// short 7-bit ASCII whatever the student's name or the report holds; mail programs show it decoded.
class MailMessage {
public:
    MailMessage(QString from, QString to, QString subject, QString body);

    /// Fixes the Date header's moment and the Message-ID (tests make the bytes repeatable with these).
    void setDate(const QDateTime& date) { m_date = date; }
    void setMessageId(const QString& id) { m_messageId = id; }

    /// The header lines, the empty line and the encoded body, each without its line end; the SMTP client
    /// ends each with CR LF and doubles a leading dot.
    QStringList lines() const;

    /// A fresh identifier "<time.random@domain>" for the Message-ID header.
    static QString newMessageId(const QString& domain);

    /// The text encoded quoted-printable from its UTF-8 bytes, as lines of at most 76 characters.
    static QStringList quotedPrintable(const QString& text);

private:
    QString m_from;
    QString m_to;
    QString m_subject;
    QString m_body;
    QDateTime m_date;
    QString m_messageId;
};
