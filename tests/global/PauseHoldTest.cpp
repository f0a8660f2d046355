// A pause holds the student's input and delivers it afterwards, in order, while the windows keep painting.
// Real X events are needed: events a test injects inside Qt are delivered at once, past any hold.
#include "global/Pause.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

class PressRecorder : public QWidget {
public:
    struct Press {
        QPoint where;
        qint64 at;
    };
    std::vector<Press> presses;
    int releases = 0;
    int paints = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        presses.push_back({event->position().toPoint(), QDateTime::currentMSecsSinceEpoch()});
    }
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(PauseHoldTest, ClicksDuringAPauseArriveAfterItInOrder) {
    PressRecorder window;
    window.setGeometry(0, 0, 200, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Keep asking for paints through the pause: they must go on while input waits.
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, &window, [&window] { window.update(); });
    repaint.start(50);

    const QString id = QString::number(window.winId());
    QProcess clicker;
    clicker.start(QStringLiteral("sh"),
                  {QStringLiteral("-c"), QStringLiteral("sleep 0.3; xdotool mousemove --window %1 10 10 click 1 "
                                                        "mousemove --window %1 50 60 click 1")
                                             .arg(id)});
    ASSERT_TRUE(clicker.waitForStarted());

    const int paintsBefore = window.paints;
    Pause::pause(1500);
    const qint64 pauseEnded = QDateTime::currentMSecsSinceEpoch();

    EXPECT_EQ(clicker.state(), QProcess::NotRunning) << "the clicks were not all made during the pause";
    EXPECT_TRUE(window.presses.empty());
    EXPECT_GT(window.paints, paintsBefore + 5);

    EXPECT_TRUE(QTest::qWaitFor([&window] { return window.presses.size() >= 2 && window.releases >= 2; }, 3000));
    ASSERT_EQ(window.presses.size(), 2u);
    EXPECT_EQ(window.presses[0].where, QPoint(10, 10));
    EXPECT_EQ(window.presses[1].where, QPoint(50, 60));
    EXPECT_GE(window.presses[0].at, pauseEnded);
    EXPECT_EQ(window.releases, 2);
    clicker.waitForFinished();
}

} // namespace
