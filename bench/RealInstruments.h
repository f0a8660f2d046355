// Strumvalen Guitar benchmarks - the fretboard and the staff as the program makes them, drawing for real.
#pragma once

#include "QuietController.h"
#include "app/ProgramParts.h"
#include "app/StrumvalenMain.h"
#include "instruments/fretboard/FretboardPainter.h"
#include "instruments/fretboard/VirtualGuitar.h"
#include "instruments/staff/SheetMusic.h"
#include "theory/Clef.h"
#include "theory/KeySignature.h"
#include "theory/Scale.h"
#include "theory/Staff.h"
#include "theory/TimeSignature.h"

#include <memory>

/// The fretboard photograph at 1000 x 230 (sound off) and the staff 640 wide, in C, with a controller for the
/// modes; the instruments' reports go nowhere. A benchmark builds its mode on `guitar` and `sheet`.
struct RealInstruments {
    QuietController listener;
    StrumvalenMain control{std::make_unique<ProgramParts>()};
    /// The fretboard's drawing, to check that its photograph loaded.
    FretboardPainter* drawing = nullptr;
    std::unique_ptr<VirtualGuitar> guitar = std::make_unique<VirtualGuitar>(
        listener, 1000, 230, 6, 19, VirtualGuitar::STANDARD_TUNING, Scale(Note(Note::C), Scale::MAJOR),
        VirtualGuitar::RIGHT_HANDED, QStringLiteral("samples/Melkin"), QStringLiteral(".au"), SoundMode::OFF,
        [this](VirtualGuitar& g, int w, int h, Hand hand) {
            auto made = FretboardPainter::factory({})(g, w, h, hand);
            drawing = static_cast<FretboardPainter*>(made.get());
            return made;
        });
    std::unique_ptr<SheetMusic> sheet = std::make_unique<SheetMusic>(
        listener, SheetFrame::FileCommand{}, 640, 210, Clef(Clef::TREBLE8), Staff(Staff::STANDARD),
        KeySignature(Note(Note::C)), TimeSignature(4, 4), Scale(Note(Note::C), Scale::MAJOR), 1,
        guitar->getMaxSimultaneousNotes(), guitar->getInstrumentHistogram(), Note(Note::C, 6), Note(Note::B, 1));
};
