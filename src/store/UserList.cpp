/*
 * Splits the list's bytes into raw lines and joins them again, decoding a line only when a
 * question is asked about it. Lookups work on these temporary texts, so unusual lines survive a
 * rewrite as they were.
 */
#include "store/UserList.h"

#include <algorithm>

#include "store/UserFolder.h"

#include <QStringList>

namespace {

/// A line as text, without the carriage return a list edited elsewhere may carry.
QString textOf(const QByteArray& line) {
    return QString::fromUtf8(line.endsWith('\r') ? line.chopped(1) : line);
}

// A delimiter inside a field would shift the ones after it: the name "A?B" would read back as the
// name "A" with the file "B".
bool hasBreak(const QString& field) {
    return field.contains(UserList::dlm) || field.contains(u'\n') || field.contains(u'\r');
}

} // namespace

// A final line feed does not produce an empty last line, and a last line without one is still
// kept.
UserList UserList::parse(QByteArrayView text) {
    UserList list;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        list.lines.push_back(text.sliced(start, end - start).toByteArray());
        start = end + 1;
    }
    return list;
}

QByteArray UserList::toBytes() const {
    QByteArray text;
    for (const QByteArray& line : lines)
        text.append(line).append('\n');
    return text;
}

std::vector<UserList::Entry> UserList::withStatus(const QString& status) const {
    std::vector<Entry> entries;
    for (const QByteArray& line : lines) {
        if (std::optional<Entry> entry = entryOf(line, status))
            entries.push_back(std::move(*entry));
    }
    return entries;
}

bool UserList::hasName(const QString& name) const {
    for (const QByteArray& line : lines) {
        if (nameOf(line).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool UserList::canHold(const QString& name, const QString& file, const QString& status) {
    return !hasBreak(name) && !hasBreak(status) && UserFolder::profileNumber(file).has_value();
}

// Equal names go after those already there. With "anna" and "Carl" listed, "ben" goes before
// "Carl", as CARL is the first to sort after BEN.
void UserList::insert(const QString& name, const QString& file, const QString& status) {
    const QByteArray line = (name + dlm + file + dlm + status).toUtf8();
    const QString key = name.toUpper();
    auto at = lines.begin();
    while (at != lines.end() && !(nameOf(*at).toUpper() > key))
        ++at;
    lines.insert(at, line);
}

bool UserList::remove(const QString& name, const QString& file) {
    // The name must match in letter case here, unlike in hasName; the status is not looked at, and
    // only the first match goes.
    const auto at = std::find_if(lines.begin(), lines.end(), [&](const QByteArray& line) {
        const QStringList fields = textOf(line).split(dlm);
        return fields.size() >= 2 && fields[0] == name && fields[1] == file;
    });
    if (at == lines.end())
        return false;
    lines.erase(at);
    return true;
}

QString UserList::nameOf(const QByteArray& line) {
    const QString text = textOf(line);
    const qsizetype end = text.indexOf(dlm);
    return end < 0 ? text : text.first(end);
}

std::optional<UserList::Entry> UserList::entryOf(const QByteArray& line, const QString& status) {
    const QStringList fields = textOf(line).split(dlm);
    // The count is tested first, so fields 1 and 2 exist when read. Fields past the third are
    // ignored.
    if (fields.size() < 3 || !UserFolder::profileNumber(fields[1]) ||
        fields[2].compare(status, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return Entry{fields[0], fields[1]};
}
