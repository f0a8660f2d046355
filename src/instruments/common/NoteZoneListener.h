// Strumvalen Guitar - where a note zone reports what the mouse did.
#pragma once

#include "instruments/common/InputType.h"
#include "instruments/common/PressCode.h"

class NoteOcc;
class NoteZone;
class Scale;

/// Receives a zone's reports: the main controller, which passes them on to the mode in use. Each report names
/// the zone and its mouse occurrence, the zone's own object that follows the mouse and is rewritten in place,
/// so a receiver that needs the value later copies it.
class NoteZoneListener {
public:
    virtual ~NoteZoneListener() = default;

    /// A press: `PressCode::PLACE` with Shift held or the right button, `PressCode::SOUND` otherwise.
    virtual void processDown(NoteZone* zone, NoteOcc* occ, PressCode pressCode) = 0;
    /// A drag that reached another place.
    virtual void processDrag(NoteZone* zone, NoteOcc* occ) = 0;
    virtual void processUp(NoteZone* zone, NoteOcc* occ) = 0;
    /// A move without a button that reached another place.
    virtual void processMove(NoteZone* zone, NoteOcc* occ) = 0;
    virtual void processEnter(NoteZone* zone, NoteOcc* occ) = 0;
    virtual void processExit(NoteZone* zone, NoteOcc* occ) = 0;
    /// The user changed the zone's key.
    virtual void processScaleChange(NoteZone* zone, Scale* scale) = 0;
    /// The user switched the zone between fundamentals (`NoteOcc::REGULAR`) and natural harmonics.
    virtual void processInputTypeChange(NoteZone* zone, InputType inputType) = 0;
};
