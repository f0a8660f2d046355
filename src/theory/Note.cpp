// Strumvalen Guitar - one spelled pitch.
#include "theory/Note.h"

#include "theory/Interval.h"
#include "theory/Scale.h"
#include "theory/SpellingError.h"

#include <cstdlib>
#include <stdexcept>

// Holds one spelled pitch as several fields that must agree: setSpelling derives letter,
// accidentals and pitch class from the spelling index, and copySpelling carries just those four
// over. Code that respells a note with a register must therefore bring the octave back in line
// afterwards, usually through setOctaveFromAn, which reads the new letter and accidentals. An
// absolute number of 0 is read as "no register". Spellings are found through the Enharmonic table
// by letter and pitch class, where NN marks a pair that has none.
Note::Note(int spelled) {
    setSpelling(spelled);
}

Note::Note(int spelled, int octave) : Note(spelled) {
    octaveNumber = octave;
    // The octave belongs to the letter, not to the sound: C4 is 12 * 5 + 0 = 60, Cb4 is 59 and B#3
    // is 60.
    an = DIATONIC_SIZE * (octave + 1) + nnToRn[nn] + numAccs;
}

Note::Note(const Note& other, const Scale& scale) : Note(other) {
    copySpelling(*getNoteInScale(other.rn, scale));
    // B3 spelled C flat is Cb4: the octave follows the new letter.
    if (an != 0) {
        setOctaveFromAn();
    }
    // Copying the other note brought its polyWand along; the respelled note does not keep it.
    polyWand = 0;
}

void Note::alter(int letter, int accidentals, int octave) {
    // Checked before the index is built, because an accidental out of range would otherwise land
    // on a spelling of the neighbouring letter.
    if (letter < nnC || letter > nnB || accidentals < DOUBLE_FLAT || accidentals > DOUBLE_SHARP) {
        throw std::out_of_range("no such spelling");
    }
    const Note built(NN_VARIATIONS * letter + accidentals + NAT_OFFSET, octave);
    copySpelling(built);
    octaveNumber = built.octaveNumber;
    an = built.an;
}

bool Note::inScale(const Scale& scale) const {
    for (const NotePtr& note : scale.getNotesInScale()) {
        // Compares spelling, not sound: C# is not in a scale that holds Db.
        if (note->fn == fn) {
            return true;
        }
    }
    return false;
}

void Note::jump(const Note& from, int semitones, const Scale& scale) {
    // The spelling has to be in place before setOctaveFromAn runs. The source may be this same
    // note, since copySpelling leaves its absolute number untouched for the next line.
    copySpelling(*getNoteInScale((from.rn + semitones) % DIATONIC_SIZE, scale));
    an = from.an + semitones;
    setOctaveFromAn();
}

void Note::mutate(const Note& other) {
    Note::operator=(other);
}

bool Note::equals(const Note& other) const {
    return fn == other.fn;
}

bool Note::exactlyEquals(const Note& other) const {
    // Both tests are needed: C4 and C5 share a spelling, while B#3 and C4 share the absolute
    // number 60.
    return fn == other.fn && an == other.an;
}

void Note::sharpen() {
    // A double sharp stays as it is, without any signal to the caller.
    if (numAccs > 1) {
        return;
    }
    if (an != 0) {
        an++;
    }
    fn++;
    numAccs++;
    // Only the pitch class wraps. B3 becomes B#3 with pitch class 0 and absolute number 60, and
    // its octave stays 3 because the letter has not changed.
    rn = (rn + 1) % DIATONIC_SIZE;
}

void Note::flatten() {
    if (numAccs < -1) {
        return;
    }
    if (an != 0) {
        an--;
    }
    fn--;
    numAccs--;
    rn = (rn + DIATONIC_SIZE - 1) % DIATONIC_SIZE;
}

Note Note::enharmonicAway(const Interval& interval) const {
    const int semitones = interval.getSemitonesInInterval();
    const int letter = getNameNoteAway(interval.getGeneralInterval());
    // A measured interval can have negative semitones (B#3 to Cb4 is a doubly diminished second), so the pitch
    // class is wrapped into 0..11 before it indexes the table.
    const int pitchClass = ((rn + semitones) % DIATONIC_SIZE + DIATONIC_SIZE) % DIATONIC_SIZE;
    // The general interval fixes the letter and the semitones fix the pitch class; the table gives
    // the accidental that joins them. E + sm3 is letter 2 + 2 = 4 (G) at pitch class 4 + 3 = 7, a
    // plain G.
    const int spelled = Enharmonic[letter][pitchClass];
    if (spelled == NN) {
        throw SpellingError(std::string(noteNames[fn]) + " + " + interval.toString() + " needs three accidentals");
    }
    Note result(spelled);
    // A root without register gives a result without register; E4 (64) + sm3 gives 67, from which
    // setAn works out G4.
    if (an > 0) {
        result.setAn(an + semitones);
    }
    return result;
}

int Note::getNameNoteAway(int steps) const {
    return (nn + steps) % SEVEN_NOTE_SCALE;
}

int Note::getRealNoteAway(int semitones) const {
    return (rn + semitones) % DIATONIC_SIZE;
}

int Note::getSP() const {
    // Accidentals play no part, so Cb4, C4 and C#4 share staff position 7 * 5 + 0 = 35.
    return SEVEN_NOTE_SCALE * (octaveNumber + 1) + nn;
}

void Note::setAn(int absolute) {
    an = absolute;
    setOctaveFromAn();
}

std::string Note::toString() const {
    std::string text(noteNames[fn]);
    if (an != 0) {
        text += std::to_string(octaveNumber) + "(" + std::to_string(an) + ")";
    }
    return text;
}

std::optional<Note> Note::fromName(std::string_view name) {
    std::string_view spelling = name;
    int octave = -1;
    // Only one trailing digit is taken as the octave, and the size test keeps a lone digit from
    // leaving an empty spelling. Without a digit the octave stays -1, which selects the
    // constructor without register.
    if (spelling.size() > 1 && spelling.back() >= '0' && spelling.back() <= '9') {
        octave = spelling.back() - '0';
        spelling.remove_suffix(1);
    }
    for (int spelled = Cff; spelled <= Bss; spelled++) {
        if (noteNames[spelled] == spelling) {
            return octave < 0 ? Note(spelled) : Note(spelled, octave);
        }
    }
    return std::nullopt;
}

NotePtr Note::getNoteInScale(int pitchClass, const Scale& scale) {
    const std::vector<NotePtr>& names = scale.getAllNoteNames();
    NotePtr found = getNoteOnlyInList(pitchClass, names);
    // Falls back to the first name rather than null, as callers dereference the result at once;
    // the name list must not be empty.
    return found ? found : names.front();
}

NotePtr Note::getNoteOnlyInList(int pitchClass, const std::vector<NotePtr>& notes) {
    for (const NotePtr& note : notes) {
        if (note->rn == pitchClass) {
            return note;
        }
    }
    return nullptr;
}

std::vector<NotePtr> Note::getAllNoteNames(const std::vector<NotePtr>& notes, bool preferSharps) {
    std::vector<NotePtr> slots(DIATONIC_SIZE);
    for (const NotePtr& note : notes) {
        // When two notes share a pitch class, the later one takes the slot.
        slots[note->rn] = note;
    }
    const int wanted = preferSharps ? SHARP : FLAT;
    for (int pitchClass = 0; pitchClass < DIATONIC_SIZE; pitchClass++) {
        if (slots[pitchClass]) {
            continue;
        }
        // Every pitch class has a natural spelling or both a sharp and a flat one, so no slot stays empty.
        NotePtr natural;
        NotePtr accidental;
        for (int letter = nnC; letter <= nnB; letter++) {
            const int spelled = Enharmonic[letter][pitchClass];
            if (spelled == NN) {
                continue;
            }
            const int accs = spelled % NN_VARIATIONS - NAT_OFFSET;
            if (accs == NATURAL && !natural) {
                natural = std::make_shared<const Note>(spelled);
            } else if (accs == wanted && !accidental) {
                accidental = std::make_shared<const Note>(spelled);
            }
        }
        // A natural wins over an accidental: with sharps preferred, pitch class 0 finds both C and
        // B#, and C is used. Pitch class 1 has no natural, so it becomes C# or Db by preference.
        slots[pitchClass] = natural ? natural : accidental;
    }
    return slots;
}

std::vector<Note> Note::getEnharmonicEquivs(const Note& note) {
    return getEnharmonicEquivs(note, DOUBLE_SHARP);
}

std::vector<Note> Note::getEnharmonicEquivs(const Note& note, int most) {
    std::vector<Note> equivs;
    for (int letter = nnC; letter <= nnB; letter++) {
        const int spelled = Enharmonic[letter][note.rn];
        // The note's own spelling is not excluded. For pitch class 0 and a limit of 1, C and B#
        // pass while Dbb is dropped.
        if (spelled == NN || std::abs(spelled % NN_VARIATIONS - NAT_OFFSET) > most) {
            continue;
        }
        Note equiv(spelled);
        // The sound stays and the octave is worked out for the new letter, so B3 is also listed as
        // Cb4.
        equiv.setAn(note.an);
        equiv.setPolyWand(note.polyWand);
        equivs.push_back(equiv);
    }
    return equivs;
}

int Note::moveRn(int pitchClass, int step) {
    int moved = pitchClass + step;
    // One correction is enough only for steps of at most an octave either way: 11 + 2 = 13 becomes
    // 1.
    if (moved < 0) {
        moved += DIATONIC_SIZE;
    } else if (moved >= DIATONIC_SIZE) {
        moved -= DIATONIC_SIZE;
    }
    return moved;
}

bool Note::getNoteAtRnWithAccs(Note& target, int pitchClass, int accidentals) {
    if (pitchClass < 0 || pitchClass >= DIATONIC_SIZE) {
        return false;
    }
    for (int letter = nnC; letter <= nnB; letter++) {
        const int spelled = Enharmonic[letter][pitchClass];
        if (spelled != NN && spelled % NN_VARIATIONS - NAT_OFFSET == accidentals) {
            // The target is placed in octave 0, losing any earlier register; when the search fails
            // it is left unchanged.
            target.alter(letter, accidentals, 0);
            return true;
        }
    }
    return false;
}

int Note::anToRn(int absolute) {
    return absolute % DIATONIC_SIZE;
}

void Note::setSpelling(int spelled) {
    if (spelled < Cff || spelled > Bss) {
        throw std::out_of_range("no such spelling");
    }
    fn = spelled;
    nn = spelled / NN_VARIATIONS;
    numAccs = spelled % NN_VARIATIONS - NAT_OFFSET;
    rn = nnToRn[nn] + numAccs;
    // Cb gives 0 - 1 = -1, which wraps to 11, and B# gives 11 + 1 = 12, which wraps to 0.
    if (rn < 0) {
        rn += DIATONIC_SIZE;
    } else if (rn >= DIATONIC_SIZE) {
        rn -= DIATONIC_SIZE;
    }
}

void Note::copySpelling(const Note& other) {
    fn = other.fn;
    rn = other.rn;
    nn = other.nn;
    numAccs = other.numAccs;
}

void Note::setOctaveFromAn() {
    // Taking off the accidentals and the letter's own semitones first leaves a whole number of
    // octaves: Cb4 is (59 + 1 - 0 - 12) / 12 = 4, where dividing 59 directly would land an octave
    // too low.
    octaveNumber = (an - numAccs - nnToRn[nn] - DIATONIC_SIZE) / DIATONIC_SIZE;
}
