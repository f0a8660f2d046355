// Strumvalen Guitar - the picture inside a splash, icon or luthier window.
#pragma once

#include <QWidget>

class QImage;
class SplashFrame;
class StrumvalenMain;

/// Draws one picture at its top-left corner. On the start-up splash it tells the controller once that the
/// picture is ready, which starts the rest of the start-up; until then it shows a waiting line.
class SplashCanvas : public QWidget {
    Q_OBJECT
public:
    SplashCanvas(int width, int height, StrumvalenMain& vm, SplashFrame& sf, const QString& picture);

    void enableCatchMice() { catchMice = true; }

    /// The picture has been read (or failed to be): on the splash, start the rest of the start-up once.
    void pictureComplete();

    QSize sizeHint() const override { return dim; }
    QSize minimumSizeHint() const override { return dim; }

    bool showEmAll = true;
    bool wereNumberOne = false;
    bool catchMice = false;
    bool saySplashUp = false;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QSize dim;
    StrumvalenMain& vm;
    SplashFrame& sf;
    const QImage* splashImage = nullptr;
};
