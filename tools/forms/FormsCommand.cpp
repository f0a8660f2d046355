// Strumvalen Guitar - the commands of the forms tool.
#include "FormsCommand.h"

#include "common/QuotedInput.h"
#include "global/AppClass.h"
#include "instruments/common/GuitarNoteOcc.h"
#include "instruments/common/NoteZoneListener.h"
#include "instruments/fretboard/VirtualGuitar.h"
#include "theory/Chord.h"
#include "theory/Note.h"
#include "theory/Scale.h"
#include "theory/SpellingError.h"

#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

/// A malformed command; its text follows "error: " in the answer.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Words = std::vector<std::string>;

// Serves both as the fret count of the guitar that is built and as the upper limit for LOW and
// HIGH, so the two can't drift apart.
constexpr int HIGHEST_FRET = 19;

/// Nobody listens: the tool has no mouse.
class NoListener : public NoteZoneListener {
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

/// The fretboard as the program starts it, without a drawing.
std::unique_ptr<VirtualGuitar> freshGuitar(NoteZoneListener& listener) {
    return std::make_unique<VirtualGuitar>(
        listener, VirtualGuitar::LARGE_WIDTH, VirtualGuitar::LARGE_HEIGHT, 6, HIGHEST_FRET,
        VirtualGuitar::STANDARD_TUNING, Scale(Note(Note::C), Scale::MAJOR), VirtualGuitar::RIGHT_HANDED,
        QStringLiteral("samples/Melkin"), QStringLiteral(".au"), SoundMode::OFF, VirtualGuitar::DrawingFactory());
}

/// A spelling without octave, as the theory tool writes it: C, Cs, Bff.
Note parseSpelling(const std::string& word) {
    const std::optional<Note> note = Note::fromName(word);
    // A name that carries an octave also carries a note number, so a nonzero number is refused
    // even though the name itself was understood.
    if (!note || note->getAn() != 0)
        throw CommandError("not a note name: " + QuotedInput::quote(word) +
                           " (a name such as C, Cs, Bf, Bff, without octave)");
    return *note;
}

// Compares the word with the text of each listed root, so case matters and a valid spelling
// outside the list, such as Bff, is refused. The result is the list's own entry, not a newly
// parsed note.
NotePtr parseRoot(const std::string& word) {
    for (const NotePtr& root : Chord::roots) {
        if (root->toString() == word)
            return root;
    }
    throw CommandError("not a chord root: " + QuotedInput::quote(word) +
                       " (C Cs Df D Ds Ef E F Fs Gf G Gs Af A As Bf B)");
}

/// A whole number `lowest`..`highest` written in plain digits.
int parseNumber(const std::string& word, int lowest, int highest, const std::string& what) {
    const std::string range = what + " must be " + std::to_string(lowest) + ".." + std::to_string(highest);
    // Allowing digits only rules out signs, blanks and decimal points, and the limit of two
    // characters means std::stoi can neither fail nor overflow. "07" is read as 7, while "007" is
    // refused.
    if (word.empty() || word.size() > 2 || word.find_first_not_of("0123456789") != std::string::npos)
        throw CommandError(range + ", not " + QuotedInput::quote(word));
    const int number = std::stoi(word);
    if (number < lowest || number > highest)
        throw CommandError(range + ", not " + QuotedInput::quote(word));
    return number;
}

struct Window {
    int low;
    int high;
};

// Reads words 3 and 4 without checking that they exist, so expectArguments must have run before.
// LOW may equal HIGH, which gives a window of one fret.
Window parseWindow(const Words& words) {
    const int low = parseNumber(words[3], 0, HIGHEST_FRET, "LOW");
    const int high = parseNumber(words[4], 0, HIGHEST_FRET, "HIGH");
    // Both words are known to be one or two digits by now, so they are echoed without QuotedInput.
    if (low > high)
        throw CommandError("LOW must not be above HIGH: " + words[3] + " " + words[4]);
    return {low, high};
}

void expectArguments(const Words& words, const std::string& usage) {
    // The count includes the command word itself: one command and four arguments. The commands
    // index words[1] to words[4] unchecked after this.
    if (words.size() != 5)
        throw CommandError("usage: " + usage);
}

/// "4:3=C(48)": string, fret, the spelled name without octave and the absolute note number.
std::string placeText(const GuitarNoteOcc& place) {
    return std::to_string(place.getString()) + ":" + std::to_string(static_cast<int>(place.getFret())) + "=" +
           Note(place.getFn()).toString() + "(" + std::to_string(place.getAn()) + ")";
}

std::string placesText(const std::vector<NoteOcc*>& notes) {
    std::string text;
    for (const NoteOcc* note : notes) {
        // An entry that is null or not a GuitarNoteOcc fails the cast and is left out; if nothing
        // remains the answer is "none".
        if (const auto* place = dynamic_cast<const GuitarNoteOcc*>(note))
            text += (text.empty() ? "" : " ") + placeText(*place);
    }
    return text.empty() ? "none" : text;
}

std::string barreText(const VirtualGuitar& guitar) {
    const GuitarNoteOcc* top = guitar.getBarreTop();
    const GuitarNoteOcc* bottom = guitar.getBarreBottom();
    // Both ends are needed to describe a barre. A top on string 1 and a bottom on string 4 at fret
    // 3 give "1-4@3"; the fret is taken from the top alone.
    if (!top || !bottom)
        return "none";
    return std::to_string(top->getString()) + "-" + std::to_string(bottom->getString()) + "@" +
           std::to_string(static_cast<int>(top->getFret()));
}

/// The muted-string markers on the board, from string 5 down to 0: "5:0,4:0".
std::string mutesText(const VirtualGuitar& guitar) {
    std::vector<const GuitarNoteOcc*> placed = guitar.getPlacedNotes();
    std::string text;
    // Walking backwards gives string 5 first only as long as getPlacedNotes lists the strings in
    // rising order.
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        if ((*it)->getMuteIt())
            text += (text.empty() ? "" : ",") + std::to_string((*it)->getString()) + ":" +
                    std::to_string(static_cast<int>((*it)->getFret()));
    }
    return text.empty() ? "none" : text;
}

std::string chordFormCommand(const Words& words) {
    expectArguments(words, "chordform ROOT TYPE LOW HIGH");
    const NotePtr root = parseRoot(words[1]);
    // The limit follows the chord table, but parseNumber reads at most two digits, so types above
    // 99 could not be reached.
    const int type = parseNumber(words[2], 0, Chord::getNumChords() - 1, "chord TYPE");
    const Window window = parseWindow(words);
    const Chord chord(root, type);

    // Declared before the guitar, which receives it by reference, so that it is destroyed after
    // the guitar.
    NoListener listener;
    const auto guitar = freshGuitar(listener);
    // The order matters: the chord's notes are put on the whole board, getChordForm picks a form
    // within the window, and fitToHand works on that form. The complete, good, barre and mute
    // facts are read from the guitar afterwards, so they describe its state after the fitting.
    guitar->doAllChordNotes(chord, AppClass::NOT_IN_FORM_FRET);
    const std::vector<NoteOcc*> form = guitar->getChordForm(window.low, window.high);
    const std::vector<NoteOcc*> fingered = guitar->fitToHand(form, chord, window.low, window.high);
    return placesText(fingered) + " | complete=" + (guitar->getChordComplete() ? "1" : "0") +
           " good=" + (guitar->getGoodPosition() ? "1" : "0") + " | barre=" + barreText(*guitar) +
           " | mutes=" + mutesText(*guitar);
}

// Takes the same path as chordFormCommand but has no fitting step, so the places are printed just
// as getScaleForm returns them. The tonic goes through parseSpelling and is therefore not bound to
// the chord roots.
std::string scaleFormCommand(const Words& words) {
    expectArguments(words, "scaleform TONIC TYPE LOW HIGH");
    const Note tonic = parseSpelling(words[1]);
    const int type = parseNumber(words[2], 0, Scale::getNumScales() - 1, "scale TYPE");
    const Window window = parseWindow(words);
    const Scale scale(tonic, type);

    NoListener listener;
    const auto guitar = freshGuitar(listener);
    guitar->doAllScaleNotes(scale, AppClass::NOT_IN_FORM_FRET);
    return placesText(guitar->getScaleForm(window.low, window.high));
}

std::string run(const Words& words) {
    // Must come before words[0] is read; a line that is empty or holds only blanks ends here.
    if (words.empty())
        throw CommandError("empty line (commands: chordform, scaleform)");
    if (words[0] == "chordform")
        return chordFormCommand(words);
    if (words[0] == "scaleform")
        return scaleFormCommand(words);
    throw CommandError("unknown command " + QuotedInput::quote(words[0]) + " (commands: chordform, scaleform)");
}

} // namespace

std::string FormsCommand::answer(const std::string& line) {
    Words words;
    std::istringstream in(line);
    // Extraction skips any run of blanks or tabs, so extra spacing between arguments doesn't
    // change the word count.
    for (std::string word; in >> word;)
        words.push_back(word);
    try {
        return run(words);
    } catch (const SpellingError&) {
        // Handlers are tried in order, so this one stands before the general one to give its fixed
        // text in place of the exception's own.
        return "error: needs three accidentals";
    } catch (const std::exception& failure) {
        // Turning the failure into an answer keeps the one line in, one line out exchange going:
        // the caller's loop carries on with the next command.
        return std::string("error: ") + failure.what();
    }
}
