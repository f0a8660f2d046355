// Strumvalen Guitar picture generator - an acoustic guitar drawn with QPainter, for the illustrations.
#pragma once

class QPainter;
class QPainterPath;
class QPointF;

namespace pictureAssets {

/// A steel-string acoustic guitar in the painter's current coordinates: upright, 100 units long from the top of the
/// headstock (y = 0) to the bottom of the body (y = 100), centred on x = 0. The caller sets up a transform to place,
/// turn and size it.
class GuitarDrawing {
public:
    /// The whole guitar: body, top, rosette, bridge, neck, headstock, tuners and strings.
    static void paint(QPainter& painter, bool withNeck = true);

    /// The outline of the body alone (for shadows and for an unfinished body on the workbench).
    static QPainterPath bodyOutline();

    /// The top of an unfinished body: bare spruce with its soundhole and rosette, no bridge.
    static void paintBareBody(QPainter& painter);

private:
    static void paintTop(QPainter& painter, bool finished);
    static void paintNeck(QPainter& painter);
    static void paintStrings(QPainter& painter);
};

} // namespace pictureAssets
