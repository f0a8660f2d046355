#include "operationModes/Mode.h"

#include <QWidget>

Mode::Mode(StrumvalenMain& control, const QString& label) : mainControl(control), labelText(label) {
    toVec.reserve(10);
}

Mode::~Mode() {
    delete padre;
}

void Mode::processDown(NoteZone*, NoteOcc*, int) {}
void Mode::processDrag(NoteZone*, NoteOcc*) {}
void Mode::processUp(NoteZone*, NoteOcc*) {}
void Mode::processMove(NoteZone*, NoteOcc*) {}
void Mode::processEnter(NoteZone*, NoteOcc*) {}
void Mode::processExit(NoteZone*, NoteOcc*) {}
void Mode::processScaleChange(NoteZone*, Scale*) {}
void Mode::processInputTypeChange(NoteZone*, int) {}
void Mode::clear() {}
void Mode::reinit() {}
void Mode::userMenuOptionsEnable(bool) {}

bool Mode::checkModeAction(const QString&) {
    return false;
}

void Mode::setVisible(bool visible) {
    if (padre)
        padre->setVisible(visible);
}

void Mode::createTestBlobs(int first, int count) {
    if (!toVec.empty())
        return;
    startID = first;
    conseq = count;
    for (int i = 0; i < count; ++i)
        toVec.emplace_back(static_cast<int16_t>(first + i), int16_t{0}, 0, 0, 0);
}

void Mode::resetTestBlobs() {
    if (toVec.empty())
        return;
    toVec.clear();
    createTestBlobs(startID, conseq);
}
