/*
 * Supplies what the modes share: event hooks that mostly do nothing until a mode overrides them,
 * the File and Mode menus, and the quiz records. A chosen Mode entry travels as its label through
 * itemStateChanged to checkModeAction, which passes it to the host. The common File entries go to
 * actionPerformed instead, which is empty here, so a mode has to override it for them to act. The
 * menus must exist before userMenuOptionsEnable can grey their entries.
 */
#include "operationModes/Mode.h"

#include "global/CommandText.h"
#include "noteZone/NoteZone.h"
#include "noteZone/NoteZoneInstrument.h"
#include "operationModes/CommandLabels.h"
#include "operationModes/ModeHost.h"
#include "operationModes/virtualGuitarOpModes/NoteCanvas.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <algorithm>

Mode::Mode(ModeHost& modeHost, const QString& label, NoteZoneSheetMusic* sheet, NoteZoneInstrument* fretboard,
           NoteZone* intervals, NoteZone* chords)
    : host(modeHost), labelText(label), sheetMusic(sheet), instrument(fretboard), intervalZone(intervals),
      chordZone(chords) {
    // Growing past ten records is allowed but moves them, which invalidates references handed out
    // by getBlobAt.
    toVec.reserve(10);
}

Mode::~Mode() {
    // Deleting the window takes its child widgets along; a mode that made no window has null here,
    // which delete ignores.
    delete padre;
}

void Mode::processDown(NoteZone*, NoteOcc*, PressCode) {}
void Mode::processDrag(NoteZone*, NoteOcc*) {}
void Mode::processUp(NoteZone*, NoteOcc*) {}
void Mode::processMove(NoteZone*, NoteOcc*) {}
void Mode::processEnter(NoteZone*, NoteOcc*) {}
void Mode::processExit(NoteZone*, NoteOcc*) {}
void Mode::clear() {}
void Mode::reinit() {}

void Mode::endRunUnrecorded(bool) {}

void Mode::moreInfoApplied(bool shown) {
    showingMoreInfo = shown;
    // The window's height may just have changed, so the host checks that it covers no other
    // window's menus.
    host.keepModeWindowClear();
}
void Mode::processScaleChange(NoteZone*, Scale*) {}
void Mode::processInputTypeChange(NoteZone*, InputType) {}
void Mode::setRequiredSheetSize() {}
void Mode::setVisible(bool) {}

void Mode::showOctaveNumbers(bool wanted) {
    if (!padre)
        return;
    // The search goes through all nested children, but canvases made later do not get this
    // setting.
    for (NoteCanvas* names : padre->findChildren<NoteCanvas*>())
        names->setOctaveNumbersWanted(wanted);
}
void Mode::actionPerformed(const QString&) {}
void Mode::doAction(const QString&) {}
void Mode::prefMoreInfo(bool) {}
void Mode::throwUpNotes() {}
void Mode::newNotes(bool) {}

void Mode::itemStateChanged(const QString& command) {
    checkModeAction(command);
}

void Mode::createModeMenu(QMenuBar* bar) {
    createFileMenu(bar);
    createModeItems(bar);
    if (!host.isUserLoggedOn())
        userMenuOptionsEnable(false);
}

void Mode::createFileMenu(QMenuBar* bar) {
    using namespace CommandLabels;
    m_fileMenu = bar->addMenu(QStringLiteral("&File"));
    auto common = [this](QLatin1String label) {
        QAction* item = m_fileMenu->addAction(QString(label));
        QObject::connect(item, &QAction::triggered, m_fileMenu, [this, item] { actionPerformed(commandText(item)); });
        return item;
    };
    // These entries skip the label commands and ask the host directly for their dialog.
    auto userDialog = [this](QLatin1String label, UserDialogsIF::Dialog dialog) {
        QAction* item = m_fileMenu->addAction(QString(label));
        QObject::connect(item, &QAction::triggered, m_fileMenu,
                         [this, dialog] { host.openUserDialog(dialog, *this); });
        item->setEnabled(host.userDialogsAvailable());
        return item;
    };
    mmma = common(ABOUT);
    mmml = common(LUTHIER);
    m_fileMenu->addSeparator();
    menuItem1 = userDialog(NEW_USER, UserDialogsIF::Dialog::NewUser);
    m_fileMenu->addSeparator();
    menuItem6 = userDialog(LOGON, UserDialogsIF::Dialog::Logon);
    menuItem3 = userDialog(CHANGE_PASSWORD, UserDialogsIF::Dialog::ChangePassword);
    menuItem5 = userDialog(STARTUP_PREFERENCES, UserDialogsIF::Dialog::StartupPreferences);
    m_fileMenu->addSeparator();
    menuItem4 = userDialog(SETUP_EMAIL, UserDialogsIF::Dialog::SetupEmail);
    menuItem7 = userDialog(PROGRESS_REPORT, UserDialogsIF::Dialog::ProgressReport);
    m_fileMenu->addSeparator();
    mmmc = common(CLOSE);
    mmmq = common(QUIT);
    mmmq->setShortcut(QKeySequence::Quit);
}

void Mode::createModeItems(QMenuBar* bar) {
    m_modeMenu = bar->addMenu(QStringLiteral("&Mode"));
    // The identifier indexes both MODES and modeCbmi, so the label order must match the
    // identifiers. Separators after 2, 5 and 10 give groups of three, three, five and one.
    for (int id = 0; id < NUM_MODES; ++id) {
        QAction* item = m_modeMenu->addAction(QString(CommandLabels::MODES[static_cast<size_t>(id)]));
        item->setCheckable(true);
        // Only the student's choice counts as a command: check marks set by the program stay quiet.
        QObject::connect(item, &QAction::triggered, m_modeMenu, [this, item] { itemStateChanged(commandText(item)); });
        modeCbmi[static_cast<size_t>(id)] = item;
        if (id == EXPLORE_SCALES_ID || id == PERFECT_PITCH_ID || id == INTERVAL_EAR_TRAINING_ID)
            m_modeMenu->addSeparator();
    }
}

bool Mode::checkModeAction(const QString& command) {
    using namespace CommandLabels;
    if (command == ABOUT) {
        host.processFile(command);
        return true;
    }
    if (command == LUTHIER) {
        host.showLuthier();
        return true;
    }
    if (command == CLOSE || command == QUIT) {
        host.processFile(command);
        return true;
    }
    for (QLatin1String mode : MODES) {
        if (command == mode) {
            host.processModeChange(command);
            return true;
        }
    }
    return false;
}

bool Mode::checkModeShowPosition(const QString& command) {
    if (command != CommandLabels::SHOW_POSITION)
        return false;
    // The flag flips even when there is no instrument to draw on.
    showPosition = !showPosition;
    if (instrument) {
        if (showPosition)
            instrument->drawRange(position, endPosition);
        else
            instrument->eraseDisplayedRange();
    }
    return true;
}

void Mode::leaveOnly(const std::array<QAction*, NUM_MODES>& items, int index) {
    NoteZone::leaveOnly(items, index);
}

// Dialog entries need both a logged-on student and available dialogs, the three interval quizzes
// only the student. New User and Logon are left alone, since they are needed before anyone is
// logged on.
void Mode::userMenuOptionsEnable(bool loggedOn) {
    const bool on = loggedOn && host.userDialogsAvailable();
    for (QAction* item : {menuItem3, menuItem4, menuItem5, menuItem7}) {
        if (item)
            item->setEnabled(on);
    }
    for (int id : {INTERVAL_NAMES_ID, INTERVAL_NOTATION_ID, INTERVAL_FRETS_ID}) {
        if (QAction* item = modeCbmi[static_cast<size_t>(id)])
            item->setEnabled(loggedOn);
    }
}

// An empty text passes, and letters of any script count.
bool Mode::checkLetterDigit(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isLetter() || c.isDigit(); });
}

// With first 300 and count 3 the records get identifiers 300, 301 and 302; the last one must fit
// in 16 bits. Existing records, with their results, are left untouched.
void Mode::createTestBlobs(int first, int count) {
    if (!toVec.empty())
        return;
    startID = first;
    conseq = count;
    for (int i = 0; i < count; ++i)
        toVec.emplace_back(static_cast<int16_t>(first + i), int16_t{0}, 0, 0, 0);
}

void Mode::resetTestBlobs() {
    if (toVec.empty())
        return;
    // Clearing comes first because createTestBlobs returns at once while records exist.
    toVec.clear();
    createTestBlobs(startID, conseq);
}
