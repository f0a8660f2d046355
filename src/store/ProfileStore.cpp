/*
 * Keeps one student's profile in memory and carries it, the user list and new profile files to and
 * from the folder on disk. Profile files are made into bytes by the profile format and list lines
 * by the user list, and both are written by replacing a whole file. Methods that change the list
 * or pick a free number hold the folder's lock from their first look at the disk to their last
 * write; rewriting a profile under a known file name takes no lock. The update methods edit a copy
 * of the held profile and hand it to commit, which adopts it only after the write.
 */
#include "store/ProfileStore.h"

#include "store/ProfileFormat.h"

#include <QDateTime>
#include <QLockFile>

#include <algorithm>

// An empty clock is swapped for the system's here, because calling an empty std::function throws
// and the store's methods call it unchecked.
ProfileStore::ProfileStore(UserFolder::FileBase fileBase, Now clock, PasswordCost passwordCost)
    : folder(std::move(fileBase)), now(clock ? std::move(clock) : Now(&QDateTime::currentMSecsSinceEpoch)),
      cost(passwordCost) {}

// A missing list means no names yet, so the name is free. A list that exists but cannot be read
// counts as taken, so a possible duplicate is not let through.
bool ProfileStore::nameNotTaken(const QString& name) const {
    const UserFolder::Contents list = folder.read(UserFolder::LIST_RESOURCE, UserList::MAX_FILE_SIZE);
    switch (list.status) {
    case UserFolder::Contents::Status::Missing:
        return true;
    case UserFolder::Contents::Status::Read:
        return !UserList::parse(list.bytes).hasName(name);
    case UserFolder::Contents::Status::Failed:
        break;
    }
    return false;
}

// Fills two lists in step: the name at index i belongs to the file at index i. The files are
// cleared before reading, so a failed call does not leave those of an earlier one behind.
std::optional<QStringList> ProfileStore::getUserNames(const QString& status) {
    files.clear();
    const UserFolder::Contents list = folder.read(UserFolder::LIST_RESOURCE, UserList::MAX_FILE_SIZE);
    if (list.status != UserFolder::Contents::Status::Read)
        return std::nullopt;
    QStringList names;
    for (UserList::Entry& entry : UserList::parse(list.bytes).withStatus(status)) {
        names.append(std::move(entry.name));
        files.append(std::move(entry.file));
    }
    return names;
}

bool ProfileStore::addNameToAllNam(const QString& name, const QString& file, const QString& status) {
    if (!UserList::canHold(name, file, status))
        return false;
    const std::unique_ptr<QLockFile> lock = folder.lock();
    return lock && addLine(name, file, status);
}

// Reads, changes and rewrites the list, so the lock must span the whole call or a line added by
// another copy in between would be lost. A missing list parses as an empty one and is thereby
// created; an unreadable one stops the call, since writing then would replace all other students'
// lines with this one.
bool ProfileStore::addLine(const QString& name, const QString& file, const QString& status) {
    const UserFolder::Contents old = folder.read(UserFolder::LIST_RESOURCE, UserList::MAX_FILE_SIZE);
    if (old.status == UserFolder::Contents::Status::Failed) {
        folder.setFailure(QStringLiteral("the user list could not be read"));
        return false;
    }
    UserList list = UserList::parse(old.bytes);
    list.insert(name, file, status);
    const QByteArray text = list.toBytes();
    // A list over the limit would be refused by the next read, so it is not written at all.
    return text.size() <= UserList::MAX_FILE_SIZE && folder.replace(UserFolder::LIST_RESOURCE, text);
}

bool ProfileStore::removeUser(const QString& name, const QString& file) {
    // Only a profile's resource name gets past this, so the deletion below cannot hit the user
    // list itself.
    if (!UserFolder::profileNumber(file))
        return false;
    const std::unique_ptr<QLockFile> lock = folder.lock();
    if (!lock)
        return false;
    bool listed = true;
    const UserFolder::Contents old = folder.read(UserFolder::LIST_RESOURCE, UserList::MAX_FILE_SIZE);
    if (old.status != UserFolder::Contents::Status::Failed) {
        UserList list = UserList::parse(old.bytes);
        if (list.remove(name, file))
            listed = folder.replace(UserFolder::LIST_RESOURCE, list.toBytes());
    }
    // The file is deleted first in this expression, so it goes even when rewriting the list
    // failed; the result is then still false.
    return folder.remove(file) && listed;
}

std::optional<QString> ProfileStore::genUserFile(const QString& name) {
    return allocate(name, QByteArray());
}

std::optional<QString> ProfileStore::genUserFile(const QString& name, const QString& password) {
    // The slow hash is made before the folder is locked, so other copies of the program do not wait for it.
    const std::optional<QByteArray> form = PasswordForm::make(password, cost);
    if (!form)
        return std::nullopt;
    return allocate(name, *form);
}

// The lock is held from choosing the number until its file exists. Without that, two copies could
// both find the same number free and the second would overwrite the first's student.
std::optional<QString> ProfileStore::allocate(const QString& name, const QByteArray& passwordForm) {
    const std::unique_ptr<QLockFile> lock = folder.lock();
    if (!lock)
        return std::nullopt;
    const std::optional<QString> file = freeProfileFile({});
    if (!file)
        return std::nullopt;
    return writeNew(*file, name, passwordForm) ? file : std::nullopt;
}

// Tries the numbers upwards and fills gaps: with u0 and u2 on disk and u1 in `alsoTaken`, the
// result is u3. The answer holds only as long as the caller keeps others from creating files.
std::optional<QString> ProfileStore::freeProfileFile(const QStringList& alsoTaken) const {
    for (int number = 0; number < UserFolder::MAX_PROFILES; ++number) {
        const QString file = UserFolder::profileResource(number);
        if (!folder.exists(file) && !alsoTaken.contains(file))
            return file;
    }
    return std::nullopt;
}

bool ProfileStore::holdNew(const QString& name, const QString& password) {
    std::optional<QByteArray> form = PasswordForm::make(password, cost);
    if (!form)
        return false;
    profile = Profile::fresh(name, now());
    profile.zpass = std::move(*form);
    held = true;
    return true;
}

// The profile is written before the list line, so the list does not name a file that is not there
// yet. If the line then fails, the new file is deleted again.
std::optional<QString> ProfileStore::registerHeld(const QString& name, const QString& preferredFile) {
    if (!held || !UserList::canHold(name, preferredFile, QStringLiteral("r")))
        return std::nullopt;
    const std::unique_ptr<QLockFile> lock = folder.lock();
    if (!lock)
        return std::nullopt;
    // Another copy of the program may have given the number to a student of its own meanwhile.
    std::optional<QString> file =
        UserFolder::profileNumber(preferredFile) && !folder.exists(preferredFile) ? preferredFile : freeProfileFile({});
    if (!file || !writeProfile(*file, profile))
        return std::nullopt;
    // Calls addLine directly, because addNameToAllNam would try to take the lock this method
    // already holds.
    if (!addLine(name, *file, QStringLiteral("r"))) {
        folder.remove(*file); // leaves the reason the line failed as the folder's last failure
        return std::nullopt;
    }
    return file;
}

bool ProfileStore::createUserFile(const QString& file, const QString& name) {
    return writeNew(file, name, QByteArray());
}

bool ProfileStore::createUserFile(const QString& file, const QString& name, const QString& password) {
    const std::optional<QByteArray> form = PasswordForm::make(password, cost);
    return form && writeNew(file, name, *form);
}

bool ProfileStore::writeNew(const QString& file, const QString& name, const QByteArray& passwordForm) {
    const std::optional<int> number = UserFolder::profileNumber(file);
    if (!number)
        return false;
    Profile fresh = Profile::fresh(name, now());
    fresh.zpass = passwordForm;
    const std::optional<QByteArray> bytes = ProfileFormat::write(fresh, ProfileFormat::Ending::ExtraZero);
    // The path is rebuilt from the parsed number, not taken from the caller's text.
    return bytes && folder.replace(UserFolder::profileResource(*number), *bytes);
}

bool ProfileStore::readReg(const QString& file) {
    const std::optional<int> number = UserFolder::profileNumber(file);
    if (!number)
        return false;
    const UserFolder::Contents contents =
        folder.read(UserFolder::profileResource(*number), ProfileFormat::MAX_FILE_SIZE);
    if (contents.status != UserFolder::Contents::Status::Read)
        return false;
    // Decoded into a local first; the held profile is replaced only after the last check has
    // passed.
    std::optional<Profile> read = ProfileFormat::read(contents.bytes);
    if (!read)
        return false;
    profile = std::move(*read);
    held = true;
    return true;
}

bool ProfileStore::writeReg(const QString& file) const {
    return held && writeProfile(file, profile);
}

// Takes the profile as a parameter so that commit can write a changed copy while the held one is
// still the old one.
bool ProfileStore::writeProfile(const QString& file, const Profile& candidate) const {
    const std::optional<int> number = UserFolder::profileNumber(file);
    if (!number)
        return false;
    const std::optional<QByteArray> bytes = ProfileFormat::write(candidate, ProfileFormat::Ending::AfterRecords);
    return bytes && folder.replace(UserFolder::profileResource(*number), *bytes);
}

bool ProfileStore::passwordMatches(const QString& text) const {
    return PasswordForm::matches(profile.zpass, text);
}

bool ProfileStore::setCachedPwd(const QString& password) {
    std::optional<QByteArray> form = PasswordForm::make(password, cost);
    if (!form)
        return false;
    profile.zpass = std::move(*form);
    return true;
}

void ProfileStore::setCachedNScores(int count) {
    // Clamping comes before the cast, since a negative count would turn into a huge size. The five
    // arrays describe the same records by index and must stay equally long: going from 3 to 5 adds
    // two zero entries to each, going from 5 to 3 drops the last two.
    const auto size = static_cast<size_t>(std::clamp(count, 0, Profile::MAX_RECORDS));
    profile.zscoreNum.resize(size, 0);
    profile.zkeyMask.resize(size, 0);
    profile.ztimesPassed.resize(size, 0);
    profile.zgoodEver.resize(size, 0);
    profile.zbadEver.resize(size, 0);
}

bool ProfileStore::updatePwd(const QString& file, const QString& password) {
    const std::optional<QByteArray> form = PasswordForm::make(password, cost);
    if (!form)
        return false;
    Profile changed = profile;
    changed.zpass = *form;
    return commit(file, std::move(changed));
}

bool ProfileStore::updateEmail(const QString& file, const QString& email, const QString& domain,
                               const QString& instructorEmail, const QString& server) {
    Profile changed = profile;
    changed.zemail = email;
    changed.zdom = domain;
    changed.ziemail = instructorEmail;
    changed.zserver = server;
    return commit(file, std::move(changed));
}

bool ProfileStore::updatePrefs(const QString& file, std::span<const int32_t> values) {
    Profile changed = profile;
    // The values go into the copy, so a span over the held preferences themselves stays valid
    // while it is read.
    changed.zprefVal.assign(values.begin(), values.end());
    changed.padPrefs();
    return commit(file, std::move(changed));
}

bool ProfileStore::updateLogScores(const QString& file, qint64 loggedMs, std::span<const int16_t> ids,
                                   std::span<const int16_t> masks, std::span<const int32_t> passes,
                                   std::span<const int32_t> right, std::span<const int32_t> wrong) {
    // The ids set the record count: 4 ids with 3 masks are refused before anything is copied,
    // while five empty spans pass and leave the profile without records.
    const size_t count = ids.size();
    if (masks.size() != count || passes.size() != count || right.size() != count || wrong.size() != count)
        return false;
    Profile changed = profile;
    changed.zlog = loggedMs;
    changed.zscoreNum.assign(ids.begin(), ids.end());
    changed.zkeyMask.assign(masks.begin(), masks.end());
    changed.ztimesPassed.assign(passes.begin(), passes.end());
    changed.zgoodEver.assign(right.begin(), right.end());
    changed.zbadEver.assign(wrong.begin(), wrong.end());
    return commit(file, std::move(changed));
}

// Without a held profile this refuses, so an update cannot write an empty profile over a student's
// file. The move comes after the write, which is what keeps the old profile on failure.
bool ProfileStore::commit(const QString& file, Profile changed) {
    if (!held || !writeProfile(file, changed))
        return false;
    profile = std::move(changed);
    return true;
}
