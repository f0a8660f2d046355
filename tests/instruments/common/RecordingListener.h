// Strumvalen Guitar tests - a controller stand-in for the note zones' tests: it writes down every report.
#pragma once

#include "instruments/common/NoteOcc.h"
#include "instruments/common/NoteZoneListener.h"

#include <QString>
#include <QStringList>

#include <ostream>
#include <vector>

/// Lets test failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

/// "E4(64)(0)" for a regular occurrence, "E4(64)(0)h" for a harmonic.
inline QString occText(const NoteOcc& occ) {
    return QString::fromStdString(occ.Note::toString()) + QStringLiteral("(%1)").arg(occ.getOccurrence()) +
           (occ.getType() == NoteOcc::HARMONIC ? QStringLiteral("h") : QString());
}

/// The controller, one line per report: "down 2 E4(64)(0)". It also keeps the zone and occurrence of each.
class RecordingListener : public NoteZoneListener {
public:
    void processDown(NoteZone* zone, NoteOcc* occ, PressCode pressCode) override {
        note(zone, occ, QStringLiteral("down %1 ").arg(static_cast<int>(pressCode)));
    }
    void processDrag(NoteZone* zone, NoteOcc* occ) override { note(zone, occ, QStringLiteral("drag ")); }
    void processUp(NoteZone* zone, NoteOcc* occ) override { note(zone, occ, QStringLiteral("up ")); }
    void processMove(NoteZone* zone, NoteOcc* occ) override { note(zone, occ, QStringLiteral("move ")); }
    void processEnter(NoteZone* zone, NoteOcc* occ) override { note(zone, occ, QStringLiteral("enter ")); }
    void processExit(NoteZone* zone, NoteOcc* occ) override { note(zone, occ, QStringLiteral("exit ")); }
    void processScaleChange(NoteZone* zone, Scale*) override {
        zones.push_back(zone);
        reports << QStringLiteral("scale");
    }
    void processInputTypeChange(NoteZone* zone, InputType inputType) override {
        zones.push_back(zone);
        reports << QStringLiteral("input %1").arg(indexOf(inputType));
    }

    QStringList reports;
    std::vector<NoteZone*> zones;
    std::vector<NoteOcc*> occurrences;

private:
    void note(NoteZone* zone, NoteOcc* occ, const QString& what) {
        zones.push_back(zone);
        occurrences.push_back(occ);
        reports << what + occText(*occ);
    }
};
