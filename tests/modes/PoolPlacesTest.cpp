// The written forms of a pool pinned back to their instrument places.
#include "modes/PoolPlaces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

NoteOcc place(int fn, int octave, int occurrence, InputType type = NoteOcc::REGULAR) {
    return NoteOcc(Note(fn, octave), occurrence, type, false);
}

/// "Df/1": the written form without register, then the occurrence number.
std::string text(const std::vector<NoteOcc>& entries) {
    std::string joined;
    for (const NoteOcc& entry : entries) {
        if (!joined.empty())
            joined += ' ';
        joined += Note(entry.getFn()).toString() + '/' + std::to_string(entry.getOccurrence());
    }
    return joined;
}

TEST(PoolPlacesTest, FormsKeepTheirPlaceAndTakeTheQuizsType) {
    // C#4 on its second place, E4 on its first.
    const std::vector<NoteOcc> raw{place(Note::Cs, 4, 1), place(Note::E, 4, 0)};
    const Scale cMajor(Note(Note::C), Scale::MAJOR);

    const std::vector<NoteOcc> pool =
        PoolPlaces::rewrite(raw, {AccidentalRule::USE_ALL_35, 0, cMajor}, NoteOcc::HARMONIC);
    EXPECT_EQ(text(pool), "Cs/1 Df/1 Bss/1 Dss/0 E/0 Ff/0");
    for (const NoteOcc& entry : pool) {
        EXPECT_EQ(entry.getType(), NoteOcc::HARMONIC);
        EXPECT_EQ(entry.getAn(), entry.getOccurrence() == 1 ? 61 : 64);
    }

    // Each place once: the places themselves, spelled and typed as the instrument gave them.
    const std::vector<NoteOcc> asGiven =
        PoolPlaces::rewrite(raw, {AccidentalRule::USE_7NAT_5ACC, 0, cMajor}, NoteOcc::HARMONIC);
    EXPECT_EQ(text(asGiven), "Cs/1 E/0");
    EXPECT_EQ(asGiven[0].getType(), NoteOcc::REGULAR);
}

} // namespace
