// Strumvalen Guitar benchmarks - a controller stand-in that ignores every report of the instruments.
#pragma once

#include "instruments/common/NoteZoneListener.h"

/// Takes the instruments' reports and does nothing with them, so only the instrument's own work is measured.
class QuietController : public NoteZoneListener {
public:
    void processDown(NoteZone*, NoteOcc*, PressCode) override {}
    void processDrag(NoteZone*, NoteOcc*) override {}
    void processUp(NoteZone*, NoteOcc*) override {}
    void processMove(NoteZone*, NoteOcc*) override {}
    void processEnter(NoteZone*, NoteOcc*) override {}
    void processExit(NoteZone*, NoteOcc*) override {}
    void processScaleChange(NoteZone*, Scale*) override {}
    void processInputTypeChange(NoteZone*, InputType) override {}
};
