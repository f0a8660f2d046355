// Strumvalen Guitar tests - a fretboard with its real drawing and window, on photographs of the test's own.
#pragma once

#include "instruments/common/NoteZoneListener.h"
#include "instruments/fretboard/FretboardPainter.h"
#include "instruments/fretboard/GuitarCanvas.h"
#include "instruments/fretboard/VirtualGuitar.h"
#include "support/Locator.h"
#include "support/ProgramFolder.h"
#include "theory/Scale.h"

#include <QBuffer>
#include <QImage>
#include <QStringList>

#include <memory>

/// Writes each report as one line: "down 2 E4(64)(0)", "move B4(71)(2)h".
class FretboardReports : public NoteZoneListener {
public:
    void processDown(NoteZone*, NoteOcc* occ, PressCode pressCode) override {
        reports << QStringLiteral("down %1 %2").arg(static_cast<int>(pressCode)).arg(text(occ));
    }
    void processDrag(NoteZone*, NoteOcc* occ) override { reports << QStringLiteral("drag ") + text(occ); }
    void processUp(NoteZone*, NoteOcc* occ) override { reports << QStringLiteral("up ") + text(occ); }
    void processMove(NoteZone*, NoteOcc* occ) override { reports << QStringLiteral("move ") + text(occ); }
    void processEnter(NoteZone*, NoteOcc* occ) override { reports << QStringLiteral("enter ") + text(occ); }
    void processExit(NoteZone*, NoteOcc* occ) override { reports << QStringLiteral("exit ") + text(occ); }
    void processScaleChange(NoteZone*, Scale*) override { reports << QStringLiteral("scale"); }
    void processInputTypeChange(NoteZone*, InputType type) override {
        reports << QStringLiteral("input %1").arg(indexOf(type));
    }

    static QString text(const NoteOcc* occ) {
        return QString::fromStdString(occ->Note::toString()) + QStringLiteral("(%1)").arg(occ->getOccurrence()) +
               (occ->getType() == NoteOcc::HARMONIC ? QStringLiteral("h") : QString());
    }

    QStringList reports;
};

/// A listener that acts as the exploration mode does: the mouse marker follows the mouse.
class FollowingReports : public FretboardReports {
public:
    void processMove(NoteZone* zone, NoteOcc* occ) override {
        FretboardReports::processMove(zone, occ);
        zone->modifyMouseNoteOcc(occ);
    }
};

/// A patterned stand-in for a photograph, so a repainted rectangle shows whether it came from the right place.
/// Right- and left-handed pictures differ, and no pixel is white or any marker colour.
inline QByteArray fixturePhotograph(int width, int height, bool right) {
    QImage photo(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            photo.setPixel(x, y, qRgb((x * 5 + y * 3) % 160 + 40, (x * 2 + y * 7) % 120 + 20, right ? 70 : 150));
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    photo.save(&out, "JPG", 95);
    return bytes;
}

/// The real fretboard, model and drawing with its window, in a program folder of its own.
class FretboardBoard {
public:
    enum class Photographs { Fixture, Missing };

    explicit FretboardBoard(int width = VirtualGuitar::LARGE_WIDTH, Hand hand = Hand::RIGHT_HANDED,
                            Photographs photographs = Photographs::Fixture,
                            std::unique_ptr<FretboardReports> reports = std::make_unique<FretboardReports>()) {
        ensureAppClass();
        if (photographs == Photographs::Fixture) {
            for (const int w : {1000, 800, 600}) {
                for (const bool right : {true, false}) {
                    folder.write(QStringLiteral("images/nz/KX5_%1%2.jpg").arg(w).arg(right ? 'r' : 'l'),
                                 fixturePhotograph(w, w * 23 / 100, right));
                }
            }
        }
        listener = std::move(reports);
        const auto makeDrawing = FretboardPainter::factory([this](const QString& command) { commands << command; });
        guitar = std::make_unique<VirtualGuitar>(*listener, width, width * 23 / 100, 6, 19,
                                                 VirtualGuitar::STANDARD_TUNING, Scale(Note(Note::C), Scale::MAJOR),
                                                 hand, QStringLiteral("samples/Melkin"), QStringLiteral(".au"),
                                                 SoundMode::OFF, [&](VirtualGuitar& g, int w, int h, Hand handed) {
                                                     auto made = makeDrawing(g, w, h, handed);
                                                     drawing = static_cast<FretboardPainter*>(made.get());
                                                     return made;
                                                 });
    }

    const QImage& buffer() const { return drawing->getCanvas().buffer(); }
    const QImage& photo() const { return drawing->picture(); }

    ProgramFolder folder;
    std::unique_ptr<FretboardReports> listener;
    QStringList commands; // what the window sent the controller
    FretboardPainter* drawing = nullptr;
    std::unique_ptr<VirtualGuitar> guitar;
};

/// The smallest rectangle holding every pixel of `area` where the two pictures differ; empty when none.
inline QRect differences(const QImage& a, const QImage& b, QRect area = {}) {
    if (area.isNull())
        area = a.rect();
    area &= a.rect() & b.rect();
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                found |= QRect(x, y, 1, 1);
    return found;
}
