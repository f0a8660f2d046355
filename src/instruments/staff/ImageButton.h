// Strumvalen Guitar - the bevelled picture button every window uses.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

class DoActionIF;

/// A small bevelled button showing one picture, raised or pressed in (a darker face shows through the picture's
/// light parts), greyed out as disabled.
/// A press sends `label` to the receiver; a release-reporting button also sends `upLabel` on release; a
/// toggle button flips its state on each press. Any mouse button presses it.
///
/// The button draws itself into a back buffer whenever its state changes; painting only copies the buffer.
class ImageButton : public QWidget {
    Q_OBJECT
public:
    /// A plain button: a press sets it and sends `label`.
    ImageButton(const QString& label, const QImage* picture, bool set, QSize size);
    /// A release-reporting button: a press sends `label`, the release sends `upLabel` and raises it again.
    ImageButton(const QString& label, const QString& upLabel, const QImage* picture, bool set, QSize size);
    /// A plain button, or a toggle button when `toggle`.
    ImageButton(const QString& label, const QImage* picture, bool set, QSize size, bool toggle);
    /// A plain button that takes whatever size its layout gives it unless `fixedSize`.
    ImageButton(const QString& label, const QImage* picture, bool fixedSize, bool set, QSize size);

    /// The receiver of the commands; not owned. With none, presses still change the button's look.
    void setActionGuy(DoActionIF* receiver) { actionGuy = receiver; }

    /// The picture shown while the button is set, for a toggle whose label says what the next press does;
    /// not owned. Null shows the one picture in both states.
    void setSetPicture(const QImage* picture);

    void setState(bool b);
    bool getState() const { return isSet; }
    void doDisable();
    void doEnable();
    bool getDisabled() const { return isDisabled; }

    /// `dim` while the size is fixed, else the size the layout gave.
    QSize getSize() const;
    QString toString() const { return label; }

    /// What the button shows: the back buffer, getSize() large.
    const QImage& buffer() const { return backBuffer; }

    QSize sizeHint() const override { return dim; }
    QSize minimumSizeHint() const override { return dim; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ImageButton(const QString& label, const QString& upLabel, const QImage* picture, bool fixed, bool set, QSize size,
                bool toggle, bool mouseUp);

    /// Paints the whole button into the back buffer and asks for an update.
    void redraw();
    void drawBevelAndPicture(QPainter& g, int w, int h) const;
    void drawPicture(QPainter& g, const QImage& picture, int x, int y) const;

    /// The picture for the present state.
    const QImage* shownPicture() const;

    const QImage* buttonImage;
    const QImage* setImage = nullptr;
    bool isSet;
    bool isDisabled = false;
    bool fixedSize;
    QSize dim;
    QString label;
    QString upLabel;
    bool mouseUpType;
    bool toggleType;
    DoActionIF* actionGuy = nullptr;
    QImage backBuffer;
};
