// Strumvalen Guitar - the commands of the theory tool.
#include "TheoryCommand.h"

#include "common/QuotedInput.h"
#include "theory/Chord.h"
#include "theory/Interval.h"
#include "theory/KeySignature.h"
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

// Turns a missing result into a CommandError, so the commands can use the returned note without a
// check of their own. The wrong word goes into the message through QuotedInput.
Note parseNote(const std::string& word) {
    const std::optional<Note> note = Note::fromName(word);
    if (!note) {
        throw CommandError("not a note: " + QuotedInput::quote(word) +
                           " (a name such as C, Cs, Bff, optionally an octave 0-9)");
    }
    return *note;
}

// Accepts one or two decimal digits below `count`; `what` names the kind of type in the message.
// With a count of 12, "11" and "07" pass, "12" fails the range test, and "-1", "007" and "1x"
// already fail the digit test.
int parseType(const std::string& word, int count, const std::string& what) {
    const std::string range = what + " type must be 0.." + std::to_string(count - 1);
    if (word.empty() || word.size() > 2 || word.find_first_not_of("0123456789") != std::string::npos) {
        throw CommandError(range + ", not " + QuotedInput::quote(word));
    }
    // The word is now one or two digits, so std::stoi can neither throw nor overflow, and the
    // result can't be negative. Only the upper bound is left to test.
    const int type = std::stoi(word);
    if (type >= count) {
        throw CommandError(range + ", not " + QuotedInput::quote(word));
    }
    return type;
}

// `count` leaves out the command's own name, which is words[0]: "interval C E" is three words for
// a count of 2. Each command calls this before it reads words[1] or words[2], since those accesses
// are unchecked. Extra words are refused as well as missing ones.
void expectArguments(const Words& words, std::size_t count, const std::string& usage) {
    if (words.size() != count + 1) {
        throw CommandError("usage: " + usage);
    }
}

// Puts single spaces between the notes and none at the ends; an empty list gives an empty string.
// Each pointer is dereferenced, so none may be null.
std::string joined(const std::vector<NotePtr>& notes) {
    std::string text;
    for (const NotePtr& note : notes) {
        if (!text.empty()) {
            text += ' ';
        }
        text += note->toString();
    }
    return text;
}

std::string noteCommand(const Words& words) {
    expectArguments(words, 1, "note N");
    return parseNote(words[1]).toString();
}

std::string intervalCommand(const Words& words) {
    expectArguments(words, 2, "interval N1 N2");
    const Note first = parseNote(words[1]);
    const Note second = parseNote(words[2]);
    // Without registers the interval is the upward one within the octave; with them it is measured between the
    // two pitches. One register alone gives neither, so it is refused rather than guessed.
    if ((first.getAn() == 0) != (second.getAn() == 0)) {
        throw CommandError("give both notes an octave or neither, not " + QuotedInput::quote(words[1]) + " and " +
                           QuotedInput::quote(words[2]));
    }
    const Interval interval(first, second);
    return interval.toString() + " " + std::to_string(interval.getSemitonesInInterval());
}

std::string scaleCommand(const Words& words) {
    expectArguments(words, 2, "scale N TYPE");
    // Parsed in its own statement, before the type, so that a line with both words wrong reports
    // the note.
    const Note tonic = parseNote(words[1]);
    const Scale scale(tonic, parseType(words[2], Scale::getNumScales(), "scale"));
    return joined(scale.getNotesInScale()) + " | " + joined(scale.getAllNoteNames());
}

std::string chordCommand(const Words& words) {
    expectArguments(words, 2, "chord N TYPE");
    const Note root = parseNote(words[1]);
    return joined(Chord(root, parseType(words[2], Chord::getNumChords(), "chord")).getNotesInChord());
}

std::string keyCommand(const Words& words) {
    expectArguments(words, 1, "key N");
    const KeySignature key(parseNote(words[1]));
    return key.toString() + " " + std::to_string(key.getNumAccsInKeySig()) + " " +
           (key.isKeySharp() ? "sharp" : "flat") + " | " + joined(key.getNotesInKeySig()) + " | " +
           joined(key.getNotesCoveredByKeySig());
}

// The scale is built as MAJOR whatever TYPE says; the requested type goes only to getTrueTonic.
std::string trueTonicCommand(const Words& words) {
    expectArguments(words, 2, "truetonic N TYPE");
    const Note tonic = parseNote(words[1]);
    const int type = parseType(words[2], Scale::getNumScales(), "scale");
    return Scale(tonic, Scale::MAJOR).getTrueTonic(type).toString();
}

// Picks the command by an exact, case-sensitive match of the first word. A new command needs a
// branch here and its name in both lists of commands in the messages.
std::string run(const Words& words) {
    if (words.empty()) {
        throw CommandError("empty line (commands: note, interval, scale, chord, key, truetonic)");
    }
    const std::string& command = words[0];
    if (command == "note") {
        return noteCommand(words);
    }
    if (command == "interval") {
        return intervalCommand(words);
    }
    if (command == "scale") {
        return scaleCommand(words);
    }
    if (command == "chord") {
        return chordCommand(words);
    }
    if (command == "key") {
        return keyCommand(words);
    }
    if (command == "truetonic") {
        return trueTonicCommand(words);
    }
    throw CommandError("unknown command " + QuotedInput::quote(command) +
                       " (commands: note, interval, scale, chord, key, truetonic)");
}

} // namespace

std::string TheoryCommand::answer(const std::string& line) {
    Words words;
    std::istringstream in(line);
    // Extraction skips any run of whitespace, so a blank line leaves `words` empty and run()
    // answers it with an error.
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    // Parsing and theory failures both arrive as exceptions and become the answer here.
    // SpellingError is caught ahead of std::exception so that it gets its fixed text rather than
    // its own what().
    try {
        return run(words);
    } catch (const SpellingError&) {
        return "error: needs three accidentals";
    } catch (const std::exception& failure) {
        return std::string("error: ") + failure.what();
    }
}
