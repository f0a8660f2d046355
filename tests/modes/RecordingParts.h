// Strumvalen Guitar tests - stand-ins for the controller's parts that write down what is asked of them.
#pragma once

#include "app/StrumvalenParts.h"
#include "instruments/fretboard/ControlledFretboard.h"
#include "instruments/staff/ControlledStaff.h"
#include "modes/Mode.h"
#include "modes/ModeHost.h"

#include <QStringList>
#include <QWidget>

/// Every call reaching a stand-in appends one line, e.g. "Learn Notes: reinit".
struct CallLog {
    QStringList calls;
    void add(const QString& call) { calls << call; }
};

// A mode without behaviour: its input handlers ignore the zone and the note, so a line tells that
// an event arrived but not where.
class RecordingMode : public Mode {
public:
    RecordingMode(ModeHost& control, const QString& label, CallLog& callLog)
        : Mode(control, label, nullptr, nullptr, nullptr, nullptr), log(callLog) {
        // setVisible uses this window without a null check, so it has to exist once the mode is
        // constructed.
        modeWindow = new QWidget;
        modeWindow->resize(640, 130);
    }

    void processDown(NoteZone*, NoteOcc*, PressCode pressCode) override {
        // The press is written as its enum number, so renumbering PressCode changes the lines that
        // tests expect.
        note(QStringLiteral("down %1").arg(static_cast<int>(pressCode)));
    }
    void processDrag(NoteZone*, NoteOcc*) override { note(QStringLiteral("drag")); }
    void processUp(NoteZone*, NoteOcc*) override { note(QStringLiteral("up")); }
    void processMove(NoteZone*, NoteOcc*) override { note(QStringLiteral("move")); }
    void processEnter(NoteZone*, NoteOcc*) override { note(QStringLiteral("enter")); }
    void processExit(NoteZone*, NoteOcc*) override { note(QStringLiteral("exit")); }
    void processScaleChange(NoteZone*, Scale*) override { note(QStringLiteral("scale")); }
    void processInputTypeChange(NoteZone*, InputType type) override {
        note(QStringLiteral("input %1").arg(indexOf(type)));
    }
    void clear() override { note(QStringLiteral("clear")); }
    void reinit() override { note(QStringLiteral("reinit")); }
    void setVisible(bool visible) override {
        modeWindow->setVisible(visible);
        note(visible ? QStringLiteral("show") : QStringLiteral("hide"));
    }
    void endRunUnrecorded(bool showing) override {
        note(showing ? QStringLiteral("end run, fresh question") : QStringLiteral("end run"));
    }
    void userMenuOptionsEnable(bool loggedOn) override {
        note(QStringLiteral("user menus %1").arg(loggedOn ? QStringLiteral("on") : QStringLiteral("off")));
    }
    bool checkModeAction(const QString& command) override {
        note(QStringLiteral("action ") + command);
        return true;
    }

private:
    // The label comes first because several modes can write to one log; without it their "reinit"
    // lines would look alike.
    void note(const QString& what) { log.add(labelText + QStringLiteral(": ") + what); }
    CallLog& log;
};

class RecordingFretboard : public ControlledFretboard {
public:
    explicit RecordingFretboard(CallLog& callLog) : log(callLog) { frame.resize(1000, 230); }
    QWidget* getFrame() override { return &frame; }
    void prefHand(int hand) override { log.add(QStringLiteral("fretboard: hand %1").arg(hand)); }
    void prefSound(int sound) override { log.add(QStringLiteral("fretboard: sound %1").arg(sound)); }
    // Asking for the width writes no line. prefSize only logs and leaves the frame alone, so this
    // is still 1000 after prefSize(800) unless something else resizes the frame.
    int getAxeWidth() override { return frame.width(); }
    void prefSize(int width) override { log.add(QStringLiteral("fretboard: size %1").arg(width)); }
    QWidget frame;

private:
    CallLog& log;
};

class RecordingStaff : public ControlledStaff {
public:
    explicit RecordingStaff(CallLog& callLog) : log(callLog) { frame.resize(640, 210); }
    QWidget* getFrame() override { return &frame; }
    void showKeySigPicker() override {
        log.add(QStringLiteral("staff: show picker"));
        pickerShowing = true;
    }
    bool hideKeySigPicker() override {
        log.add(QStringLiteral("staff: hide picker"));
        // Returns whether the picker was showing and marks it hidden in one step: after one show,
        // the first hide gives true and a second gives false, though both are logged.
        return std::exchange(pickerShowing, false);
    }
    QWidget frame;
    bool pickerShowing = false;

private:
    CallLog& log;
};

/// Parts for a screen of any size; it can also leave out an instrument to show that nothing fails then.
class RecordingParts : public StrumvalenParts {
public:
    RecordingParts(CallLog& callLog, QSize screenSize) : log(callLog), screen(screenSize) {}

    QSize screenSize() override { return screen; }
    std::unique_ptr<ControlledFretboard> makeFretboard(StrumvalenMain&, int width, int height, Hand handed) override {
        // Logged before the choice below, so a request answered with null still leaves its line.
        log.add(QStringLiteral("make fretboard %1x%2 hand %3").arg(width).arg(height).arg(static_cast<int>(handed)));
        return withFretboard ? std::make_unique<RecordingFretboard>(log) : nullptr;
    }
    std::unique_ptr<ControlledStaff> makeStaff(StrumvalenMain&) override {
        log.add(QStringLiteral("make staff"));
        return withStaff ? std::make_unique<RecordingStaff>(log) : nullptr;
    }
    std::unique_ptr<Mode> makeMode(StrumvalenMain& control, QuizCatalogue::ModeId id) override {
        // The catalogue's menu label is written here and also handed to the mode, which ties this
        // line to the mode's own later ones.
        const QString label(QuizCatalogue::menuLabel(id));
        log.add(QStringLiteral("make mode %1").arg(label));
        return std::make_unique<RecordingMode>(control, label, log);
    }

    // Read at each make call, so a test has to set it to false before the fretboard is asked for.
    bool withFretboard = true;
    bool withStaff = true;

private:
    CallLog& log;
    QSize screen;
};
