// Strumvalen Guitar - one student's profile as the store holds it in memory.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <vector>

/// One student's profile: the fields of a profile file in file order. Every length the file carries is the
/// length of the text or array itself; the five record arrays run in parallel, one entry per quiz record.
struct Profile {
    /// The largest profile the store reads or writes. A file beyond any of them is damaged or hostile;
    /// refusing to write past them means every profile the program writes can be read back.
    static constexpr int MAX_NAME_LENGTH = 100;   // UTF-16 code units
    static constexpr int MAX_TEXT_LENGTH = 256;   // each e-mail text, in UTF-16 code units
    static constexpr int MAX_PASSWORD_FORM = 256; // bytes
    static constexpr int MAX_PREFS = 64;
    static constexpr int MAX_RECORDS = 1000;

    static constexpr int32_t NEW_FILE_VERSION = 50;

    int32_t zvers = NEW_FILE_VERSION;
    QString zuname;
    qint64 ztime0 = 0; // ms since 1970-01-01 UTC
    qint64 zlog = 0;   // ms logged on, all sessions
    QByteArray zpass;  // the password form (`zpl` bytes); empty when the student has no password
    QString zemail;
    QString zdom;
    QString ziemail;
    QString zserver;
    std::vector<int32_t> zprefVal;
    std::vector<int16_t> zscoreNum;
    std::vector<int16_t> zkeyMask;
    std::vector<int32_t> ztimesPassed;
    std::vector<int32_t> zgoodEver;
    std::vector<int32_t> zbadEver;

    /// A new student's profile: version 50, the default preferences and no quiz records.
    static Profile fresh(const QString& name, qint64 created);

    int recordCount() const { return static_cast<int>(zscoreNum.size()); }

    /// The five record arrays have one length.
    bool recordsInStep() const;

    void appendRecord(int16_t id, int16_t keyMask, int32_t timesPassed, int32_t goodEver, int32_t badEver);

    /// Appends an empty record for every quiz the program knows that has none yet, in block order, so no
    /// pass of a quiz is ever dropped for want of a record. Records of quizzes it does not know stay.
    void addKnownRecords();

    /// Gives a short preference list the missing values as 0, so every known index can be read.
    void padPrefs();

    /// Within every maximum above, with the record arrays in step: such a profile can be written and read back.
    bool withinLimits() const;

    bool operator==(const Profile&) const = default;
};
