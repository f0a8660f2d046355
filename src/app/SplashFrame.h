// Strumvalen Guitar - a small window showing one picture: the splash, the icon and the luthier.
#pragma once

#include <QWidget>

class SplashCanvas;
class StrumvalenMain;

/// A small fixed-size window around a `SplashCanvas`. Which of the three uses it serves decides what a
/// press or the close button does: the splash ignores its close button, the icon brings the main
/// windows back, the luthier only hides.
class SplashFrame : public QWidget {
    Q_OBJECT
public:
    /// A picture window that ignores presses until `enableCatchMice`; closing brings the main windows back.
    SplashFrame(const QString& title, int width, int height, StrumvalenMain& vm, const QString& picture);

    /// A picture window that hides on a press; closing or pressing shows the main windows when `showEmAll`.
    SplashFrame(const QString& title, int width, int height, StrumvalenMain& vm, const QString& picture,
                bool showEmAll);

    /// The start-up splash when `wereNumberOne`: always 200 x 200, whatever the size given.
    SplashFrame(const QString& title, int width, int height, StrumvalenMain& vm, const QString& picture, bool showEmAll,
                bool wereNumberOne);

    void enableCatchMice();
    SplashCanvas* canvas() const { return sc; }

    bool showEmAll;
    bool wereNumberOne;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void commonInit(SplashCanvas* canvas);

    StrumvalenMain& vm;
    SplashCanvas* sc = nullptr;
};
