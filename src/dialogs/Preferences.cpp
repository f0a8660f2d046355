/*
 * Shows four stored preferences as pairs of radio buttons and, on OK, turns the chosen buttons
 * back into stored values. One table drives both directions: row r owns buttons 2r and 2r + 1 and
 * names the entry of the preference list it reads and writes. OK tries the write, applies the
 * values whether or not it held, closes the dialog and only then reports a failure.
 */
#include "dialogs/Preferences.h"

#include "dialogs/AttentionDialog.h"
#include "dialogs/CentredDialog.h"
#include "dialogs/DialogHost.h"
#include "modes/Mode.h"
#include "session/StudentSession.h"
#include "store/ProfileStore.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

/// One row: its label with its bounds, its two choices with theirs, and the preference it sets.
struct Row {
    const char* label;
    QRect labelBounds;
    const char* first;
    QRect firstBounds;
    const char* second;
    QRect secondBounds;
    // Index into the profile's preference list; the entry is 1 for the first choice and 0 for the
    // second, so "Right" is stored as 1.
    int pref;
};

// The choices of a row share one height, so their texts line up with each other and with the row's label.
const std::array<Row, 4> ROWS{{
    {"Remember Window Locations",
     {37, 19, 205, 26},
     "Yes",
     {254, 19, 50, 27},
     "No",
     {322, 19, 49, 27},
     ProfileStore::PREF_SAVE_WINDOW},
    {"Hand Preference",
     {116, 49, 124, 25},
     "Right",
     {254, 49, 68, 24},
     "Left",
     {322, 49, 59, 24},
     ProfileStore::PREF_HAND},
    {"Sound", {180, 79, 58, 23}, "On", {254, 79, 46, 24}, "Off", {322, 79, 52, 24}, ProfileStore::PREF_SOUND},
    {"Show Octave in Note Names",
     {37, 109, 205, 26},
     "Yes",
     {254, 109, 50, 27},
     "No",
     {322, 109, 49, 27},
     ProfileStore::PREF_USE_OCTAVE_NUM},
}};

} // namespace

Preferences::Preferences(StudentSession& studentSession, DialogHost& dialogHost, Mode& mode, QString file)
    : QDialog(mode.modeWindow), session(studentSession), host(dialogHost), parent(mode), currUserFile(std::move(file)) {
    setModal(true);
    setWindowTitle(QStringLiteral("Startup Preferences"));
    const std::vector<int32_t>& stored = session.store().getCachedPrefs();
    for (size_t r = 0; r < ROWS.size(); ++r) {
        const Row& row = ROWS[r];
        auto* label = new QLabel(QString::fromLatin1(row.label), this);
        label->setGeometry(row.labelBounds);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // All eight radio buttons share one parent, where Qt would let only one of them be
        // checked; a group for each row keeps the choices apart.
        auto* group = new QButtonGroup(this);
        // References into the array, so the assignments below fill it: row 2, Sound, gets buttons
        // 4 and 5.
        QRadioButton*& first = buttons[r * 2];
        QRadioButton*& second = buttons[r * 2 + 1];
        first = new QRadioButton(QString::fromLatin1(row.first), this);
        second = new QRadioButton(QString::fromLatin1(row.second), this);
        first->setGeometry(row.firstBounds);
        second->setGeometry(row.secondBounds);
        group->addButton(first);
        group->addButton(second);
        // Only a stored 1 means the first choice; anything else, however it got there, means the second.
        const bool on = static_cast<size_t>(row.pref) < stored.size() && stored[static_cast<size_t>(row.pref)] == 1;
        (on ? first : second)->setChecked(true);
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    ok->setGeometry(160, 155, 100, 25);
    cancel->setGeometry(160, 185, 100, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &Preferences::alterSetup);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The bounds are absolute: the lowest button ends at 185 + 25 = 210, so 220 leaves 10 pixels
    // below it.
    setFixedSize(404, 220);
    CentredDialog::centre(this);
}

QString Preferences::unsavedMessage(const QString& reason) {
    return QStringLiteral("Unable to write user registration file. The preferences could not be saved (%1); they "
                          "apply now and are saved as soon as the disk can be written.")
        .arg(reason);
}

void Preferences::alterSetup() {
    ProfileStore& en = session.store();
    // A copy, so entries without a row keep their values and the loop below does not change the
    // held list.
    std::vector<int32_t> values = en.getCachedPrefs();
    // Pads a short list with 0 so the loop can index it; a longer one is cut to PREF_NUM_PREFS.
    values.resize(ProfileStore::PREF_NUM_PREFS, 0);
    for (size_t r = 0; r < ROWS.size(); ++r)
        values[static_cast<size_t>(ROWS[r].pref)] = buttons[r * 2]->isChecked() ? 1 : 0;
    const bool stored = en.updatePrefs(currUserFile, values);
    if (!stored) {
        // They take effect all the same, and the held profile carries them to the next save that holds.
        en.getCachedPrefs() = values;
    }
    host.applyPreferences(values[ProfileStore::PREF_HAND], values[ProfileStore::PREF_SOUND],
                          values[ProfileStore::PREF_USE_OCTAVE_NUM] == 1);
    accept();
    // The message blocks until its box is closed, so it comes last, after the choices have taken
    // effect and this dialog has gone.
    if (!stored)
        AttentionDialog::tell(parent.modeWindow, unsavedMessage(en.lastFailure()));
}
