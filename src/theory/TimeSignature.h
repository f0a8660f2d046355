// Strumvalen Guitar - the metre of the staff.
#pragma once

/// Beats per measure over the note value of one beat (4/4); it never changes after construction.
class TimeSignature {
public:
    TimeSignature(int beats, int beatValue) : beatsPerMeasure(beats), eachBeat(beatValue) {}
    int getBeatsPerMeasure() const { return beatsPerMeasure; }
    int getEachBeat() const { return eachBeat; }

private:
    int beatsPerMeasure;
    int eachBeat;
};
