// Strumvalen Guitar tests - the smallest quiz on the engine.
#pragma once

#include "app/StrumvalenMain.h"
#include "instruments/common/NoteZoneInstrument.h"
#include "instruments/common/NoteZoneSheetMusic.h"
#include "instruments/common/RecordingDrawing.h"
#include "instruments/common/RecordingListener.h"
#include "modes/NoteQuizMode.h"
#include "modes/NoteQuizModeFrame.h"

#include <QDateTime>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

/// A quiz that writes the question on the staff and sounds it ("ask E4(64)(0)" in the log), and counts a
/// fretboard click of the question's pitch as right, anything else as wrong, by the engine's scoring rules. Its
/// options are the engine's own fields, open to the test; its victory sound is "play victory" in the log.
class ProbeQuizMode : public NoteQuizMode {
public:
    ProbeQuizMode(StrumvalenMain& control, NoteZoneSheetMusic* sheet, NoteZoneInstrument* fretboard,
                  QStringList& callLog)
        // Learn Notes' label: its passes are recorded as that mode's quizzes.
        : NoteQuizMode(control, QStringLiteral("Learn Notes"), sheet, fretboard, nullptr, nullptr), log(callLog) {
        actionTaker = this;
        auto* window = new NoteQuizModeFrame(
            *this, [](const QString&) {}, labelText, width, height, QStringLiteral("images/modes/LearnNotes.gif"),
            QStringLiteral("images/modes/MoreLess.gif"), [](const QString&) {});
        gfmf = window;
        modeWindow = window;
    }

    void throwUpNotes() override {
        sheetMusic->clearAll();
        sheetMusic->addNoteOcc(&*qNO);
        playEm();
        state = JUST_QUERIED;
        log << QStringLiteral("ask ") + occText(*qNO);
    }

    void processDown(NoteZone* zone, NoteOcc* occ, PressCode) override {
        if (!isFretboard(zone))
            return;
        if (state == NEED_CLICK) {
            restartIfComplete();
            sheetMusic->clearAll();
            queryUser();
            return;
        }
        if (state != JUST_QUERIED) {
            log << QStringLiteral("ignored");
            return;
        }
        mousyNoteOcc.mutate(*occ);
        if (occ->getAn() != qNO->getAn()) {
            scoreWrong();
            return;
        }
        gfmf->setMouseNoteOcc(*qNO);
        scoreRight();
        if (runComplete())
            complete(mousyNoteOcc);
    }

    /// Commands of the quiz window, with the wall-clock time each arrived.
    void doAction(const QString& command) override {
        commands.emplace_back(command, QDateTime::currentMSecsSinceEpoch());
        NoteQuizMode::doAction(command);
    }

    /// The options of a one-string or all-strings quiz on frets `low`..`high`.
    void choose(int onString, int low, int high, AccidentalRule rule, int accidentals = 0) {
        string = onString;
        position = low;
        endPosition = high;
        accAttack = rule;
        accToUse = accidentals;
    }

    using NoteQuizMode::accAttack;
    using NoteQuizMode::accToUse;
    using NoteQuizMode::currentTestIndex;
    using NoteQuizMode::endPosition;
    using NoteQuizMode::intervalsToUse;
    using NoteQuizMode::jump;
    using NoteQuizMode::keyToUse;
    using NoteQuizMode::position;
    using NoteQuizMode::qNO;
    using NoteQuizMode::qTonicNO;
    using NoteQuizMode::string;
    using NoteQuizMode::usingSpecificIntervals;
    using NoteQuizMode::usingTonic;
    using NoteQuizMode::wereInTestMode;

    std::vector<std::pair<QString, qint64>> commands;

protected:
    std::shared_ptr<AudioClip> getVictoryClip() override {
        return std::make_shared<RecordingClip>(QStringLiteral("victory"), log);
    }

private:
    QStringList& log;
};
