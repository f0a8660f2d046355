// The fretboard's construction, its places (tuning, harmonic table, occurrences to places), its histogram and
// its quiz material.
#include "instruments/fretboard/VirtualGuitar.h"

#include <QMenu>

#include <algorithm>

namespace {

// The tuning table holds the addresses of these notes, so they must live as long as it does. The
// two rows differ only in the sixth string: E2 (40) against D2 (38).
const Note noteE4(Note::E, 4);
const Note noteB3(Note::B, 3);
const Note noteG3(Note::G, 3);
const Note noteD3(Note::D, 3);
const Note noteA2(Note::A, 2);
const Note noteE2(Note::E, 2);
const Note noteD2(Note::D, 2);

/// Open strings by tuning type, then string index (0 = first string).
const std::array<std::array<const Note*, 6>, 2> tunings{{
    {&noteE4, &noteB3, &noteG3, &noteD3, &noteA2, &noteE2},
    {&noteE4, &noteB3, &noteG3, &noteD3, &noteA2, &noteD2},
}};
// Equals the row length of the tuning table. The constructor clamps the string count to it, which
// keeps every loop over numStrings inside a row.
constexpr int MAX_STRINGS = 6;

} // namespace

// Out-of-range arguments are clamped, not refused: strings to 1..6, frets to 0 or more, tuning to
// one of the two rows. At least one string is needed because getSIH starts from the first string's
// first harmonic.
VirtualGuitar::VirtualGuitar(NoteZoneListener& controller, int drawingWidth, int drawingHeight, int strings, int frets,
                             int tuning, const Scale& initialScale, Hand hand, const QString& soundDir,
                             const QString& extension, SoundMode sound, const DrawingFactory& makeDrawing)
    : NoteZoneInstrument(controller), width(drawingWidth), height(drawingHeight), handed(hand),
      numStrings(std::clamp(strings, 1, MAX_STRINGS)), numFrets(std::max(frets, 0)),
      tuningType(std::clamp(tuning, STANDARD_TUNING, DROPPED_D_TUNING)), scale(initialScale),
      soundModeOn(sound == SoundMode::ON), baseSoundDir(soundDir), soundExtension(extension) {
    // One slot per fret plus one for the open string, so 19 frets give 20 slots. They start null,
    // and regularPlace fills each on first use.
    GNOcache.assign(static_cast<std::size_t>(numStrings), GnoList(static_cast<std::size_t>(numFrets) + 1));
    naturalHarmonics.resize(static_cast<std::size_t>(numStrings));
    // Needs the harmonic rows sized and the tuning and scale set, since it indexes the rows and
    // spells the notes in that scale.
    setupHarmonicNotes(tuningType);

    fretted.resize(static_cast<std::size_t>(numStrings));
    mouseGNO.resize(static_cast<std::size_t>(numStrings));
    mutes.resize(static_cast<std::size_t>(numStrings));
    for (std::size_t s = 0; s < fretted.size(); ++s) {
        fretted[s].reserve(2);
        mouseGNO[s].reserve(4);
    }
    playingOnly.reserve(6);

    // The factory receives a model still under construction, so it runs only after the place
    // tables and note lists have their sizes. An empty factory leaves the guitar without a
    // drawing.
    if (makeDrawing)
        imp = makeDrawing(*this, width, height, handed);
    // Null when there is no drawing or it takes no colours. The pointer refers to the object imp
    // owns and owns nothing itself.
    cimp = dynamic_cast<ColoredSettings*>(imp.get());
    createMenus();
}

VirtualGuitar::~VirtualGuitar() {
    // The drawing and its window call back into the model: they go while everything they reach is still here.
    cimp = nullptr;
    // Left to the implicit member destruction, imp would go after the caches and note lists, which
    // are declared later and so destroyed earlier.
    imp.reset();
}

// ---- Places ----

const Note& VirtualGuitar::openNote(int string) const {
    // Unchecked: `string` must be 0..5. The tuning type was clamped at construction.
    return *tunings[static_cast<std::size_t>(tuningType)][static_cast<std::size_t>(string)];
}

int VirtualGuitar::openAn(int string) const {
    return openNote(string).getAn();
}

// Both ends count: with 19 frets the sixth string in standard tuning holds 40 (open) to 59.
bool VirtualGuitar::inRange(int string, int an) const {
    return openAn(string) <= an && an <= openAn(string) + numFrets;
}

// Example in standard tuning with 19 frets: E4 (64) lies on strings 0 to 4, so on string 2 its
// occurrence is 2, for strings 0 and 1 before it.
int VirtualGuitar::regularOccurrence(int string, int an) const {
    int count = 0;
    for (int s = 0; s < string; ++s) {
        if (inRange(s, an))
            ++count;
    }
    return count;
}

// The inverse of regularOccurrence, so both must scan from string 0 upward. The count moves only
// on strings that hold the pitch: 64 with k = 2 gives string 2, and k = 5 finds none and gives -1.
int VirtualGuitar::regularString(int an, int k) const {
    int count = 0;
    for (int s = 0; s < numStrings; ++s) {
        if (inRange(s, an) && count++ == k)
            return s;
    }
    return -1;
}

// Counts by string, then by harmonic number, the order in which setupHarmonicNotes numbers the
// places. One string can hold a pitch several times: on the first string 80 lies at 3.86, 8.85 and
// 15.9, which are k = 0, 1 and 2. On failure `string` and `harmonic` are left as they were.
bool VirtualGuitar::harmonicPlace(int an, int k, int& string, int& harmonic) const {
    int count = 0;
    for (int s = 0; s < numStrings; ++s) {
        for (int h = 0; h < NUM_HARM_PER_STRING; ++h) {
            if (naturalHarmonics[static_cast<std::size_t>(s)][static_cast<std::size_t>(h)]->getAn() == an &&
                count++ == k) {
                string = s;
                harmonic = h;
                return true;
            }
        }
    }
    return false;
}

// Rebuilds the whole table with new objects. Each place's occurrence is the number of equal notes
// built before it, so the loop order is part of the numbering that harmonicPlace reads back.
void VirtualGuitar::setupHarmonicNotes(int tuning) {
    const auto& open = tunings[static_cast<std::size_t>(std::clamp(tuning, STANDARD_TUNING, DROPPED_D_TUNING))];
    std::vector<const GuitarNoteOcc*> built;
    for (int s = 0; s < numStrings; ++s) {
        auto& row = naturalHarmonics[static_cast<std::size_t>(s)];
        for (int h = 0; h < NUM_HARM_PER_STRING; ++h) {
            const Note written(open[static_cast<std::size_t>(s)]->enharmonicAway(harmInts[static_cast<std::size_t>(h)]),
                               scale);
            const auto occurrence = std::count_if(built.begin(), built.end(), [&](const GuitarNoteOcc* earlier) {
                return earlier->exactlyEquals(written);
            });
            auto place = std::make_shared<GuitarNoteOcc>(written, static_cast<int>(occurrence), NoteOcc::HARMONIC,
                                                         false, s, harmFrets[static_cast<std::size_t>(h)]);
            // Respelling keeps the pitch, so the sample already loaded for the place still fits.
            GnoPtr& slot = row[static_cast<std::size_t>(h)];
            // The slot is null on the first build. After a change of tuning the sixth string's
            // pitches differ, so its old clips are not carried over.
            if (slot && slot->getAn() == place->getAn())
                place->setAc(slot->getAc());
            slot = std::move(place);
            // `place` was moved from, so the pointer comes from the slot, which keeps the object
            // alive while later notes are compared with it.
            built.push_back(slot.get());
        }
    }
}

// The exact float comparison works for values taken from harmFrets; a computed position may miss.
// The 0 for no match is also the index of the harmonic at 3.16, so callers can't tell the two
// apart.
int VirtualGuitar::getHarmonicIndex(float fret) {
    for (std::size_t h = 0; h < harmFrets.size(); ++h) {
        if (harmFrets[h] == fret)
            return static_cast<int>(h);
    }
    return 0;
}

// Throws std::out_of_range for a bad index. The reference should not be kept across
// setupHarmonicNotes, which replaces the table's objects.
const GuitarNoteOcc& VirtualGuitar::getNaturalHarmonic(int string, int harmonic) const {
    return *naturalHarmonics.at(static_cast<std::size_t>(string)).at(static_cast<std::size_t>(harmonic));
}

std::shared_ptr<GuitarNoteOcc> VirtualGuitar::noteOcc2GNO(const NoteOcc& note) {
    if (note.notOnInstrument())
        return nullptr;
    const int an = note.getAn();
    if (note.getType() == NoteOcc::REGULAR) {
        // The fret follows from the string: 64 with occurrence 2 gives string 2 (open 55), fret 9.
        // regularString has checked the range, so the fret fits the cache row.
        const int s = regularString(an, note.getOccurrence());
        return s < 0 ? nullptr : regularPlace(note, s, an - openAn(s));
    }
    if (note.getType() == NoteOcc::HARMONIC) {
        int s = 0;
        int h = 0;
        if (!harmonicPlace(an, note.getOccurrence(), s, h))
            return nullptr;
        return std::make_shared<GuitarNoteOcc>(note, s, harmFrets[static_cast<std::size_t>(h)]);
    }
    // Any other type has no position of its own and gets string 0, fret 0.
    return std::make_shared<GuitarNoteOcc>(note, 0, 0.0f);
}

// Asking twice for one place gives the same object, so the second call also rewrites what the
// first caller still holds.
VirtualGuitar::GnoPtr VirtualGuitar::regularPlace(const NoteOcc& note, int string, int fret) {
    GnoPtr& cached = GNOcache[static_cast<std::size_t>(string)][static_cast<std::size_t>(fret)];
    if (!cached) {
        cached = std::make_shared<GuitarNoteOcc>(note, string, static_cast<float>(fret));
        return cached;
    }
    // Handed out afresh: it keeps only its place and its clip.
    cached->setSpecific(GNO_NORM);
    cached->setCustomColor(QColor());
    cached->setOtherGNO(nullptr);
    cached->setConnectColor(QColor());
    cached->setMuteIt(false);
    cached->mutate(note);
    return cached;
}

// Gives 0 both for the first string and for a note that is ignored or has no place, so the result
// is always usable as an index but doesn't prove that a place exists.
int VirtualGuitar::getStringFromNO(NoteOcc* note) {
    if (NoteOcc::ignored(note))
        return 0;
    if (note->getType() == NoteOcc::REGULAR)
        return std::max(regularString(note->getAn(), note->getOccurrence()), 0);
    int s = 0;
    int h = 0;
    if (note->getType() == NoteOcc::HARMONIC && harmonicPlace(note->getAn(), note->getOccurrence(), s, h))
        return s;
    return 0;
}

InstrumentHistogram VirtualGuitar::getInstrumentHistogram() {
    return getSIH();
}

InstrumentHistogram VirtualGuitar::getSIH() const {
    // Relies on the tuning rows running from highest to lowest string. The standard guitar gives
    // 40 to 83, a range of 44.
    const int hi = openAn(0) + numFrets;
    const int lo = openAn(numStrings - 1);
    const int range = hi - lo + 1;
    std::vector<int> histo(static_cast<std::size_t>(range));
    for (int s = 0; s < numStrings; ++s) {
        for (int f = 0; f <= numFrets; ++f) {
            // Offset from the lowest pitch. Each bin ends up with the number of places for its
            // pitch: E4 is bin 24 and counts 5 in the standard guitar.
            const int at = openAn(s) - lo + f;
            ++histo[static_cast<std::size_t>(at)];
        }
    }

    // Pitches don't rise steadily with the harmonic number, so both ends are found by a scan,
    // seeded from a real place.
    int harmLo = naturalHarmonics[0][0]->getAn();
    int harmHi = harmLo;
    for (const auto& row : naturalHarmonics) {
        for (const GnoPtr& place : row) {
            harmHi = std::max(harmHi, place->getAn());
            harmLo = std::min(harmLo, place->getAn());
        }
    }
    const int harmRange = harmHi - harmLo + 1;
    std::vector<int> harmHisto(static_cast<std::size_t>(harmRange));
    for (const auto& row : naturalHarmonics) {
        for (const GnoPtr& place : row)
            ++harmHisto[static_cast<std::size_t>(place->getAn() - harmLo)];
    }
    return InstrumentHistogram(lo, hi, range, std::move(histo), harmLo, harmHi, harmRange, std::move(harmHisto));
}

std::vector<NoteOcc> VirtualGuitar::getTestNotes(InputType type, int lowFret, int highFret, int string) {
    std::vector<NoteOcc> notes;
    if (type != NoteOcc::REGULAR && type != NoteOcc::HARMONIC)
        return notes;
    // A single string makes both bounds equal, so the loop below runs once. Any index outside the
    // guitar, other than ALL_STRINGS, gives an empty list.
    const int highest = string == ALL_STRINGS ? numStrings - 1 : string;
    const int lowest = string == ALL_STRINGS ? 0 : string;
    if (lowest < 0 || highest >= numStrings)
        return notes;
    // Highest string index first, frets ascending: the quizzes walk the neck in this order.
    for (int s = highest; s >= lowest; --s) {
        if (type == NoteOcc::REGULAR) {
            // The window is cut to the frets that exist; one that is reversed or wholly outside
            // yields no notes.
            for (int f = std::max(lowFret, 0); f <= std::min(highFret, numFrets); ++f) {
                NoteOcc& note = notes.emplace_back();
                note.jump(openNote(s), f, scale);
                // Set after the jump because it depends on the new pitch. It lets noteOcc2GNO lead
                // the note back to this same string and fret.
                note.setOccurrence(regularOccurrence(s, note.getAn()));
            }
            continue;
        }
        for (const GnoPtr& place : naturalHarmonics[static_cast<std::size_t>(s)]) {
            // The window's last fret reaches to the next wire, so frets 3 to 3 hold the harmonics at 3.16 and 3.86.
            if (static_cast<float>(lowFret) <= place->getFret() && place->getFret() <= static_cast<float>(highFret + 1))
                notes.emplace_back().mutate(*place);
        }
    }
    return notes;
}
