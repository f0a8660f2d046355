// Strumvalen Guitar tests - stand-ins around the fretboard model that write down what reaches them.
#pragma once

#include "global/sound/AudioClip.h"
#include "instruments/common/ColoredSettings.h"
#include "instruments/common/FrettedDrawing.h"
#include "instruments/common/GuitarNoteOcc.h"
#include "instruments/common/NoteZoneListener.h"
#include "instruments/common/RecordingListener.h"
#include "instruments/fretboard/VirtualGuitar.h"

#include <QColor>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <vector>

/// Expected lines of a log.
inline QStringList lines(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list << QString::fromLatin1(text);
    return list;
}

/// "E4(64)(0)[0.0/0]S", then the custom colour and "mute" when the place has them.
inline QString placeText(const GuitarNoteOcc& gno) {
    QString text = QString::fromStdString(gno.toString());
    if (gno.getCustomColor().isValid())
        text += QLatin1Char(' ') + gno.getCustomColor().name();
    if (gno.getMuteIt())
        text += QStringLiteral(" mute");
    return text;
}

/// The drawing, one line per call: "drawMouse C4(60)(1)[5.0/2]S". Its hit test reads canvas x as the string
/// and canvas y as the fret (or the harmonic number), so a test addresses places directly.
class RecordingDrawing : public FrettedDrawing, public ColoredSettings {
public:
    explicit RecordingDrawing(QStringList& callLog) : log(callLog) {}

    void drawGuitar() override { log << QStringLiteral("drawGuitar"); }
    void draw(const GuitarNoteOcc& gno) override { log << QStringLiteral("draw ") + placeText(gno); }
    void erase(const GuitarNoteOcc& gno) override { log << QStringLiteral("erase ") + placeText(gno); }
    void drawMouse(const GuitarNoteOcc& gno) override { log << QStringLiteral("drawMouse ") + placeText(gno); }
    void eraseMouse(const GuitarNoteOcc& gno) override { log << QStringLiteral("eraseMouse ") + placeText(gno); }
    void drawBetween(const GuitarNoteOcc& from, const GuitarNoteOcc& to, const QColor& color) override {
        log << QStringLiteral("drawBetween %1 %2 %3").arg(placeText(from), placeText(to), color.name());
    }
    void eraseBetween(const GuitarNoteOcc& from, const GuitarNoteOcc& to) override {
        log << QStringLiteral("eraseBetween %1 %2").arg(placeText(from), placeText(to));
    }
    void drawRange(int low, int high) override { log << QStringLiteral("drawRange %1 %2").arg(low).arg(high); }
    void updateRange() override { log << QStringLiteral("updateRange"); }
    void eraseDisplayedRange() override { log << QStringLiteral("eraseDisplayedRange"); }
    void setSize(const QString& size) override { log << QStringLiteral("setSize ") + size; }
    void setHand(const QString& hand) override { log << QStringLiteral("setHand ") + hand; }
    void pointToStringFretPoint(int x, int y, InputType inputMode, StringFret& stringFret) override {
        log << QStringLiteral("hit %1,%2 type %3").arg(x).arg(y).arg(indexOf(inputMode));
        stringFret = {x, y};
    }
    void drawNeedClick(bool need) override { log << QStringLiteral("drawNeedClick %1").arg(need); }
    void setSetNoteColor(const QColor& color) override { log << QStringLiteral("setNoteColor ") + color.name(); }
    void setSelectedNoteColor(const QColor& color) override {
        log << QStringLiteral("selectedNoteColor ") + color.name();
    }
    void setMouseNoteColor(const QColor& color) override { log << QStringLiteral("mouseNoteColor ") + color.name(); }

private:
    QStringList& log;
};

/// A clip that writes "play S640" and "stop S640" into a log.
class RecordingClip : public AudioClip {
public:
    RecordingClip(QString clipName, QStringList& callLog) : name(std::move(clipName)), log(callLog) {}
    void play() override { log << QStringLiteral("play ") + name; }
    /// Logs "play S640 after 20 ms"; with no delay, as `play`.
    void playAfter(std::chrono::milliseconds delay) override {
        if (delay.count() == 0)
            play();
        else
            log << QStringLiteral("play %1 after %2 ms").arg(name).arg(delay.count());
    }
    void loop() override { log << QStringLiteral("loop ") + name; }
    void stop() override { log << QStringLiteral("stop ") + name; }

private:
    QString name;
    QStringList& log;
};

/// The fretboard with the recording drawing, whose samples are recording clips: each load writes
/// "load samples/Melkin/S640.au" into the sound log.
class RecordingGuitar : public VirtualGuitar {
public:
    RecordingGuitar(NoteZoneListener& controller, QStringList& drawingLog, QStringList& soundLog,
                    int tuning = STANDARD_TUNING, int drawingWidth = LARGE_WIDTH, Hand hand = RIGHT_HANDED,
                    bool soundOn = true)
        : VirtualGuitar(
              controller, drawingWidth, drawingWidth * 23 / 100, 6, 19, tuning, Scale(Note(Note::C), Scale::MAJOR),
              hand, QStringLiteral("samples/Melkin"), QStringLiteral(".au"), soundOn ? SoundMode::ON : SoundMode::OFF,
              [&drawingLog](VirtualGuitar&, int, int, Hand) { return std::make_unique<RecordingDrawing>(drawingLog); }),
          sounds(soundLog) {}

protected:
    std::shared_ptr<AudioClip> getAc(const QString& name) override {
        sounds << QStringLiteral("load ") + name;
        QString shortName = name.section(QLatin1Char('/'), -1);
        shortName.chop(3);
        return std::make_shared<RecordingClip>(shortName, sounds);
    }

private:
    QStringList& sounds;
};

/// A note occurrence: `fn` and octave as `Note(fn, octave)` gives them.
inline NoteOcc noteOcc(int fn, int octave, int occurrence, InputType type = NoteOcc::REGULAR) {
    return NoteOcc(Note(fn, octave), occurrence, type, false);
}
