// Strumvalen Guitar tests - what the quiz tests share: the real fretboard and staff with a recording drawing, a
// clock whose pauses take no time, and the controller's road from the instruments to the mode under test.
#pragma once

#include "app/ProgramParts.h"
#include "app/StrumvalenMain.h"
#include "global/CommandText.h"
#include "instruments/common/RecordingDrawing.h"
#include "instruments/staff/SheetTestSupport.h"
#include "modes/Mode.h"
#include "support/FakeClock.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace quiztest {

class FixedScreenParts : public ProgramParts {
public:
    QSize screenSize() override { return {1024, 768}; }
};

/// Passes the instruments' reports to the mode under test, as the controller does once input is allowed.
class ForwardingListener : public NoteZoneListener {
public:
    void processDown(NoteZone* zone, NoteOcc* occ, PressCode pressCode) override {
        mode->processDown(zone, occ, pressCode);
    }
    void processDrag(NoteZone* zone, NoteOcc* occ) override { mode->processDrag(zone, occ); }
    void processUp(NoteZone* zone, NoteOcc* occ) override { mode->processUp(zone, occ); }
    void processMove(NoteZone* zone, NoteOcc* occ) override { mode->processMove(zone, occ); }
    void processEnter(NoteZone* zone, NoteOcc* occ) override { mode->processEnter(zone, occ); }
    void processExit(NoteZone* zone, NoteOcc* occ) override { mode->processExit(zone, occ); }
    void processScaleChange(NoteZone* zone, Scale* scale) override { mode->processScaleChange(zone, scale); }
    void processInputTypeChange(NoteZone* zone, InputType type) override { mode->processInputTypeChange(zone, type); }

    Mode* mode = nullptr;
};

/// A fake clock that also writes each pause into a log: "pause 500".
class LoggingClock : public FakeClock {
public:
    explicit LoggingClock(QStringList& callLog) : log(callLog) {}
    void sleep(int ms) override {
        FakeClock::sleep(ms);
        log << QStringLiteral("pause %1").arg(ms);
    }

private:
    QStringList& log;
};

/// A quiz mode made without interval or chord zone, whose victory sound is "play victory" in the log.
template <class QuizMode> class LoggedVictory : public QuizMode {
public:
    LoggedVictory(StrumvalenMain& control, const QString& label, NoteZoneSheetMusic* sheet,
                  NoteZoneInstrument* fretboard, QStringList& callLog)
        : QuizMode(control, label, sheet, fretboard, nullptr, nullptr), log(callLog) {}

protected:
    std::shared_ptr<AudioClip> getVictoryClip() override {
        return std::make_shared<RecordingClip>(QStringLiteral("victory"), log);
    }

private:
    QStringList& log;
};

/// True for the menus every mode window has.
inline bool isCommonMenu(const QAction* menu) {
    const QString title = commandText(menu);
    return title == QLatin1String("File") || title == QLatin1String("Mode") || title == QLatin1String("Help");
}

/// The menus of a bar, one line each: "Position: Open Position, Position V, -, Show Position"; the File and Mode
/// menus by title only, the Help menu every window ends with left out.
inline QStringList menuTexts(const QMenuBar* bar) {
    QStringList menus;
    for (const QAction* menu : bar->actions()) {
        if (isCommonMenu(menu)) {
            if (commandText(menu) != QLatin1String("Help"))
                menus << commandText(menu);
            continue;
        }
        QStringList items;
        for (const QAction* item : menu->menu()->actions())
            items << (item->isSeparator() ? QStringLiteral("-") : item->text());
        menus << menu->text().remove(QLatin1Char('&')) + QStringLiteral(": ") + items.join(QStringLiteral(", "));
    }
    return menus;
}

/// The items of a bar's own menus (not File and Mode) that are ticked, or with `greyed` those that are greyed.
inline QStringList itemsOf(const QMenuBar* bar, bool greyed = false) {
    QStringList found;
    for (const QAction* menu : bar->actions()) {
        if (isCommonMenu(menu))
            continue;
        for (const QAction* item : menu->menu()->actions()) {
            if (!item->isSeparator() && (greyed ? !item->isEnabled() : item->isChecked()))
                found << item->text();
        }
    }
    return found;
}

/// The open strings' pitches, string 0 (first, highest) to 5, in standard tuning.
/// How two notes sounded together are logged: strummed from the lower string up, the second 20 ms later. A sample's
/// name is "S" + (string + 1) + pitch, so the larger string number is the lower string.
inline QStringList strummedPair(const QString& first, const QString& second) {
    const bool firstLower = first.at(1) > second.at(1);
    const QString& low = firstLower ? first : second;
    const QString& high = firstLower ? second : first;
    return {QStringLiteral("play ") + low, QStringLiteral("play %1 after 20 ms").arg(high)};
}

inline constexpr std::array<int, 6> openAn{64, 59, 55, 50, 45, 40};

/// The fretboard and the staff with one log for the fretboard's drawing, its sounds and every pause, so a test
/// reads one timeline. Build the mode on `guitar` and `sheet`, then hand it to `listener`.
struct QuizRig {
    /// With `fakeClock` false the pauses take their real time (for tests of held input).
    explicit QuizRig(bool fakeClock = true) {
        sheettest::useProgramPictures();
        if (fakeClock)
            clock.emplace(log);
    }

    /// Hands the instruments' reports to `mode` and starts its first run from a fixed seed.
    template <typename QuizMode> void start(QuizMode& mode, unsigned seed) {
        listener.mode = &mode;
        mode.seedRandom(seed);
        mode.clear();
        mode.reinit();
    }

    /// This session's tally of the quiz at `index` in the list of `mode`.
    const QuizTally& tallyOf(const Mode& mode, int index) const {
        return control.session().tallyOf(mode.quizNumber(index));
    }

    /// Moves onto string `s` at fret `f`, presses and releases there, as the student does.
    void click(int s, int f) {
        guitar.doMouseMove(s, f);
        guitar.doMouseDown(s, f, PressCode::SOUND);
        guitar.doMouseUp(s, f);
    }
    /// Clicks one of the places of `note` (its occurrence's string).
    void clickOn(const NoteOcc& note) { click(stringOf(note), fretOf(note)); }
    /// The string of a pool entry.
    int stringOf(const NoteOcc& note) {
        NoteOcc copy(note);
        return guitar.getStringFromNO(&copy);
    }
    /// The fret of a pool entry on its string.
    int fretOf(const NoteOcc& note) { return note.getAn() - openAn[static_cast<size_t>(stringOf(note))]; }
    /// The timeline without the hit tests of the clicks and the loading of samples.
    QStringList timeline() const {
        QStringList kept;
        for (const QString& line : log) {
            if (!line.startsWith(QLatin1String("hit ")) && !line.startsWith(QLatin1String("load ")))
                kept << line;
        }
        return kept;
    }

    QStringList log;
    std::optional<LoggingClock> clock;
    StrumvalenMain control{std::make_unique<FixedScreenParts>()};
    ForwardingListener listener;
    RecordingGuitar guitar{listener, log, log};
    std::unique_ptr<SheetMusic> sheet = sheettest::makeSheet(listener);
};

} // namespace quiztest
