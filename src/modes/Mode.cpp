/*
 * Supplies what the modes share: the File and Mode menus, the handling of their commands, the
 * fret-range toggle and the link to the student session. Menu items send their label to the
 * virtual actionPerformed or itemStateChanged, and checkModeAction turns a recognised label into a
 * call on the host. The student dialogs skip that path and go straight to the host. Event and
 * life-cycle handlers are mostly empty, so a derived mode overrides just those it needs.
 */
#include "modes/Mode.h"

#include "global/CommandText.h"
#include "instruments/common/NoteZone.h"
#include "instruments/common/NoteZoneInstrument.h"
#include "modes/CommandLabels.h"
#include "modes/ModeHost.h"
#include "modes/NoteCanvas.h"
#include "session/StudentSession.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <algorithm>

Mode::Mode(ModeHost& modeHost, const QString& label, NoteZoneSheetMusic* sheet, NoteZoneInstrument* fretboard,
           NoteZone* intervals, NoteZone* chords)
    : host(modeHost), labelText(label), sheetMusic(sheet), instrument(fretboard), intervalZone(intervals),
      chordZone(chords) {}

// Deleting the window also deletes its child widgets, with their menus and actions. The derived
// part of the mode is already destroyed at this point, and a mode that never made a window deletes
// null, which does nothing.
Mode::~Mode() {
    delete modeWindow;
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
    // Set before the host is called, so that isShowingMoreInfo already gives the new answer while
    // the windows are being placed.
    showingMoreInfo = shown;
    host.keepModeWindowClear();
}
void Mode::processScaleChange(NoteZone*, Scale*) {}
void Mode::processInputTypeChange(NoteZone*, InputType) {}
void Mode::setRequiredSheetSize() {}
void Mode::setVisible(bool) {}

void Mode::showOctaveNumbers(bool wanted) {
    if (!modeWindow)
        return;
    // The search goes through all levels below the window but finds only canvases that exist now;
    // one created later needs the preference passed again.
    for (NoteCanvas* names : modeWindow->findChildren<NoteCanvas*>())
        names->setOctaveNumbersWanted(wanted);
}
void Mode::actionPerformed(const QString&) {}
void Mode::doAction(const QString&) {}
void Mode::prefMoreInfo(bool) {}
void Mode::throwUpNotes() {}
void Mode::newNotes(bool) {}

// The result is dropped, so in a mode that does not override this, a label outside the common
// commands has no effect.
void Mode::itemStateChanged(const QString& command) {
    checkModeAction(command);
}

// The menus come first because userMenuOptionsEnable works on the items they create. With a
// student logged on, the items keep the state they were created with.
void Mode::createModeMenu(QMenuBar* bar) {
    createFileMenu(bar);
    createModeItems(bar);
    if (!host.isUserLoggedOn())
        userMenuOptionsEnable(false);
}

void Mode::createFileMenu(QMenuBar* bar) {
    using namespace CommandLabels;
    m_fileMenu = bar->addMenu(QStringLiteral("&File"));
    // Sends the item's label through the virtual actionPerformed, so a derived mode must pass it
    // on to checkModeAction for the entry to work.
    auto common = [this](QLatin1String label) {
        QAction* item = m_fileMenu->addAction(QString(label));
        QObject::connect(item, &QAction::triggered, m_fileMenu, [this, item] { actionPerformed(commandText(item)); });
        return item;
    };
    // Calls the host directly with the dialog's identifier, so these labels are not among those
    // checkModeAction knows. The lambda copies `dialog` because it runs long after this function
    // has returned.
    auto userDialog = [this](QLatin1String label, ModeHost::StudentDialog dialog) {
        QAction* item = m_fileMenu->addAction(QString(label));
        QObject::connect(item, &QAction::triggered, m_fileMenu, [this, dialog] { host.openUserDialog(dialog, *this); });
        item->setEnabled(host.userDialogsAvailable());
        return item;
    };
    aboutItem = common(ABOUT);
    luthierItem = common(LUTHIER);
    m_fileMenu->addSeparator();
    newUserItem = userDialog(NEW_USER, ModeHost::StudentDialog::NewUser);
    m_fileMenu->addSeparator();
    logOnItem = userDialog(LOGON, ModeHost::StudentDialog::Logon);
    changePasswordItem = userDialog(CHANGE_PASSWORD, ModeHost::StudentDialog::ChangePassword);
    preferencesItem = userDialog(STARTUP_PREFERENCES, ModeHost::StudentDialog::StartupPreferences);
    m_fileMenu->addSeparator();
    setupEmailItem = userDialog(SETUP_EMAIL, ModeHost::StudentDialog::SetupEmail);
    progressReportItem = userDialog(PROGRESS_REPORT, ModeHost::StudentDialog::ProgressReport);
    m_fileMenu->addSeparator();
    closeItem = common(CLOSE);
    quitItem = common(QUIT);
    quitItem->setShortcut(QKeySequence::Quit);
}

void Mode::createModeItems(QMenuBar* bar) {
    m_modeMenu = bar->addMenu(QStringLiteral("&Mode"));
    for (const QuizCatalogue::Mode& mode : QuizCatalogue::modes) {
        QAction* item = m_modeMenu->addAction(QString(mode.menuLabel));
        item->setCheckable(true);
        // Only the student's choice counts as a command: check marks set by the program stay quiet.
        QObject::connect(item, &QAction::triggered, m_modeMenu, [this, item] { itemStateChanged(commandText(item)); });
        // Stored by mode id and not by menu order, so ids must be distinct and below MODE_COUNT;
        // leaveOnly and modeMenuItem rely on this.
        modeItems[static_cast<size_t>(mode.id)] = item;
        if (mode.endsMenuGroup)
            m_modeMenu->addSeparator();
    }
}

// Tells the caller whether to stop: after true the command has been carried out, and after false
// nothing has been done, so the mode can try its own labels.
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
    if (QuizCatalogue::modeLabelled(command)) {
        host.processModeChange(command);
        return true;
    }
    return false;
}

// Flips the flag even when there is no instrument to draw on. Setting the menu's check mark is
// left to the caller, and `position` and `endPosition` must already hold the chosen range.
bool Mode::checkModeShowPosition(const QString& command) {
    if (command != CommandLabels::SHOW_POSITION)
        return false;
    showPosition = !showPosition;
    if (instrument) {
        if (showPosition)
            instrument->drawRange(position, endPosition);
        else
            instrument->eraseDisplayedRange();
    }
    return true;
}

void Mode::leaveOnly(const std::array<QAction*, QuizCatalogue::MODE_COUNT>& items, int index) {
    NoteZone::leaveOnly(items, index);
}

// New User and Logon are left out, since a student who is not logged on needs them. The three
// interval modes depend on the logon alone, while the dialog entries also need the host's dialogs
// to be available. Null items are skipped, so calling this before the menus exist does no harm.
void Mode::userMenuOptionsEnable(bool loggedOn) {
    const bool on = loggedOn && host.userDialogsAvailable();
    for (QAction* item : {changePasswordItem, setupEmailItem, preferencesItem, progressReportItem}) {
        if (item)
            item->setEnabled(on);
    }
    for (int id : {QuizCatalogue::INTERVAL_NAMES, QuizCatalogue::INTERVAL_NOTATION, QuizCatalogue::INTERVAL_FRETS}) {
        if (QAction* item = modeItems[static_cast<size_t>(id)])
            item->setEnabled(loggedOn);
    }
}

bool Mode::checkLetterDigit(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isLetter() || c.isDigit(); });
}

// With a quizBase of 20 and 8 quizzes, index 3 gives 23 and index 8 gives -1. The mode is looked
// up by `labelText`, which therefore has to be its menu label in the catalogue.
int Mode::quizNumber(int index) const {
    const QuizCatalogue::Mode* mode = QuizCatalogue::modeLabelled(labelText);
    if (!mode || index < 0 || index >= mode->quizCount())
        return -1;
    return mode->quizBase + index;
}

void Mode::recordPass(int index, const KeySignature& key, int right, int wrong) {
    // Zero counts as a valid quiz number; only the -1 of quizNumber keeps a pass from being
    // recorded.
    if (const int quiz = quizNumber(index); quiz >= 0)
        host.session().recordPass(quiz, key, right, wrong);
}
