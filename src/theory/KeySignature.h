// Strumvalen Guitar - the fifteen key signatures, from seven flats to seven sharps.
#pragma once

#include "theory/Note.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// One of the fifteen conventional key signatures, named by its major key note: which notes carry its sharps or
/// flats, in the order they are written, and whether a spelling is produced by the signature alone. A key note
/// that is not one of the fifteen gives the signature of C major with an empty name.
class KeySignature {
public:
    // The fifteen key notes, without register.
    inline static const NotePtr keyCf = std::make_shared<const Note>(Note::Cf);
    inline static const NotePtr keyGf = std::make_shared<const Note>(Note::Gf);
    inline static const NotePtr keyDf = std::make_shared<const Note>(Note::Df);
    inline static const NotePtr keyAf = std::make_shared<const Note>(Note::Af);
    inline static const NotePtr keyEf = std::make_shared<const Note>(Note::Ef);
    inline static const NotePtr keyBf = std::make_shared<const Note>(Note::Bf);
    inline static const NotePtr keyF = std::make_shared<const Note>(Note::F);
    inline static const NotePtr keyC = std::make_shared<const Note>(Note::C);
    inline static const NotePtr keyG = std::make_shared<const Note>(Note::G);
    inline static const NotePtr keyD = std::make_shared<const Note>(Note::D);
    inline static const NotePtr keyA = std::make_shared<const Note>(Note::A);
    inline static const NotePtr keyE = std::make_shared<const Note>(Note::E);
    inline static const NotePtr keyB = std::make_shared<const Note>(Note::B);
    inline static const NotePtr keyFs = std::make_shared<const Note>(Note::Fs);
    inline static const NotePtr keyCs = std::make_shared<const Note>(Note::Cs);

    /// From most flats to most sharps: the index minus 7 is the signed number of accidentals.
    inline static const std::vector<NotePtr> keyNotes{keyCf, keyGf, keyDf, keyAf, keyEf, keyBf, keyF, keyC,
                                                      keyG,  keyD,  keyA,  keyE,  keyB,  keyFs, keyCs};

    /// The signature of the key note; only its spelling counts (C4 gives C major, D# no valid signature).
    explicit KeySignature(NotePtr keyNote);
    explicit KeySignature(const Note& keyNote);

    /// The altered notes in written order (F# C# G# ... or Bb Eb Ab ...); empty for C major.
    const std::vector<NotePtr>& getNotesInKeySig() const { return notesInKeySig; }
    /// Every letter once as the signature makes it sound: F C G D A E B for sharp keys and C major, B E A D G C F
    /// for flat keys, the first |count| of them altered.
    const std::vector<NotePtr>& getNotesCoveredByKeySig() const { return notesCoveredByKeySig; }
    /// True for sharp keys and for C major.
    bool isKeySharp() const { return sharpKey; }
    /// Signed number of accidentals: negative for flats.
    int getNumAccsInKeySig() const { return numAccsInKeySig; }
    /// True when the signature alone produces this spelling, so no accidental need be written (register ignored).
    bool isNoteCoveredByKeySig(const Note& note) const;
    /// "D/b": the major key, then the relative minor; empty for an invalid key note.
    std::string toString() const;

private:
    /// The letters in the order sharps are added; flats are added in the reverse order.
    inline static const std::vector<NotePtr> circleOfFifths{keyF, keyC, keyG, keyD, keyA, keyE, keyB};
    static constexpr std::array<std::string_view, 15> keyNames{"Cb/ab", "Gb/eb", "Db/bb", "Ab/f",  "Eb/c",
                                                               "Bb/g",  "F/d",   "C/a",   "G/e",   "D/b",
                                                               "A/f#",  "E/c#",  "B/g#",  "F#/d#", "C#/a#"};

    NotePtr keyNote;
    std::vector<NotePtr> notesInKeySig;
    std::vector<NotePtr> notesCoveredByKeySig;
    int numAccsInKeySig = 0;
    bool sharpKey = true;
    bool validKeyNote = false;
    int keyNoteIndex = 0;

    void findKeyNote();
    void fillNotes();
};
