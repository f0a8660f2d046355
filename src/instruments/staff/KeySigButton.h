// Strumvalen Guitar - one key of the key-signature picker: a small staff with that signature.
#pragma once

#include "theory/KeySignature.h"

#include <QImage>
#include <QWidget>

class DoActionIF;
class MusicDrawing;

/// A 72 x 72 button showing a treble staff with one key signature, pressed in while it is the chosen key. A
/// press sends its key name to the picker.
class KeySigButton : public QWidget {
    Q_OBJECT
public:
    KeySigButton(MusicDrawing& sm, DoActionIF& abover, const QString& label, const KeySignature& ks, bool set,
                 QSize size);

    void setState(bool set);
    bool getState() const { return isSet; }
    QString toString() const { return label; }

    /// Where each accidental of the signature goes on a button of the given size.
    static std::vector<QPoint> keySigPoints(const KeySignature& ks, int signatureWidth, int height);

    QSize sizeHint() const override { return dim; }
    QSize minimumSizeHint() const override { return dim; }
    const QImage& buffer() const { return picture; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void redraw();
    void drawKeySig(QPainter& g, int length, int height);

    bool isSet;
    QSize dim;
    MusicDrawing& sm;
    KeySignature ks;
    QString label;
    DoActionIF& abover;
    QImage picture;
};
