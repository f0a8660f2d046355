// Strumvalen Guitar - the default colours of a zone's drawing.
#pragma once

class QColor;

/// The three colours a zone's drawing uses when an occurrence has no custom colour.
class ColoredSettings {
public:
    virtual ~ColoredSettings() = default;

    /// Placed notes.
    virtual void setSetNoteColor(const QColor& color) = 0;
    virtual void setSelectedNoteColor(const QColor& color) = 0;
    /// The mouse marker.
    virtual void setMouseNoteColor(const QColor& color) = 0;
};
