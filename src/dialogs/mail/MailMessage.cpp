#include "dialogs/mail/MailMessage.h"

#include <QRandomGenerator>

namespace {

constexpr int QP_LINE = 76; // the longest encoded line, soft break included

/// One byte as it stands in quoted-printable: itself when printable and not '=', otherwise =XX.
QString encodedByte(unsigned char byte) {
    if (byte >= 33 && byte <= 126 && byte != '=')
        return QString(QLatin1Char(static_cast<char>(byte)));
    return QStringLiteral("=%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

/// One line of the text (no line end) as one or more encoded lines joined by soft breaks.
void appendEncodedLine(const QByteArray& line, QStringList& out) {
    QString current;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        const bool last = i == line.size() - 1;
        // A blank or tab at the end of a line would be lost in transport, so it is encoded there.
        QString piece =
            (byte == ' ' || byte == '\t') && !last ? QString(QLatin1Char(static_cast<char>(byte))) : encodedByte(byte);
        if (current.size() + piece.size() > QP_LINE - 1 && !(last && current.size() + piece.size() <= QP_LINE)) {
            out << current + QLatin1Char('=');
            current.clear();
        }
        current += piece;
    }
    out << current;
}

} // namespace

MailMessage::MailMessage(QString from, QString to, QString subject, QString body)
    : m_from(std::move(from)), m_to(std::move(to)), m_subject(std::move(subject)), m_body(std::move(body)),
      m_date(QDateTime::currentDateTime()) {}

QString MailMessage::newMessageId(const QString& domain) {
    return QStringLiteral("<%1.%2@%3>")
        .arg(QDateTime::currentMSecsSinceEpoch())
        .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
        .arg(domain);
}

QStringList MailMessage::quotedPrintable(const QString& text) {
    QStringList out;
    const QByteArray utf8 = text.toUtf8();
    for (const QByteArray& line : utf8.split('\n'))
        appendEncodedLine(line, out);
    return out;
}

QStringList MailMessage::lines() const {
    QStringList out{
        QStringLiteral("From: <%1>").arg(m_from),
        QStringLiteral("To: <%1>").arg(m_to),
        QStringLiteral("Date: %1").arg(m_date.toString(Qt::RFC2822Date)),
        QStringLiteral("Subject: %1").arg(m_subject),
        QStringLiteral("Message-ID: %1")
            .arg(m_messageId.isEmpty() ? newMessageId(QStringLiteral("localhost")) : m_messageId),
        QStringLiteral("MIME-Version: 1.0"),
        QStringLiteral("Content-Type: text/plain; charset=UTF-8"),
        QStringLiteral("Content-Transfer-Encoding: quoted-printable"),
        QString(),
    };
    QString body = m_body;
    if (body.endsWith(u'\n'))
        body.chop(1); // the last line end closes the last line; it does not start another
    out << quotedPrintable(body);
    return out;
}
