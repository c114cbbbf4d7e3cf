#include "ui/shell/beside_placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace lambrika {

QRect FrameBeside(const QRect& screen, const QRect& mainFrame, const QSize& wanted)
{
    const QSize size = wanted.boundedTo(screen.size());
    // Level with the main window's top, moved up as far as the screen needs.
    const int top = std::clamp(mainFrame.top(), screen.top(), screen.bottom() + 1 - size.height());
    // A little space between the two frames, so neither hides the other's edge.
    constexpr int kGap = 4;
    int left = screen.left();
    if (screen.right() - mainFrame.right() >= size.width() + kGap)
        left = mainFrame.right() + 1 + kGap;
    else if (mainFrame.left() - screen.left() >= size.width() + kGap)
        left = mainFrame.left() - size.width() - kGap;
    return QRect(QPoint(left, top), size);
}

QMargins ForetoldFrame(const QWidget& mainWindow)
{
    const QRect mainFrame = mainWindow.frameGeometry();
    const QRect mainClient = mainWindow.geometry();
    constexpr int kGrip = 8;
    return QMargins(mainClient.left() - mainFrame.left(), mainClient.top() - mainFrame.top(),
                    mainFrame.right() - mainClient.right(), mainFrame.bottom() - mainClient.bottom() + kGrip);
}

namespace {

// Places the window on its first Show event, which comes before the window
// system maps it, so the position goes out with the window's first request.
class PlaceOnFirstShow : public QObject {
public:
    PlaceOnFirstShow(QWidget& window, const QWidget& mainWindow, const QWidget& keepClear,
                     std::function<QSize(QSize room)> wanted)
        : QObject(&window), m_window(window), m_main(mainWindow), m_keepClear(keepClear), m_wanted(std::move(wanted))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            m_window.removeEventFilter(this);
            Place();
            deleteLater();
        }
        return false;
    }

private:
    void Place()
    {
        const QMargins frame = ForetoldFrame(m_main);
        const QSize frameExtra(frame.left() + frame.right(), frame.top() + frame.bottom());
        const QRect screen = m_main.screen()->availableGeometry();
        QRect placed = FrameBeside(screen, m_main.frameGeometry(), m_wanted(screen.size() - frameExtra) + frameExtra);
        const QRect clear(m_keepClear.mapToGlobal(QPoint(0, 0)), m_keepClear.size());
        constexpr int kGap = 4;
        if (placed.intersects(clear) && clear.left() - kGap > placed.left())
            placed.setRight(clear.left() - kGap - 1);
        m_window.resize((placed.size() - frameExtra).expandedTo(m_window.minimumSize()));
        // The window exists by now but has no frame yet, so the window
        // system is told where its client goes, inside the frame the main
        // window's frame foretells.
        const QPoint client = placed.topLeft() + QPoint(frame.left(), frame.top());
        if (QWindow* handle = m_window.windowHandle())
            handle->setPosition(client);
        else
            m_window.move(placed.topLeft());
    }

    QWidget& m_window;
    const QWidget& m_main;
    const QWidget& m_keepClear;
    std::function<QSize(QSize room)> m_wanted;
};

}  // namespace

void OpenBeside(QWidget& window, const QWidget& mainWindow, const QWidget& keepClear,
                std::function<QSize(QSize room)> wanted)
{
    new PlaceOnFirstShow(window, mainWindow, keepClear, std::move(wanted));
}

}  // namespace lambrika
