// Strumvalen Guitar - the base of the small picture canvases of the mode windows.
#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>

class QPainter;

/// A fixed-size canvas that keeps what it shows in a back buffer: every change of what it shows paints the
/// whole buffer again through `draw` and asks for an update; painting only copies the buffer. The buffer
/// starts transparent, so whatever a canvas leaves unpainted shows the background of the panel it sits on.
class PictureCanvas : public QWidget {
    Q_OBJECT
public:
    PictureCanvas(int width, int height);

    /// What the canvas shows, its own size.
    const QImage& buffer() const { return backBuffer; }

    /// Gives the canvas a new fixed size (either side may be 0) and draws it again at that size.
    void setDim(int width, int height);

    QSize sizeHint() const override { return dim; }
    QSize minimumSizeHint() const override { return dim; }

protected:
    /// Paints the whole buffer again and asks for an update. Each canvas calls it at the end of its
    /// constructor and after every change of what it shows.
    void redraw();

    /// Paints the canvas's content on `g`, a painter on the cleared buffer.
    virtual void draw(QPainter& g) = 0;

    /// Draws a picture with its top-left corner at (x, y); a missing picture draws nothing.
    static void drawPicture(QPainter& g, const QImage* picture, int x, int y);
    /// A picture's size; 0 for a missing one.
    static int pictureWidth(const QImage* picture);
    static int pictureHeight(const QImage* picture);

    /// Fills the canvas with `colour` and draws the black outline round its edge pixels.
    void fillAndOutline(QPainter& g, const QColor& colour) const;

    void paintEvent(QPaintEvent* event) override;

    QSize dim;

private:
    QImage backBuffer;
};
