// Strumvalen Guitar - a note occurrence as the staff lays it out and draws it.
#pragma once

#include "instruments/common/NoteOcc.h"

#include <QColor>

class NoteGroup;

/// The staff's own occurrence: where its head and accidental go in the canvas and how the chord layout placed
/// them. The layout writes these fields and the notation drawing only reads them.
///
/// Coordinates are canvas pixels, y growing downward; a head or accidental is drawn at the point whose y is its
/// staff position's y.
class NotationNoteOcc : public NoteOcc {
public:
    /// A copy of the occurrence (not the mouse marker, not playing) at staff position `staffPos`; offsets,
    /// accidental point and the accidental flag start cleared.
    NotationNoteOcc(const NoteOcc& note, int staffPos);
    /// Copies the occurrence and its layout: `xoff`, `yoff`, `sp`, `showingAcc`, `accX`, `accY`. The drawing
    /// point, column, side, custom colour and group are not copied.
    NotationNoteOcc(const NotationNoteOcc& other);
    ~NotationNoteOcc() override = default;

    /// An invalid colour means none: the drawing then colours by mouse and selection state.
    void setCustomColor(const QColor& color) { cc = color; }
    QColor getCustomColor() const { return cc; }

    int x = 0; // the head's drawing point
    int y = 0;
    int xoff = 0;            // the head's x offset from its group's stem line
    int yoff = 0;            // the head's y before the group's origin is added
    int sp = 0;              // staff position: 7 per octave, one per letter, C4 = 35
    bool showingAcc = false; // an accidental sign is drawn
    bool positioned = false; // drawn at its point by the last layout and not erased since
    int accCol = 0;          // accidental column, 0 nearest the heads, growing leftward
    int accX = 0;            // the accidental's drawing point
    int accY = 0;
    bool flipper = false;    // the head lies on the stem's reverse side
    QColor cc;               // custom colour; invalid for none
    NoteGroup* ng = nullptr; // the group that drew it, whose ledger lines it redraws; not owned
};
