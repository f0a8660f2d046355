// Strumvalen Guitar - how fast the staff draws into its back buffer: the staff lines, the clef, a seven-flat key
// signature and a six-note chord with its accidentals and ledger lines, as the sheet draws them after a change;
// and the chord alone erased and drawn again, as the sheet does when the mouse note moves.
//
// The glyph pictures come from the program's folder: STRUMVALEN_CODEBASE, or else build/program beside this
// benchmark's folder. The "pictures" counter is 0 when they were not found (then only lines and fills are drawn).
#include "global/AppClass.h"
#include "instruments/common/NotationNoteOcc.h"
#include "instruments/staff/GifDrawingImp.h"
#include "instruments/staff/NoteGroup.h"
#include "theory/Clef.h"
#include "theory/KeySignature.h"
#include "theory/Staff.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

namespace {

constexpr int VERT_INCR = 4;

/// The sheet's default geometry: a 280-pixel staff whose bottom line (E3) is at y 97, in a 640 x 160 canvas.
struct ChordScene {
    ChordScene() : imp(nullptr), keySig(KeySignature::keyCf), group(6) {
        imp.setWidth(staff, 280);
        buffer.fill(AppClass::WHITE);
        // The flats on B3 E4 A3 D4 G3 C4 F3, one flat's width apart, after the clef.
        keySigAccPts = {{344, 81}, {351, 69}, {358, 85}, {365, 73}, {372, 89}, {379, 77}, {386, 93}};
        // E2 G2 C3 G3 C4 E4: six naturals in the key of seven flats, in alternating columns left of the heads.
        const int chord[][3] = {{Note::E, 4, 0}, {Note::C, 4, 1}, {Note::G, 3, 0},
                                {Note::C, 3, 1}, {Note::G, 2, 0}, {Note::E, 2, 1}};
        for (const auto& [fn, octave, column] : chord) {
            const Note note(fn, octave);
            auto nno = std::make_unique<NotationNoteOcc>(NoteOcc(note, 0, NoteOcc::REGULAR, false), note.getSP());
            nno->x = HEAD_X;
            nno->y = 97 - (nno->sp - 30) * VERT_INCR;
            nno->showingAcc = true;
            nno->accX = HEAD_X - 7 - 7 * column;
            nno->accY = nno->y;
            nno->ng = &group;
            group.notes.push_back(std::move(nno));
        }
        group.numLoLeg = 3; // E2 lies three ledger lines below the staff
        group.loLegX = HEAD_X - 3;
        group.loLegY = 105;
        group.loLegWidth = 19;
    }

    void drawAll(QPainter& g) {
        imp.draw(g, clef, QPoint(314, 97));
        imp.draw(g, keySig, keySigAccPts);
        imp.draw(g, staff, QPoint(310, 97));
        drawChord(g);
        imp.draw(g, staff, QPoint(310, 97));
    }

    void drawChord(QPainter& g) {
        for (const auto& note : group.notes)
            imp.draw(g, *note, true, note->showingAcc);
    }

    void eraseChord(QPainter& g) {
        for (const auto& note : group.notes)
            imp.erase(g, *note, true, note->showingAcc);
    }

    static constexpr int HEAD_X = 420;
    GifDrawingImp imp;
    const Clef clef{Clef::TREBLE8};
    const Staff staff{Staff::STANDARD};
    const KeySignature keySig;
    std::vector<QPoint> keySigAccPts;
    NoteGroup group;
    QImage buffer{640, 160, QImage::Format_RGB32};
};

int picturesFound() {
    const QImage* clef = AppClass::getImage(QStringLiteral("images/s32a/S32a38.gif"));
    return clef && !clef->isNull() ? 1 : 0;
}

void drawStaffKeySignatureAndChord(benchmark::State& state) {
    ChordScene scene;
    QPainter g(&scene.buffer);
    for (auto _ : state) {
        scene.drawAll(g);
        benchmark::ClobberMemory();
    }
    state.counters["pictures"] = picturesFound();
}
BENCHMARK(drawStaffKeySignatureAndChord)->Unit(benchmark::kMicrosecond);

void eraseAndRedrawChord(benchmark::State& state) {
    ChordScene scene;
    QPainter g(&scene.buffer);
    scene.drawAll(g);
    for (auto _ : state) {
        scene.eraseChord(g);
        scene.drawChord(g);
        scene.imp.draw(g, scene.staff, QPoint(310, 97));
        benchmark::ClobberMemory();
    }
    state.counters["pictures"] = picturesFound();
}
BENCHMARK(eraseAndRedrawChord)->Unit(benchmark::kMicrosecond);

} // namespace
