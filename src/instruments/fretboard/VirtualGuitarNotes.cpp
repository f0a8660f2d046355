// The fretboard's placed notes, its mouse marker, its sound and its mouse entry points.
#include "instruments/fretboard/VirtualGuitar.h"

#include "global/AppClass.h"
#include "global/sound/AudioClip.h"
#include "global/sound/SoundEngine.h"
#include "instruments/common/NoteZoneListener.h"

#include <algorithm>
#include <chrono>

namespace {

/// Every occurrence of the per-string lists, string by string.
std::vector<const GuitarNoteOcc*> flatten(const std::vector<std::vector<std::shared_ptr<GuitarNoteOcc>>>& lists) {
    // The pointers are borrowed from the lists and hold only until the occurrence is removed and
    // released.
    std::vector<const GuitarNoteOcc*> all;
    for (const auto& list : lists) {
        for (const auto& gno : list)
            all.push_back(gno.get());
    }
    return all;
}

} // namespace

// ---- Placed notes ----

void VirtualGuitar::addNoteOcc(NoteOcc* note) {
    // A default QColor is an invalid colour, which stands for no custom colour.
    commonAdd(note, QColor(), false);
}

void VirtualGuitar::addNoteOcc(NoteOcc* note, const QColor& color) {
    commonAdd(note, color, false);
}

void VirtualGuitar::addNoteOcc(NoteOcc* note, const QColor& color, bool mute) {
    commonAdd(note, color, mute);
}

// Shared by the addNoteOcc overloads and the chord code. It returns a borrowed pointer to the
// listed place, or null when the note is ignored or has no place on this fretboard. Adding the
// same note twice lists it twice.
GuitarNoteOcc* VirtualGuitar::commonAdd(NoteOcc* note, const QColor& color, bool mute) {
    if (NoteOcc::ignored(note))
        return nullptr;
    GnoPtr place = noteOcc2GNO(*note);
    if (!place)
        return nullptr;
    // Colour and mute state are set before draw, which receives only the place itself.
    place->setCustomColor(color);
    place->setMuteIt(mute);
    fretted[static_cast<std::size_t>(place->getString())].push_back(place);
    draw(*place);
    return place.get();
}

void VirtualGuitar::deleteNoteOcc(NoteOcc* note) {
    if (NoteOcc::ignored(note))
        return;
    const GnoPtr place = noteOcc2GNO(*note);
    if (!place)
        return;
    GnoList& list = fretted[static_cast<std::size_t>(place->getString())];
    // Matches by equality, so the caller may pass any equal occurrence. Only the first match
    // leaves the list; a second listing of the same note stays.
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const GnoPtr& placed) { return placed->isOrEquals(*place); });
    if (found != list.end()) {
        // Holds the occurrence past the list erase, so the count test below can be made and the
        // address compared while the object still exists. A count of 1 means this local is the
        // last owner.
        const GnoPtr removed = *found;
        list.erase(found);
        // A harmonic place lives only while it is listed: no bar may keep pointing at it once it is gone.
        if (removed.use_count() == 1)
            dropConnectionsTo(removed.get());
    }
    erase(*place);
}

void VirtualGuitar::dropConnectionsTo(const GuitarNoteOcc* gone) {
    // A bar may run between strings, so every list is searched, not just that of the removed
    // place.
    for (const GnoList& list : fretted) {
        for (const GnoPtr& placed : list) {
            if (placed->getOtherGNO() == gone) {
                placed->setOtherGNO(nullptr);
                placed->setConnectColor(QColor());
            }
        }
    }
}

// The note must not be null; callers test it first. Strings are searched from 0 up and the first
// match wins.
GuitarNoteOcc* VirtualGuitar::findPlaced(const NoteOcc* note) {
    for (const GnoList& list : fretted) {
        for (const GnoPtr& placed : list) {
            if (placed->isOrEquals(*note))
                return placed.get();
        }
    }
    return nullptr;
}

void VirtualGuitar::initAll(std::span<NoteOcc* const> notes, NoteOcc* mouse) {
    for (NoteOcc* note : notes) {
        if (NoteOcc::ignored(note))
            continue;
        if (GnoPtr place = noteOcc2GNO(*note)) {
            // Unlike commonAdd, this leaves the place's colour and mute state as they are. Nothing
            // is cleared first, so the notes join whatever is already on the board.
            fretted[static_cast<std::size_t>(place->getString())].push_back(place);
            draw(*place);
        }
    }
    if (mouse)
        setMouseNoteOcc(mouse);
}

void VirtualGuitar::clearAll() {
    // Bars go first, because erasing one needs both of its ends, and the lists that may own those
    // ends are emptied below.
    for (const GnoList& list : fretted) {
        for (const GnoPtr& placed : list) {
            if (GuitarNoteOcc* other = placed->getOtherGNO()) {
                eraseBetween(*placed, *other);
                // The other end may be gone once the board is cleared; keep no pointer to it.
                placed->setOtherGNO(nullptr);
                placed->setConnectColor(QColor());
            }
        }
    }
    clearAllMouseOcc();
    clearAllFretted();
    // Only drops the barre pointers and mutes; their drawing was already erased in the steps
    // above.
    forgetChordBar();
}

void VirtualGuitar::clearAllFretted() {
    for (GnoList& list : fretted) {
        for (const GnoPtr& placed : list)
            erase(*placed);
        list.clear();
    }
}

// Works on the very occurrence passed in, without looking for an equal one on the board, so it
// must be a GuitarNoteOcc. The old colour is returned so a caller can put it back; an invalid
// colour is returned if nothing was changed.
QColor VirtualGuitar::setNoteOccColor(NoteOcc* note, const QColor& color) {
    auto* place = NoteOcc::ignored(note) ? nullptr : dynamic_cast<GuitarNoteOcc*>(note);
    if (!place)
        return {};
    const QColor previous = place->getCustomColor();
    place->setCustomColor(color);
    draw(*place);
    return previous;
}

void VirtualGuitar::setNoteOccSpecific(NoteOcc* note, int specific) {
    if (auto* place = NoteOcc::ignored(note) ? nullptr : dynamic_cast<GuitarNoteOcc*>(note))
        place->setSpecific(specific);
}

int VirtualGuitar::getNoteOccSpecific(NoteOcc* note) {
    const auto* place = NoteOcc::ignored(note) ? nullptr : dynamic_cast<GuitarNoteOcc*>(note);
    return place ? place->getSpecific() : 0;
}

void VirtualGuitar::selectNoteOcc(NoteOcc* note) {
    if (NoteOcc::ignored(note))
        return;
    // The selection is put on the placed occurrence, not on the argument, which may be a mere
    // equal of it.
    if (GuitarNoteOcc* placed = findPlaced(note)) {
        placed->setSelected(true);
        draw(*placed);
    }
}

void VirtualGuitar::unSelectNoteOcc(NoteOcc* note) {
    if (NoteOcc::ignored(note))
        return;
    if (GuitarNoteOcc* placed = findPlaced(note)) {
        placed->setSelected(false);
        draw(*placed);
    }
}

void VirtualGuitar::connect2NoteOccs(NoteOcc* from, NoteOcc* to, const QColor& color) {
    auto* a = NoteOcc::ignored(from) ? nullptr : dynamic_cast<GuitarNoteOcc*>(from);
    auto* b = NoteOcc::ignored(to) ? nullptr : dynamic_cast<GuitarNoteOcc*>(to);
    if (!a || !b)
        return;
    // The link is kept on the first end only. eraseBetweenNoteOccs therefore needs its arguments
    // in the same order to clear it.
    a->setOtherGNO(b);
    a->setConnectColor(color);
    drawBetween(*a, *b, color);
}

void VirtualGuitar::eraseBetweenNoteOccs(NoteOcc* from, NoteOcc* to) {
    auto* a = NoteOcc::ignored(from) ? nullptr : dynamic_cast<GuitarNoteOcc*>(from);
    auto* b = NoteOcc::ignored(to) ? nullptr : dynamic_cast<GuitarNoteOcc*>(to);
    if (!a || !b)
        return;
    eraseBetween(*a, *b);
    a->setOtherGNO(nullptr);
    a->setConnectColor(QColor());
}

NoteOcc* VirtualGuitar::calculateSelectedNote() {
    const bool nothingPlaced = std::all_of(fretted.begin(), fretted.end(), [](const GnoList& l) { return l.empty(); });
    if (nothingPlaced)
        return nullptr;
    for (const GnoList& list : mouseGNO) {
        for (const GnoPtr& mouse : list) {
            if (mouse->getSelected()) {
                // The answer is the first note placed on the string of the selected mouse marker,
                // whatever its fret, or null if that string is empty.
                const GnoList& onString = fretted[static_cast<std::size_t>(mouse->getString())];
                return onString.empty() ? nullptr : onString.front().get();
            }
        }
    }
    return nullptr;
}

// ---- Mouse marker ----

void VirtualGuitar::setMouseNoteOcc(NoteOcc* note) {
    if (NoteOcc::ignored(note))
        return;
    const int an = note->getAn();
    const int k = note->getOccurrence();
    if (note->getType() == NoteOcc::REGULAR) {
        int count = 0;
        for (int s = 0; s < numStrings; ++s) {
            if (!inRange(s, an))
                continue;
            // The occurrence number counts only the strings that can sound the note. If strings 0,
            // 1 and 2 can and k is 1, string 0 gets count 0 and string 1 gets count 1, so string 1
            // is the mouse's place. The count must advance even for places that are not shown.
            const bool mousePlace = count++ == k;
            if (showAllEquivalentNotes || mousePlace) {
                // The fret is the distance from the open string: with an open note of 64, note 67
                // lies at fret 3.
                auto place = std::make_shared<GuitarNoteOcc>(*note, k, s, static_cast<float>(an - openAn(s)));
                place->setSelected(mousePlace);
                addMouseOcc(std::move(place));
            }
        }
        return;
    }
    for (const auto& row : naturalHarmonics) {
        for (const GnoPtr& harmonic : row) {
            const bool mousePlace = harmonic->getOccurrence() == k;
            if (harmonic->getAn() == an && (showAllEquivalentNotes || mousePlace)) {
                // A copy is marked, so the shared harmonic in the table never becomes selected.
                auto place = std::make_shared<GuitarNoteOcc>(*harmonic);
                place->setSelected(mousePlace);
                addMouseOcc(std::move(place));
            }
        }
    }
}

void VirtualGuitar::addMouseOcc(GnoPtr place) {
    // The string is read before the pointer is moved into the list; afterwards place is empty,
    // hence the draw through list.back().
    GnoList& list = mouseGNO[static_cast<std::size_t>(place->getString())];
    list.push_back(std::move(place));
    drawMouse(*list.back());
}

void VirtualGuitar::clearAllMouseOcc() {
    for (GnoList& list : mouseGNO) {
        for (const GnoPtr& mouse : list)
            eraseMouse(*mouse);
        list.clear();
    }
}

void VirtualGuitar::clearMouseNoteOcc(NoteOcc* note) {
    if (NoteOcc::ignored(note))
        return;
    // All markers go, not just the one for this note, since equivalent places may be shown too.
    clearAllMouseOcc();
    // Erasing the marker may have erased what lay under it.
    for (const GnoList& list : fretted) {
        for (const GnoPtr& placed : list)
            draw(*placed);
    }
}

void VirtualGuitar::modifyMouseNoteOcc(NoteOcc* note) {
    if (NoteOcc::ignored(note))
        return;
    clearMouseNoteOcc(note);
    setMouseNoteOcc(note);
}

// ---- Sound ----

QString VirtualGuitar::getAcName(int string, int an, InputType type) const {
    // Strings are numbered from 1 in the name and the note number follows with no separator:
    // string 0 with note 64 gives "/S164", and its harmonic "/S164h".
    return baseSoundDir + QStringLiteral("/S") + QString::number(string + 1) + QString::number(an) +
           (type == NoteOcc::REGULAR ? QString() : QStringLiteral("h")) + soundExtension;
}

void VirtualGuitar::prefetchSamples() {
    // Only the samples of the places the fretboard takes now: the harmonics' wait until harmonics are taken,
    // so a student who never uses them does not hold them in memory.
    prefetching = true;
    SoundEngine& sounds = SoundEngine::instance();
    for (int s = 0; s < numStrings; ++s) {
        if (inputMode == NoteOcc::REGULAR) {
            for (int f = 0; f <= numFrets; ++f)
                sounds.prefetch(AppClass::getFileBase(getAcName(s, openAn(s) + f, NoteOcc::REGULAR)));
            continue;
        }
        for (const GnoPtr& harmonic : naturalHarmonics[static_cast<std::size_t>(s)])
            sounds.prefetch(AppClass::getFileBase(getAcName(s, harmonic->getAn(), NoteOcc::HARMONIC)));
    }
}

std::shared_ptr<AudioClip> VirtualGuitar::getAc(const QString& name) {
    return AppClass::getAudioClip(name);
}

// Looks for an occurrence already known before making one: the selected mouse marker, a placed
// note, then one made here earlier. Null means the note has no place on the fretboard.
GuitarNoteOcc* VirtualGuitar::findPlayingNoteOcc(const NoteOcc& note) {
    for (const GnoList& list : mouseGNO) {
        for (const GnoPtr& mouse : list) {
            if (mouse->isOrEquals(note) && mouse->getSelected())
                return mouse.get();
        }
    }
    if (GuitarNoteOcc* placed = findPlaced(&note))
        return placed;
    for (const GnoPtr& sounded : playingOnly) {
        if (sounded->isOrEquals(note))
            return sounded.get();
    }
    GnoPtr place = noteOcc2GNO(note);
    if (!place)
        return nullptr;
    // Kept so the returned pointer stays valid, and so a later stop finds the occurrence that was
    // played.
    playingOnly.push_back(place);
    return place.get();
}

GuitarNoteOcc* VirtualGuitar::homeOf(const GuitarNoteOcc& gno) {
    const int s = gno.getString();
    if (s < 0 || s >= numStrings)
        return nullptr;
    if (gno.getType() == NoteOcc::REGULAR) {
        const int f = static_cast<int>(gno.getFret());
        // The note must agree with its string and fret, or a clip could be cached under the wrong
        // cell. With an open note of 64, fret 3 accepts only 67.
        if (f < 0 || f > numFrets || gno.getAn() != openAn(s) + f)
            return nullptr;
        GnoPtr& cached = GNOcache[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
        if (!cached)
            cached = std::make_shared<GuitarNoteOcc>(gno, s, static_cast<float>(f));
        return cached.get();
    }
    for (const GnoPtr& harmonic : naturalHarmonics[static_cast<std::size_t>(s)]) {
        if (harmonic->getFret() == gno.getFret() && harmonic->getAn() == gno.getAn() &&
            gno.getType() == NoteOcc::HARMONIC)
            return harmonic.get();
    }
    return nullptr;
}

// Tries the occurrence's own clip, then its home's, and loads only if both are empty. A null
// result from loading is stored as null, so the next call tries again.
std::shared_ptr<AudioClip> VirtualGuitar::clipToPlay(GuitarNoteOcc& gno) {
    if (gno.getAc())
        return gno.getAc();
    // The mouse marker is made anew on every move: its place keeps the clip, so each sample loads once.
    GuitarNoteOcc* home = homeOf(gno);
    if (home && home->getAc()) {
        gno.setAc(home->getAc());
        return gno.getAc();
    }
    gno.setAc(getAc(getAcName(gno.getString(), gno.getAn(), gno.getType())));
    if (home)
        home->setAc(gno.getAc());
    return gno.getAc();
}

void VirtualGuitar::playNoteOcc(NoteOcc* note) {
    if (NoteOcc::ignored(note) || !soundModeOn)
        return;
    // Reached only with sound on, so a silent fretboard adds nothing to playingOnly.
    if (GuitarNoteOcc* sounding = findPlayingNoteOcc(*note)) {
        if (const auto clip = clipToPlay(*sounding))
            clip->play();
    }
}

void VirtualGuitar::strumNoteOccs(std::span<NoteOcc* const> notes) {
    if (!soundModeOn)
        return;
    std::vector<GuitarNoteOcc*> strings;
    for (NoteOcc* note : notes) {
        if (NoteOcc::ignored(note))
            continue;
        if (GuitarNoteOcc* sounding = findPlayingNoteOcc(*note))
            strings.push_back(sounding);
    }
    // The lowest string is the last one (string 5); on one string, the lower note first.
    std::stable_sort(strings.begin(), strings.end(), [](const GuitarNoteOcc* a, const GuitarNoteOcc* b) {
        return a->getString() != b->getString() ? a->getString() > b->getString() : a->getAn() < b->getAn();
    });
    std::chrono::milliseconds delay{0};
    for (GuitarNoteOcc* sounding : strings) {
        if (const auto clip = clipToPlay(*sounding)) {
            clip->playAfter(delay);
            // The delay grows only after a note that has a clip, so a missing sample leaves no
            // gap: three clips start at 0, STRUM_MS and twice STRUM_MS.
            delay += std::chrono::milliseconds(STRUM_MS);
        }
    }
}

void VirtualGuitar::stopNoteOcc(NoteOcc* note) {
    if (NoteOcc::ignored(note) || !soundModeOn)
        return;
    GuitarNoteOcc* sounding = findPlayingNoteOcc(*note);
    if (!sounding)
        return;
    // The occurrence found may be a newer copy of the one that was played; the place's clip is the same.
    const GuitarNoteOcc* home = sounding->getAc() ? sounding : homeOf(*sounding);
    if (home && home->getAc())
        home->getAc()->stop();
}

// ---- Mouse ----

void VirtualGuitar::pointToNoteOcc(int x, int y, NoteOcc& target) {
    pointToStringFretPoint(x, y, inputMode, tmpStringFret);
    // Clamping keeps a point beside the strings on the nearest one, and keeps the index valid for
    // the lookups below.
    const int s = std::clamp(tmpStringFret.string, 0, numStrings - 1);
    if (inputMode == NoteOcc::REGULAR) {
        target.jump(openNote(s), std::clamp(tmpStringFret.fret, 0, numFrets), scale);
        // Must follow jump, because the occurrence number is worked out from the note just set.
        target.setOccurrence(regularOccurrence(s, target.getAn()));
        target.setType(NoteOcc::REGULAR);
        return;
    }
    // In harmonic mode the fret field is an index into the string's row of harmonics, not a fret
    // number, so it has its own upper limit.
    const int h = std::clamp(tmpStringFret.fret, 0, NUM_HARM_PER_STRING - 1);
    target.mutate(*naturalHarmonics[static_cast<std::size_t>(s)][static_cast<std::size_t>(h)]);
}

std::vector<const GuitarNoteOcc*> VirtualGuitar::getPlacedNotes() const {
    return flatten(fretted);
}

std::vector<const GuitarNoteOcc*> VirtualGuitar::getMouseMarks() const {
    return flatten(mouseGNO);
}
