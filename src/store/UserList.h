// Strumvalen Guitar - the user list's text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

/// The user list: one line per student, "name?file?status\n" in UTF-8, in ascending order of the upper-cased
/// names (UTF-16 code-unit order).
///
/// Lines are kept byte for byte as read, so rewriting the list never changes a line it did not add. A line
/// names a student only when its file field is exactly a profile's resource name ("users/u<0-999>.z20");
/// any other line is passed over, never offered and never used to find a file.
class UserList {
public:
    static constexpr QChar dlm{u'?'};

    /// The largest list read: far beyond a thousand students with long names.
    static constexpr qsizetype MAX_FILE_SIZE = qsizetype{1024} * 1024;

    struct Entry {
        QString name;
        QString file;
    };

    static UserList parse(QByteArrayView text);

    QByteArray toBytes() const;

    /// The students whose status field equals `status` (letter case ignored), in file order.
    std::vector<Entry> withStatus(const QString& status) const;

    /// Whether any line starts with `name` (letter case ignored), usable or not, so no name is given twice.
    bool hasName(const QString& name) const;

    /// Whether a line for `name`, `file` and `status` would read back as written: no delimiter or line break
    /// inside a field, and `file` a profile's resource name.
    static bool canHold(const QString& name, const QString& file, const QString& status);

    /// Inserts the line before the first line whose upper-cased name sorts after the new upper-cased name,
    /// or at the end. The caller checks `canHold` first.
    void insert(const QString& name, const QString& file, const QString& status);

    /// Takes out the line naming exactly `name` with `file`; false when there is none.
    bool remove(const QString& name, const QString& file);

    int lineCount() const { return static_cast<int>(lines.size()); }

private:
    static QString nameOf(const QByteArray& line);
    static std::optional<Entry> entryOf(const QByteArray& line, const QString& status);

    std::vector<QByteArray> lines; // without their line feeds
};
