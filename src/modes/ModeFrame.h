// Strumvalen Guitar - the window every mode shows: banner, optional middle panel, button row.
#pragma once

#include <QLatin1String>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

class QMenuBar;
class QVBoxLayout;

/// The top-level window of a mode, titled by the mode's label: a menu bar (filled by the mode), a picture
/// banner at the top, an optional middle panel and the row of picture buttons at the bottom. The window takes
/// its preferred size when first shown and keeps whatever size it is given after that; the student cannot
/// resize it except while `allowResizing(true)` is in force. Closing it is the same as Quit.
class ModeFrame : public QWidget {
    Q_OBJECT
public:
    /// The controller's file commands ("Quit" from here).
    using FileCommand = std::function<void(const QString& command)>;

    // Commands of the button rows that every mode window shares.
    static constexpr QLatin1String MORE_INFO{"More Info"};
    static constexpr QLatin1String DO_NADA{"Do Nada"}; // no mode acts on it
    /// The "More Info" button's picture while the banner shows: "Less Info", what a press will then do.
    static constexpr QLatin1String LESS_INFO_PICTURE{"images/modes/LessInfo.gif"};
    static constexpr QLatin1String MORE_INFO_TIP{"Show or hide the banner: the mode's picture and what it teaches"};

    /// The height of the button row below the banner.
    static constexpr int BUTTON_ROW_HEIGHT = 40;

    /// A window `width` wide; the subclass adds its parts with `setParts`, which sizes the window to them.
    ModeFrame(const QString& title, int width, FileCommand mainControl);

    QMenuBar* menuBar() const { return bar; }

    /// The state of the "More Info" toggle of the button row.
    virtual bool getMoreInfo() const = 0;
    virtual void setMoreInfo(bool moreInfo) = 0;

    /// Gives the banner the height `h` (0 hides it) and grows or shrinks the window by the banner's change of
    /// height, keeping its width; the result is remembered as the preferred size.
    void setInfoHeight(int h);

    /// Lets the student resize the window, or fixes it at its present size again.
    void allowResizing(bool allow);

    /// The "More Info" command: shows the banner at the height it was made with (the window grows by as much) when
    /// the toggle is on and hides it when off; answers the toggle's state.
    bool applyMoreInfo();

    /// The first showing gives the window its preferred size; later showings keep the size it has.
    void setVisible(bool visible) override;

    /// The size the content asks for (menu bar, banner, middle panel, button row), remembered in `dim`.
    QSize getPreferredSize();
    QSize getDim() const { return dim; }

    QWidget* getBanner() const { return banner; }

protected:
    /// Puts the banner at the top, `centre` (may be null) in the middle and `buttonRow` at the bottom, and sizes
    /// the window to them. Called once, from the subclass's constructor.
    void setParts(QWidget* bannerCanvas, QWidget* centre, QWidget* buttonRow);

    void closeEvent(QCloseEvent* event) override;

    // The width the mode asked for (named so as not to hide QWidget::width()).
    int frameWidth;
    // The banner's height while it shows, as the mode made it; a middle panel does not count.
    int bannerHeight = 0;
    QSize dim;
    bool layoutCorrected = false;

private:
    FileCommand fileCommand; // the controller's processFile
    QMenuBar* bar;
    QVBoxLayout* layout;
    QWidget* banner = nullptr;
};
