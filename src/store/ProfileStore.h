// Strumvalen Guitar - the students' profile store.
#pragma once

#include "store/PasswordForm.h"
#include "store/Profile.h"
#include "store/UserFolder.h"
#include "store/UserList.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

/// Keeps the students' profiles on disk in "users/" and holds one student's profile in memory.
///
/// The store never leaves a file half written and never takes a profile half read: a profile is read
/// aside and replaces the held one only when the whole file read cleanly, and every file is replaced
/// whole. Operations that can fail say so by their result; none throws.
class ProfileStore {
public:
    /// Indices into the preference values.
    static constexpr int PREF_SAVE_WINDOW = 0; // 1 = remember window places between runs
    static constexpr int PREF_SM_X = 1;        // staff window
    static constexpr int PREF_SM_Y = 2;
    static constexpr int PREF_INST_X = 3; // fretboard window
    static constexpr int PREF_INST_Y = 4;
    static constexpr int PREF_INST_SIZE = 5; // fretboard width
    static constexpr int PREF_MODE_X = 6;    // mode window
    static constexpr int PREF_MODE_Y = 7;
    static constexpr int PREF_MODE_MORELESS = 8; // 1 = the mode window shows its larger form
    static constexpr int PREF_KSPF_X = 9;        // key-signature picker; always written as 0
    static constexpr int PREF_KSPF_Y = 10;
    static constexpr int PREF_HAND = 11;           // 1 = right-handed, 0 = left-handed
    static constexpr int PREF_SOUND = 12;          // 1 = on, 0 = off
    static constexpr int PREF_USE_OCTAVE_NUM = 13; // 1 = note names carry octave numbers
    static constexpr int PREF_NUM_PREFS = 21;      // 14..20 are reserved

    /// A new student's preferences: right-handed, sound on, octave numbers shown, the rest 0.
    static constexpr std::array<int32_t, PREF_NUM_PREFS> prefDefaults{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                      1, 1, 1, 0, 0, 0, 0, 0, 0, 0};

    /// The user list's field delimiter.
    static constexpr QChar dlm = UserList::dlm;

    /// Milliseconds since the epoch.
    using Now = std::function<qint64()>;

    /// A store on the folder `fileBase` resolves "users/..." in, with the clock new profiles are dated by
    /// (the system's when empty) and the cost of new password forms.
    explicit ProfileStore(UserFolder::FileBase fileBase, Now now = {}, PasswordCost cost = PasswordCost::Interactive);

    /// True when no line of the user list has `name` (letter case ignored); false also when the list
    /// cannot be read.
    bool nameNotTaken(const QString& name) const;

    /// The names on the user list with status `status`, in list order (their files go to `getUserFiles`);
    /// nothing when there is no list or it cannot be read.
    std::optional<QStringList> getUserNames(const QString& status);
    const QStringList& getUserFiles() const { return files; }

    /// Adds the line for a student in its sorted place, creating the list if need be. False when the
    /// line could not be written (or could not be read back as given); the list is then unchanged.
    bool addNameToAllNam(const QString& name, const QString& file, const QString& status);

    /// Writes a new profile for `name` under the lowest free number and gives its resource name; with a
    /// `password`, its form goes into that same first write. Nothing when all numbers are taken or the
    /// write failed.
    std::optional<QString> genUserFile(const QString& name);
    std::optional<QString> genUserFile(const QString& name, const QString& password);

    /// The lowest profile file that is neither on disk nor in `alsoTaken`; nothing when every number is used.
    std::optional<QString> freeProfileFile(const QStringList& alsoTaken) const;

    /// Holds a new student's fresh profile (with the form of `password`, none when empty) without writing
    /// anything: for a student who works on while his profile cannot be written. False when the password's
    /// form could not be made; the store then keeps what it held.
    bool holdNew(const QString& name, const QString& password);

    /// Writes the held profile of a student not yet on the user list, under `preferredFile` unless that is taken
    /// by now, and adds his line. The file he got, or nothing when either write failed (then nothing of him
    /// is left on disk).
    std::optional<QString> registerHeld(const QString& name, const QString& preferredFile);

    /// Why the last write of the store failed, in words a student can read.
    const QString& lastFailure() const { return folder.lastFailure(); }

    /// Takes a student just created back out: his line leaves the user list and his profile file goes, so a
    /// registration that failed halfway leaves nothing behind. False when either could not be done.
    bool removeUser(const QString& name, const QString& file);

    /// Writes a new profile with the default contents (and, in the second form, `password`) to `file`.
    bool createUserFile(const QString& file, const QString& name);
    bool createUserFile(const QString& file, const QString& name, const QString& password);

    /// Reads the profile in `file` into the store. On any failure the store keeps what it held.
    bool readReg(const QString& file);

    /// Writes the held profile to `file`. False when nothing is held or the write failed.
    bool writeReg(const QString& file) const;

    /// Whether a profile has been read into the store.
    bool hasProfile() const { return held; }
    const Profile& cachedProfile() const { return profile; }

    qint64 getCachedLog() const { return profile.zlog; }
    void setCachedLog(qint64 ms) { profile.zlog = ms; }

    bool hasPassword() const { return !profile.zpass.isEmpty(); }
    bool passwordMatches(const QString& text) const;

    /// Replaces the held password form (the empty text: no password) without writing. False, with the
    /// old form kept, when the form could not be made.
    bool setCachedPwd(const QString& password);

    const QString& getCachedEmail() const { return profile.zemail; }
    const QString& getCachedDom() const { return profile.zdom; }
    const QString& getCachedIEmail() const { return profile.ziemail; }
    const QString& getCachedServer() const { return profile.zserver; }

    /// The held arrays themselves, for callers that change them in place before `writeReg`.
    std::vector<int32_t>& getCachedPrefs() { return profile.zprefVal; }
    std::vector<int16_t>& getCachedScoreNum() { return profile.zscoreNum; }
    std::vector<int16_t>& getCachedKeyMask() { return profile.zkeyMask; }
    std::vector<int32_t>& getCachedTimesPassed() { return profile.ztimesPassed; }
    std::vector<int32_t>& getCachedGoodEver() { return profile.zgoodEver; }
    std::vector<int32_t>& getCachedBadEver() { return profile.zbadEver; }

    /// Sets the number of quiz records (0..1000): new records are empty, surplus ones go.
    void setCachedNScores(int count);

    /// Each update changes its part of the held profile and writes it to `file`. It returns whether the
    /// write held; when it did not, the held profile is as it was before the call.
    bool updatePwd(const QString& file, const QString& password);
    bool updateEmail(const QString& file, const QString& email, const QString& domain, const QString& instructorEmail,
                     const QString& server);
    bool updatePrefs(const QString& file, std::span<const int32_t> values);
    bool updateLogScores(const QString& file, qint64 loggedMs, std::span<const int16_t> ids,
                         std::span<const int16_t> masks, std::span<const int32_t> passes,
                         std::span<const int32_t> right, std::span<const int32_t> wrong);

private:
    bool writeNew(const QString& file, const QString& name, const QByteArray& passwordForm);
    std::optional<QString> allocate(const QString& name, const QByteArray& passwordForm);
    /// Adds a line to the user list; the caller holds the folder's lock.
    bool addLine(const QString& name, const QString& file, const QString& status);
    bool writeProfile(const QString& file, const Profile& candidate) const;

    /// Writes `changed` to `file` and holds it only if the write held.
    bool commit(const QString& file, Profile changed);

    UserFolder folder;
    Now now;
    PasswordCost cost;
    Profile profile;
    bool held = false;
    QStringList files;
};
