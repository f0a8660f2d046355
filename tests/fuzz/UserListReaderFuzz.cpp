// Fuzz target: the user-list reader. Whatever the text, every offered student names a profile of
// "users/" by its canonical resource name, and adding a line keeps every old line and can be read back.
#include "store/UserFolder.h"
#include "store/UserList.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView text(data, static_cast<qsizetype>(size));
    UserList list = UserList::parse(text);
    const QString status = QStringLiteral("r");
    const std::vector<UserList::Entry> before = list.withStatus(status);
    for (const UserList::Entry& entry : before) {
        const std::optional<int> number = UserFolder::profileNumber(entry.file);
        check(number && *number >= 0 && *number < UserFolder::MAX_PROFILES);
        check(UserFolder::profileResource(*number) == entry.file);
        check(!entry.name.contains(UserList::dlm));
    }
    const QString name = QStringLiteral("Fuzz");
    const int lines = list.lineCount();
    const QByteArray old = list.toBytes();
    list.insert(name, QStringLiteral("users/u7.z20"), status);
    const QByteArray rewritten = list.toBytes();
    const UserList again = UserList::parse(rewritten);
    check(again.lineCount() == lines + 1);
    check(again.hasName(QStringLiteral("FUZZ")));
    check(again.withStatus(status).size() == before.size() + 1);
    // Taking the new line out again gives the old lines, byte for byte and in order.
    const QByteArray added = "Fuzz?users/u7.z20?r\n";
    bool oldLinesKept = false;
    for (qsizetype at = rewritten.indexOf(added); at >= 0 && !oldLinesKept; at = rewritten.indexOf(added, at + 1)) {
        if (at == 0 || rewritten[at - 1] == '\n')
            oldLinesKept = QByteArray(rewritten).remove(at, added.size()) == old;
    }
    check(oldLinesKept);
    return 0;
}
