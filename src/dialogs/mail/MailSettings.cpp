/*
 * Judges the four mail settings by their syntax alone; nothing here asks the network. The address,
 * domain and server checks all end in isHostName, so a change to its label rule reaches every
 * field. firstProblem runs the checks in a fixed order and stops at the first failure, while
 * serverHost and serverPort cut the server text at the same colon isServer judged.
 */
#include "dialogs/mail/MailSettings.h"

#include <QList>

#include <algorithm>

namespace {

bool isAtext(QChar c) {
    static const QString specials = QStringLiteral("!#$%&'*+-/=?^_`{|}~");
    const char16_t u = c.unicode();
    // Plain ASCII ranges, since QChar's own letter test would also let accented letters through.
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || specials.contains(c);
}

bool isLabel(QStringView label) {
    // The empty test must come first: front() and back() need at least one character.
    if (label.isEmpty() || label.size() > 63 || label.front() == u'-' || label.back() == u'-')
        return false;
    for (const QChar c : label) {
        const char16_t u = c.unicode();
        if (!((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-'))
            return false;
    }
    return true;
}

/// The position of the port's colon, or -1 when the text names no port.
qsizetype portColon(const QString& server) {
    return server.lastIndexOf(u':');
}

} // namespace

bool MailSettings::isHostName(const QString& text) {
    QStringView host(text);
    // Only one dot is dropped, so "a.b." passes as "a.b" while "a.." still ends in an empty label
    // and fails.
    if (host.endsWith(u'.')) // a fully qualified name may end with the root's dot
        host.chop(1);
    if (host.isEmpty() || host.size() > 253)
        return false;
    for (const QStringView label : host.split(u'.'))
        if (!isLabel(label))
            return false;
    return true;
}

bool MailSettings::isAddress(const QString& text) {
    const qsizetype at = text.lastIndexOf(u'@');
    // The index of '@' is also the length of the local part, so this rejects a missing '@' (-1),
    // an empty local part (0) and one longer than 64. An earlier '@' lands in the local part,
    // where isAtext refuses it.
    if (at <= 0 || at > 64)
        return false;
    const QStringView local = QStringView(text).left(at);
    if (local.front() == u'.' || local.back() == u'.' || local.contains(u".."))
        return false;
    for (const QChar c : local)
        if (c != u'.' && !isAtext(c))
            return false;
    return isHostName(text.mid(at + 1));
}

bool MailSettings::isServer(const QString& text) {
    const qsizetype colon = portColon(text);
    if (colon < 0)
        return isHostName(text);
    const QString port = text.mid(colon + 1);
    bool number = false;
    const int value = port.toInt(&number);
    // toInt alone would also take a sign or surrounding spaces, as in "+25". With the digit test,
    // "mail:" fails as empty and "mail:70000" by range.
    const bool digitsOnly = !port.isEmpty() && port.size() <= 5 &&
                            std::all_of(port.begin(), port.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return digitsOnly && number && value >= 1 && value <= 65535 && isHostName(text.left(colon));
}

MailSettings::Problem MailSettings::firstProblem() const {
    if (!isAddress(ownAddress))
        return Problem::OwnAddress;
    if (!isAddress(instructorAddress))
        return Problem::InstructorAddress;
    if (!isHostName(domain))
        return Problem::Domain;
    if (!isServer(server))
        return Problem::Server;
    return Problem::None;
}

bool MailSettings::incomplete() const {
    return ownAddress.isEmpty() || instructorAddress.isEmpty() || domain.isEmpty() || server.isEmpty();
}

QString MailSettings::serverHost() const {
    const qsizetype colon = portColon(server);
    return colon < 0 ? server : server.left(colon);
}

int MailSettings::serverPort() const {
    const qsizetype colon = portColon(server);
    // Gives 0 when the text after the colon is not a number, so call it only once isServer has
    // accepted the text.
    return colon < 0 ? DEFAULT_PORT : server.mid(colon + 1).toInt();
}
