/*
 * Turns a profile into the bytes of its file and back. Both directions go through the fields in
 * one fixed order with no tags between them, so a change to the order or width of a field in write
 * needs the same change in read. FieldReader shortens its view with each take, and the first field
 * that is missing or too long ends the reading with no profile. A profile read whole is then
 * filled up with missing preferences and quiz records, and checked once more against the limits
 * that write applies.
 */
#include "store/ProfileFormat.h"

#include <QtEndian>

namespace {

/// Appends big-endian fields.
class FieldWriter {
public:
    template <typename T> void put(T value) {
        // The size of T decides the width in the file, so callers cast sizes to int32_t first: a
        // count of 50 is written as the bytes 0, 0, 0, 50.
        const T big = qToBigEndian(value);
        bytes.append(reinterpret_cast<const char*>(&big), sizeof big);
    }

    void putText(const QString& text) {
        put(static_cast<int32_t>(text.size()));
        for (const QChar unit : text)
            put(unit.unicode());
    }

    QByteArray bytes;
};

/// Takes big-endian fields from the front of a byte range; every take first checks that the bytes are there.
class FieldReader {
public:
    // The view owns nothing: the bytes must outlive the reader.
    explicit FieldReader(QByteArrayView view) : rest(view) {}

    template <typename T> bool take(T& value) {
        // On a short range neither `value` nor the position changes.
        if (rest.size() < static_cast<qsizetype>(sizeof(T)))
            return false;
        value = qFromBigEndian<T>(rest.data());
        rest = rest.sliced(sizeof(T));
        return true;
    }

    /// A count, then that many UTF-16 units. A count of 0 or less is the empty text.
    bool takeText(QString& text, int maxLength) {
        int32_t length = 0;
        if (!take(length) || length > maxLength)
            return false;
        text.clear();
        if (length <= 0)
            return true;
        // Checked before the text is resized, so a false count costs no memory: a count of 3 needs
        // 6 bytes left.
        if (rest.size() < qsizetype{2} * length)
            return false;
        text.resize(length);
        for (int i = 0; i < length; ++i) {
            uint16_t unit = 0;
            // The result can be ignored, as the bytes for all units were checked above.
            take(unit);
            text[i] = QChar(unit);
        }
        return true;
    }

    bool takeBytes(QByteArray& bytes, int32_t length) {
        // Unlike a text count, a negative length is refused here. Zero gives empty bytes, the form
        // for no password.
        if (length < 0 || rest.size() < length)
            return false;
        bytes = rest.first(length).toByteArray();
        rest = rest.sliced(length);
        return true;
    }

private:
    QByteArrayView rest;
};

bool readPrefs(FieldReader& in, Profile& profile) {
    int32_t count = 0;
    if (!in.take(count) || count > Profile::MAX_PREFS)
        return false;
    // A negative count is read as an empty list; the cast alone would make it a huge size.
    profile.zprefVal.assign(static_cast<size_t>(std::max(count, 0)), 0);
    for (int32_t& value : profile.zprefVal) {
        if (!in.take(value))
            return false;
    }
    return true;
}

bool readRecords(FieldReader& in, Profile& profile) {
    int32_t count = 0;
    if (!in.take(count) || count > Profile::MAX_RECORDS)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        int16_t id = 0;
        int16_t mask = 0;
        int32_t passed = 0;
        int32_t good = 0;
        int32_t bad = 0;
        // Taken in the order written, 16 bytes a record. A record cut short is not appended, so
        // the arrays stay in step.
        if (!in.take(id) || !in.take(mask) || !in.take(passed) || !in.take(good) || !in.take(bad))
            return false;
        profile.appendRecord(id, mask, passed, good, bad);
    }
    return true;
}

} // namespace

std::optional<QByteArray> ProfileFormat::write(const Profile& profile, Ending ending) {
    // Also makes the code below sound: the sizes fit an int32_t, and one index is valid in all
    // five record arrays.
    if (!profile.withinLimits())
        return std::nullopt;
    FieldWriter out;
    out.put(profile.zvers);
    out.putText(profile.zuname);
    out.put(profile.ztime0);
    out.put(profile.zlog);
    out.put(static_cast<int32_t>(profile.zpass.size()));
    out.bytes.append(profile.zpass);
    for (const QString* text : {&profile.zemail, &profile.zdom, &profile.ziemail, &profile.zserver})
        out.putText(*text);
    out.put(static_cast<int32_t>(profile.zprefVal.size()));
    for (const int32_t value : profile.zprefVal)
        out.put(value);
    out.put(static_cast<int32_t>(profile.recordCount()));
    for (size_t i = 0; i < profile.zscoreNum.size(); ++i) {
        out.put(profile.zscoreNum[i]);
        out.put(profile.zkeyMask[i]);
        out.put(profile.ztimesPassed[i]);
        out.put(profile.zgoodEver[i]);
        out.put(profile.zbadEver[i]);
    }
    // read stops after the last record and ignores what follows, so a profile with these four
    // bytes reads the same as one without.
    if (ending == Ending::ExtraZero)
        out.put(int32_t{0});
    return out.bytes;
}

std::optional<Profile> ProfileFormat::read(QByteArrayView bytes) {
    if (bytes.size() > MAX_FILE_SIZE)
        return std::nullopt;
    FieldReader in(bytes);
    Profile profile;
    int32_t passwordLength = 0;
    // The && chain fixes the order of reading and stops at the first failure; `passwordLength`
    // must be taken and bounded before takeBytes uses it.
    const bool whole =
        in.take(profile.zvers) && in.takeText(profile.zuname, Profile::MAX_NAME_LENGTH) && in.take(profile.ztime0) &&
        in.take(profile.zlog) && in.take(passwordLength) && passwordLength <= Profile::MAX_PASSWORD_FORM &&
        in.takeBytes(profile.zpass, passwordLength) && in.takeText(profile.zemail, Profile::MAX_TEXT_LENGTH) &&
        in.takeText(profile.zdom, Profile::MAX_TEXT_LENGTH) && in.takeText(profile.ziemail, Profile::MAX_TEXT_LENGTH) &&
        in.takeText(profile.zserver, Profile::MAX_TEXT_LENGTH) && readPrefs(in, profile) && readRecords(in, profile);
    if (!whole)
        return std::nullopt;
    profile.padPrefs();
    profile.addKnownRecords();
    // A file full of records the program does not know could not be written back once the known ones
    // are added: refuse it now rather than write a profile nobody can read.
    if (!profile.withinLimits())
        return std::nullopt;
    return profile;
}
