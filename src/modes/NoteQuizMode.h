// Strumvalen Guitar - the engine every quiz mode runs on.
#pragma once

#include "instruments/common/NoteOcc.h"
#include "modes/Mode.h"
#include "modes/quizRules/AccidentalRule.h"
#include "modes/quizRules/QuestionPoolOf.h"
#include "modes/quizRules/QuizRun.h"
#include "modes/quizRules/QuizState.h"
#include "theory/Interval.h"
#include "theory/Scale.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class AudioClip;
class NoteQuizModeFrame;

/// The quiz engine: builds the question pool from the fretboard places on the chosen strings and frets, written
/// in the forms the quiz asks for; has each question note (and, for two-note quizzes, a tonic) chosen and
/// presented; plays the victory sound and records a pass when a run completes; and carries out the quiz window's
/// picture-button commands. The rules themselves (pool, choice, run length, score) are `QuestionPool` and
/// `QuizRun`; this class adds the instruments, the window, the sounds and the pauses.
///
/// A concrete mode creates the quiz window, presents a question in its `throwUpNotes` (which sets `state` to
/// `JUST_QUERIED`) and judges answers itself, scoring them with `scoreRight`, `scoreWrong`, `complete` and
/// `restartIfComplete` so every quiz keeps the same rules.
class NoteQuizMode : public Mode {
public:
    static constexpr int GFM_FRAME_WIDTH = 640;
    static constexpr int GFM_FRAME_HEIGHT = 130;
    static constexpr int GFM_BUTTON_HEIGHT = 40;
    static constexpr int GFM_INTERVAL_HEIGHT = 80;

    using enum QuizState;

    // Accidental rules: which written forms of each fretboard place the pool holds (`accAttack`).
    using enum AccidentalRule;

    /// Pauses of the question cycle, in milliseconds.
    static constexpr int LESSON_NOTE_SHORT = 500; // per lesson note when the pool has more than five entries
    static constexpr int LESSON_NOTE_LONG = 1000;
    static constexpr int LESSON_END = 1500;
    static constexpr int BOTH_NOTE = 500;
    static constexpr int BOTH_TOGETHER = 750;
    static constexpr int VICTORY_WAIT = 750;
    static constexpr int VICTORY_SILENCE = 500;

    NoteQuizMode(ModeHost& host, const QString& labelText, NoteZoneSheetMusic* sheetMusic,
                 NoteZoneInstrument* instrument, NoteZone* intervalZone, NoteZone* chordZone);
    ~NoteQuizMode() override;

    /// An interval-answer button of the quiz window; only the interval modes act on it.
    virtual void doIntervalAction(const QString& label);
    /// Builds the question pool and asks the first question.
    virtual void newQuery();
    void endRunUnrecorded(bool showing) override;
    /// The pool for the raw fretboard places under the accidental rule; also sets `maxProgress`.
    virtual std::vector<NoteOcc> convertRaw(const std::vector<NoteOcc>& raw);
    /// Chooses the next question note (and tonic) and has it presented; with no workable question, shows none
    /// and returns to `NOT_INITED`.
    virtual void queryUser();
    /// Chooses the tonic at one of `intervalsToUse` from the question note.
    virtual void doSpecificIntervals();
    /// Chooses the tonic within `jump` strings of the question note.
    virtual void doTonicProcessing();
    /// True when question note and tonic both exist and lie on one string.
    virtual bool notesOnSameString();
    /// While a question is open, the fretboard's mouse marker follows the pointer.
    virtual void modifyMousy(NoteOcc* note);
    /// Silences the candidate answer, the question note and the last wrong answer.
    virtual void stopPlaying();
    /// Starts a new run: new pool, new question, progress and counts back to zero.
    virtual void freshQuery();
    /// Carries out a picture-button command of the quiz window; always true.
    virtual bool checkImageButtons(const QString& command);
    virtual void playEm();
    virtual void stopEm();
    /// Tonic, then question note, then (unless on one string) both together.
    virtual void playBoth();
    virtual void stopBoth();
    virtual void hide();

    void processDrag(NoteZone* zone, NoteOcc* occ) override;
    void processUp(NoteZone* zone, NoteOcc* occ) override;
    void processMove(NoteZone* zone, NoteOcc* occ) override;
    void processEnter(NoteZone* zone, NoteOcc* occ) override;
    void processExit(NoteZone* zone, NoteOcc* occ) override;
    void clear() override;
    void reinit() override;
    void processScaleChange(NoteZone* zone, Scale* scale) override;
    void setRequiredSheetSize() override;
    void prefMoreInfo(bool moreInfo) override;
    void doAction(const QString& command) override;

    /// Restarts the question generator from `seed`, so a test sees one fixed sequence of questions.
    void seedRandom(unsigned seed);

    QuizState getState() const { return state; }
    int getProgress() const { return run.getProgress(); }
    int getMaxProgress() const { return run.getMaxProgress(); }
    int getTotalCorrectAnswers() const { return run.getTotalCorrectAnswers(); }
    int getTotalWrongAnswers() const { return run.getTotalWrongAnswers(); }
    bool isInTestMode() const { return wereInTestMode; }
    const std::vector<NoteOcc>& getQuizNotes() const { return quizNotes.entries(); }
    /// The current question note and tonic; null when there is none.
    const NoteOcc* getQuestion() const { return qNO ? &*qNO : nullptr; }
    const NoteOcc* getTonic() const { return qTonicNO ? &*qTonicNO : nullptr; }
    NoteQuizModeFrame* getFrame() const { return gfmf; }

protected:
    // The scoring contract every answer handler follows.
    /// A right answer: the run advances and the bar shows it.
    void scoreRight();
    /// A wrong answer: counted in test mode; the run never goes back.
    void scoreWrong();
    bool runComplete() const { return run.isComplete(); }
    /// The run is complete: show how it went, silence the answer, play the victory sound and, in test mode,
    /// record one pass.
    void complete(NoteOcc& answer);
    /// Before the next question after a complete run: the bar starts again from empty and the run's summary
    /// goes.
    void restartIfComplete();
    /// A fresh run: progress and answer counts back to zero, and the bar shows it.
    void restartRun();
    /// The bar shows the run's progress.
    void showProgress();

    /// A random index below `n` (n > 0), from the run's generator.
    int randomIndex(int n) { return run.randomIndex(n); }
    /// True when `zone` is the fretboard.
    bool isFretboard(const NoteZone* zone) const;

    /// The victory sound; tests hand in a recording clip.
    virtual std::shared_ptr<AudioClip> getVictoryClip();

    Mode* actionTaker = nullptr;
    NoteQuizModeFrame* gfmf = nullptr; // also `modeWindow`, which owns it
    int width = GFM_FRAME_WIDTH;
    int height = GFM_FRAME_HEIGHT;
    QuizState state = NOT_INITED;
    /// The run: its generator, last pitches, length, progress and answer counts.
    QuizRun run;
    int testLength = 3;
    NoteOcc mousyNoteOcc;
    bool usingTonic = false;
    bool usingSpecificIntervals = false;
    bool modeThatWantsBoth = false;
    std::vector<Interval> intervalsToUse;
    std::optional<NoteOcc> qTonicNO;
    std::optional<NoteOcc> qNO;
    std::optional<Interval> qInterval;
    bool doSheetDisplayLast = false;
    NoteOcc errorNoteOcc;
    QuestionPoolOf<NoteOcc> quizNotes;
    InputType type = NoteOcc::REGULAR;
    int string = 0;
    int jump = 0;
    AccidentalRule accAttack = USE_IMPLIED_KEY;
    int accToUse = 0;
    Scale keyToUse;

private:
    /// No question is shown: clicks are ignored until the next one.
    void presentNothing();
    /// Plays every note of the pool in turn, then shows the question again; Escape ends it early.
    void showLesson();
    void showMoreInfo();
};
