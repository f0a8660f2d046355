// The fretboard's chord and scale forms: every place of a chord or scale lit, the forms cut by a fret window, one
// fingering fitted to the hand with its barre and muted strings, and the five-fret blocks of the neck.
#include "instruments/fretboard/VirtualGuitar.h"

#include "global/AppClass.h"
#include "instruments/fretboard/ChordFingering.h"
#include "instruments/fretboard/FormCutter.h"
#include "theory/Chord.h"

#include <algorithm>

namespace {

/// Frets per block of `getNoteRange`.
constexpr int BLOCK_FRETS = 5;

std::vector<NoteOcc*> asNoteOccs(const std::vector<GuitarNoteOcc*>& places) {
    return {places.begin(), places.end()};
}

} // namespace

std::vector<NoteOcc*> VirtualGuitar::doAllScaleNotes(const Scale& chosen, const QColor& color) {
    return doAllNotes(chosen, chosen.getNotesInScale(), color);
}

std::vector<NoteOcc*> VirtualGuitar::doAllChordNotes(const Chord& chord, const QColor& color) {
    return doAllNotes(scale, chord.getNotesInChord(), color);
}

std::vector<NoteOcc*> VirtualGuitar::doAllNotes(const Scale& spelling, const std::vector<NotePtr>& names,
                                                const QColor& color) {
    clearAll();
    // The list's notes are shared table notes: each place takes a copy, spelled as the list spells it.
    std::vector<NoteOcc*> placed;
    NoteOcc scratch;
    for (int s = numStrings - 1; s >= 0; --s) {
        for (int f = 0; f <= numFrets; ++f) {
            scratch.jump(openNote(s), f, spelling);
            const NotePtr entry = Note::getNoteOnlyInList(scratch.getRn(), names);
            if (!entry)
                continue;
            NoteOcc note(*entry, regularOccurrence(s, scratch.getAn()), NoteOcc::REGULAR, false);
            note.setAn(scratch.getAn());
            if (GuitarNoteOcc* place = commonAdd(&note, color, false))
                placed.push_back(place);
        }
    }
    return placed;
}

std::vector<NoteOcc*> VirtualGuitar::getScaleForm(int lowFret, int highFret) {
    return asNoteOccs(FormCutter::scaleForm(fretted, lowFret, highFret));
}

std::vector<NoteOcc*> VirtualGuitar::getChordForm(int lowFret, int highFret) {
    return asNoteOccs(FormCutter::chordForm(fretted, lowFret, highFret));
}

std::vector<NoteOcc*> VirtualGuitar::fitToHand(std::span<NoteOcc* const> form, const Chord& chord, int lowFret,
                                               int highFret) {
    std::vector<GuitarNoteOcc*> places;
    for (NoteOcc* note : form) {
        if (auto* place = NoteOcc::ignored(note) ? nullptr : dynamic_cast<GuitarNoteOcc*>(note))
            places.push_back(place);
    }
    std::vector<int> toneFns;
    for (const NotePtr& tone : chord.getNotesInChord())
        toneFns.push_back(tone->getFn());

    const ChordFingering::Fit fit = ChordFingering(places, toneFns, numStrings, lowFret, highFret).fit();
    chordComplete = fit.complete;
    lastReductions = fit.reductions;
    if (fit.barreTop && fit.barreBottom) {
        noTop = fit.barreTop;
        noBot = fit.barreBottom;
        connect2NoteOccs(noTop, noBot, AppClass::BAR_COLOR);
    }
    for (int s : fit.mutedStrings)
        addMute(s, fit.muteFret, chordComplete);
    // The barre line is drawn over the places it crosses: show the ones not played again.
    for (const GuitarNoteOcc* under : fit.underBarre)
        draw(*under);
    goodPosition = fit.goodPosition(goodPosition);
    return asNoteOccs(fit.notes);
}

void VirtualGuitar::addMute(int string, int fret, bool complete) {
    if (string < 0 || string >= numStrings || fret < 0 || fret > numFrets)
        return;
    auto mute = std::make_unique<NoteOcc>();
    mute->jump(openNote(string), fret, scale);
    mute->setOccurrence(regularOccurrence(string, mute->getAn()));
    NoteOcc* marker = mute.get();
    mutes[static_cast<std::size_t>(string)] = std::move(mute);
    commonAdd(marker, complete ? AppClass::IN_FORM_FRET : AppClass::INCOMPLETE_CHORD, true);
}

void VirtualGuitar::eraseChordBar() {
    if (noTop && noBot) {
        eraseBetweenNoteOccs(noTop, noBot);
        noTop = nullptr;
        noBot = nullptr;
    }
    for (std::unique_ptr<NoteOcc>& mute : mutes) {
        if (!mute)
            continue;
        if (auto* place = dynamic_cast<GuitarNoteOcc*>(mute.get()))
            place->setMuteIt(false);
        deleteNoteOcc(mute.get());
        mute.reset();
    }
}

void VirtualGuitar::forgetChordBar() {
    noTop = nullptr;
    noBot = nullptr;
    for (std::unique_ptr<NoteOcc>& mute : mutes)
        mute.reset();
}

std::vector<std::vector<NoteOcc>> VirtualGuitar::getNoteRange(InputType type, int blocks, int lowAn, int highAn,
                                                              int firstFret) {
    std::vector<std::vector<NoteOcc>> range;
    if (type != NoteOcc::REGULAR)
        return range;
    // The third string's note at a block's last fret is the second string's at its first: it is left out, and
    // the second string's note carries its occurrence number as its `polyWand` tag, into the next block too.
    int carried = 0;
    for (int b = 0; b < blocks; ++b) {
        const int first = firstFret + BLOCK_FRETS * b;
        const int last = first + BLOCK_FRETS - 1;
        std::vector<NoteOcc>& block = range.emplace_back();
        for (int s = numStrings - 1; s >= 0; --s) {
            // A block reaching past the neck holds only the frets that exist.
            for (int f = std::max(first, 0); f <= std::min(last, numFrets); ++f) {
                NoteOcc note;
                note.jump(openNote(s), f, scale);
                if (note.getAn() < lowAn || note.getAn() > highAn)
                    continue;
                note.setOccurrence(regularOccurrence(s, note.getAn()));
                if (s == 2 && f == last) {
                    carried = note.getOccurrence();
                    continue;
                }
                note.setPolyWand(s == 1 && f == first ? carried : 0);
                block.push_back(std::move(note));
            }
        }
    }
    return range;
}
