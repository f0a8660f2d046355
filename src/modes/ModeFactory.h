// Strumvalen Guitar - the one place that knows which class plays each mode.
#pragma once

#include "catalogue/QuizCatalogue.h"

#include <memory>

class Mode;
class ModeHost;
class NoteZoneInstrument;
class NoteZoneSheetMusic;

/// Makes any mode of the catalogue on the two instruments. A new mode is one line in its table.
class ModeFactory {
public:
    static std::unique_ptr<Mode> make(QuizCatalogue::ModeId id, ModeHost& host, NoteZoneSheetMusic* staff,
                                      NoteZoneInstrument* fretboard);
};
