// Strumvalen Guitar - which written forms of each instrument place a quiz asks for.
#pragma once

/// The accidental rule of a quiz's question pool.
enum class AccidentalRule {
    USE_IMPLIED_KEY = 0,    // every form that belongs to the key
    USE_7NAT_5ACC = 1,      // each place once, as the instrument spells it in the key
    USE_NAT_SHARP_FLAT = 2, // every form with at most one accidental
    USE_ALL_35 = 3,         // every form, double sharps and double flats included
    USE_SPECIFIC_ACC = 4,   // only the forms with exactly the chosen number of accidentals
};
