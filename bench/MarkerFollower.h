// Strumvalen Guitar benchmarks - a controller stand-in that lets the mouse marker follow the mouse.
#pragma once

#include "instruments/common/NoteZone.h"
#include "instruments/common/NoteZoneListener.h"

/// Moves the zone's marker to wherever the mouse went, as the exploring mode does; ignores everything else.
class MarkerFollower : public NoteZoneListener {
public:
    void processDown(NoteZone*, NoteOcc*, PressCode) override {}
    void processDrag(NoteZone*, NoteOcc*) override {}
    void processUp(NoteZone*, NoteOcc*) override {}
    void processMove(NoteZone* zone, NoteOcc* occ) override { zone->modifyMouseNoteOcc(occ); }
    void processEnter(NoteZone*, NoteOcc*) override {}
    void processExit(NoteZone*, NoteOcc*) override {}
    void processScaleChange(NoteZone*, Scale*) override {}
    void processInputTypeChange(NoteZone*, InputType) override {}
};
