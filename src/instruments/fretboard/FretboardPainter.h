// Strumvalen Guitar - the fretboard's drawing: the photograph of the neck with the notes painted over it.
#pragma once

#include "instruments/common/ColoredSettings.h"
#include "instruments/common/FrettedDrawing.h"
#include "instruments/fretboard/FretboardSpots.h"
#include "instruments/fretboard/GuitarFrame.h"
#include "instruments/fretboard/SPoint.h"
#include "instruments/fretboard/VirtualGuitar.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPolygon>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class GuitarCanvas;
class QPainter;

/// Draws the fretboard into its canvas's back buffer: a photograph of the neck, with placed notes, mouse markers,
/// bars, muted strings, the fret-window pointers and the click prompt painted over it; erasing repaints the
/// photograph through the marker's rectangle. It also answers the hit test that turns a canvas point into a string
/// and a place. The drawing brings the fretboard's window and canvas with it and owns them.
///
/// Geometry is given at the reference width of 1000 (FretboardSpots) and scaled to the drawing width by
/// truncation; for a left-handed player the mirrored photograph is used and every x becomes width - x.
class FretboardPainter : public FrettedDrawing, public ColoredSettings {
public:
    /// Pixels taken off the width and height of filled note ovals; 1 on 32-bit x86 only, where the original
    /// platform filled ovals a pixel fatter, else 0.
#if defined(__i386__)
    static constexpr int FAT_FILL = 1;
#else
    static constexpr int FAT_FILL = 0;
#endif
    static inline const QString needClick = QStringLiteral("Click Again to Continue");

    FretboardPainter(VirtualGuitar& owner, int width, int height, Hand handedness,
                     GuitarFrame::FileCommand mainControl);
    ~FretboardPainter() override;
    FretboardPainter(const FretboardPainter&) = delete;
    FretboardPainter& operator=(const FretboardPainter&) = delete;

    /// What `VirtualGuitar` needs to build its drawing: this drawing with its window, whose close control sends
    /// "Quit" to `mainControl`.
    static VirtualGuitar::DrawingFactory factory(const GuitarFrame::FileCommand& mainControl);

    // FrettedDrawing.
    void drawGuitar() override;
    void draw(const GuitarNoteOcc& gno) override;
    void erase(const GuitarNoteOcc& gno) override;
    void drawMouse(const GuitarNoteOcc& gno) override;
    void eraseMouse(const GuitarNoteOcc& gno) override;
    void drawBetween(const GuitarNoteOcc& from, const GuitarNoteOcc& to, const QColor& color) override;
    void eraseBetween(const GuitarNoteOcc& from, const GuitarNoteOcc& to) override;
    void drawRange(int lowFret, int highFret) override;
    void updateRange() override;
    void eraseDisplayedRange() override;
    void setSize(const QString& size) override;
    void setHand(const QString& hand) override;
    void pointToStringFretPoint(int x, int y, InputType inputMode, StringFret& stringFret) override;
    void drawNeedClick(bool show) override;

    // ColoredSettings: kept, but the fretboard draws with the fixed palette colours.
    void setSetNoteColor(const QColor& color) override {
        setNoteColor = color;
    }
    void setSelectedNoteColor(const QColor& color) override {
        selectedNoteColor = color;
    }
    void setMouseNoteColor(const QColor& color) override {
        mouseNoteColor = color;
    }

    /// Euclidean distance, in double precision.
    static double distance(double x1, double y1, double x2, double y2);
    /// Distance from (x, y) to the foot of its perpendicular on the line through p1 and p2, the foot truncated to
    /// whole pixels. The line must be neither horizontal nor vertical (no string of the tables is).
    static double line2PointDistance(const QPoint& p1, const QPoint& p2, int x, int y);

    /// Centre of a regular place (fret 0..19) or a harmonic place (0..7) at the current width and hand.
    const SPoint& getRegSpot(int string, int fret) const;
    const SPoint& getHarmSpot(int string, int harmonic) const;
    int getOurWidth() const {
        return ourWidth;
    }
    int getOurHeight() const {
        return ourHeight;
    }
    /// The resource name of the photograph in use, e.g. "images/nz/KX5_800l.jpg".
    QString getLoadingImageFile() const {
        return loadingImageFile;
    }
    /// True when the photograph could not be read and a plain stand-in is shown instead.
    bool getErrored() const {
        return errored;
    }
    /// What the drawing repaints when it erases: the photograph, or its stand-in.
    const QImage& picture();

    GuitarFrame& getFrame() {
        return *guitarFrame;
    }
    GuitarCanvas& getCanvas() {
        return *guitarCanvas;
    }

private:
    using SpotRow = std::array<SPoint, FretboardSpots::NUM_REG_SPOTS>;
    using HarmRow = std::array<SPoint, FretboardSpots::NUM_HARM_SPOTS>;

    void setupImage(int width, Hand hand);
    void imageLoaded();
    void scaleSPoints(int width);
    void setSpotHandedness(Hand hand);
    void setDrawingSizes(int width, int height);
    QPolygon alterDiamond(int x, int y, int inset) const;
    QPolygon barDiamond(int x1, int y1, int x2, int y2) const;

    /// The regular spot of the occurrence's string and (truncated) fret, or null when it names no place.
    const SPoint* regularSpotOf(const GuitarNoteOcc& gno) const;
    /// The harmonic spot of the occurrence's string and harmonic position, or null.
    const SPoint* harmonicSpotOf(const GuitarNoteOcc& gno) const;
    QRect markerBox(const QPoint& centre) const;

    void fillOval(QPainter& g, const QPoint& centre) const;
    void drawRing(QPainter& g, const QPoint& centre) const;
    void drawMuted(QPainter& g, const QPoint& centre) const;
    void drawNoteShape(QPainter& g, const QPoint& centre, const GuitarNoteOcc& gno, const QColor& color) const;
    void drawPointer(QPainter& g, int fret) const;
    QRect pointerBox(int fret) const;
    QRect needClickBox();

    /// Repaints the picture inside `area` and shows the change.
    void repaintPicture(const QRect& area);
    /// Shows a change of the back buffer inside `area`.
    void touched(const QRect& area);

    QColor setNoteColor;
    QColor selectedNoteColor;
    QColor mouseNoteColor;
    QStringList doneImages;
    Hand currentHand;
    Hand currentHandData = Hand::RIGHT_HANDED;
    int currentPos = 0;
    int currentEndPos = -1;
    std::array<SpotRow, FretboardSpots::NUM_STRINGS> regSpots;
    std::array<HarmRow, FretboardSpots::NUM_STRINGS> harmSpots;
    VirtualGuitar& owner;
    bool errored = false;
    bool doneLoading = false;
    bool startedLoading = false;
    QString loadingImageFile;
    const QImage* img = nullptr;
    QImage standIn;
    int regOffX = -8, regOffY = -6, regWidth = 17, regHeight = 13;
    int harmOffX = -8, harmOffY = -6, harmWidth = 17, harmHeight = 13;
    int ourWidth = VirtualGuitar::LARGE_WIDTH;
    int ourHeight = VirtualGuitar::LARGE_HEIGHT;
    QFont fNeedClick;
    static inline bool gotFMonce = false;
    static inline int needClickLen = 0;
    static inline int needClickAscent = 0;
    static inline int needClickDescent = 0;

    std::unique_ptr<GuitarFrame> guitarFrame;
    GuitarCanvas* guitarCanvas; // a child of the frame
};
