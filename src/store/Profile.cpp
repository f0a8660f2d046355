/*
 * Builds, completes and checks a profile in memory. A quiz record is one index across five arrays,
 * so appendRecord grows all five together and recordsInStep measures the other four against
 * `zscoreNum`. padPrefs and addKnownRecords only ever add, and what they add counts towards the
 * maximums, so withinLimits has to be asked after them.
 */
#include "store/Profile.h"

#include "catalogue/QuizCatalogue.h"
#include "store/ProfileStore.h"

#include <algorithm>

Profile Profile::fresh(const QString& name, qint64 created) {
    Profile profile;
    profile.zuname = name;
    profile.ztime0 = created;
    profile.zprefVal.assign(ProfileStore::prefDefaults.begin(), ProfileStore::prefDefaults.end());
    return profile;
}

bool Profile::recordsInStep() const {
    const size_t n = zscoreNum.size();
    return zkeyMask.size() == n && ztimesPassed.size() == n && zgoodEver.size() == n && zbadEver.size() == n;
}

void Profile::appendRecord(int16_t id, int16_t keyMask, int32_t timesPassed, int32_t goodEver, int32_t badEver) {
    zscoreNum.push_back(id);
    zkeyMask.push_back(keyMask);
    ztimesPassed.push_back(timesPassed);
    zgoodEver.push_back(goodEver);
    zbadEver.push_back(badEver);
}

void Profile::addKnownRecords() {
    for (int quiz : QuizCatalogue::quizNumbers) {
        const auto id = static_cast<int16_t>(quiz);
        // Looked up by number, not by position, so existing records keep their places and a second
        // call adds nothing.
        if (std::find(zscoreNum.begin(), zscoreNum.end(), id) == zscoreNum.end())
            appendRecord(id, 0, 0, 0, 0);
    }
}

void Profile::padPrefs() {
    if (zprefVal.size() < static_cast<size_t>(ProfileStore::PREF_NUM_PREFS))
        zprefVal.resize(ProfileStore::PREF_NUM_PREFS, 0);
}

bool Profile::withinLimits() const {
    // recordCount looks at `zscoreNum` alone, so its limit covers the other four arrays only
    // together with recordsInStep.
    return zuname.size() <= MAX_NAME_LENGTH && zpass.size() <= MAX_PASSWORD_FORM && zemail.size() <= MAX_TEXT_LENGTH &&
           zdom.size() <= MAX_TEXT_LENGTH && ziemail.size() <= MAX_TEXT_LENGTH && zserver.size() <= MAX_TEXT_LENGTH &&
           zprefVal.size() <= static_cast<size_t>(MAX_PREFS) && recordsInStep() && recordCount() <= MAX_RECORDS;
}
