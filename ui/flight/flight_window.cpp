#include "ui/flight/flight_window.h"

#include "canvas/canvas_font.h"
#include "canvas/svg_canvas.h"
#include "diagram/tee_canvas.h"
#include "core/constants.h"
#include "core/numbers.h"
#include "resources/pictures.h"
#include "flight/flight_scene.h"
#include "flight/flight_simulation.h"
#include "ui/shell/error_reporter.h"
#include "ui/shell/window_activation.h"
#include "ui/shell/window_frames.h"
#include "ui/shell/window_links.h"
#include "ui/widgets/slider_keys.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <vector>

namespace lambrika {

namespace {
constexpr int kClientWidth = 591;
constexpr int kClientHeight = 498;
constexpr int kTickMilliseconds = 5;
}  // namespace

FlightWindow::FlightWindow(const FlowSolution& flow, FlightState& flight, FlightRandom& random, MainWindowLink& main,
                           ErrorReporter& errors, WindowActivation& activation)
    : m_flow(flow),
      m_flight(flight),
      m_random(random),
      m_main(main),
      m_errors(errors),
      m_canvas(kClientWidth, kClientHeight),
      m_changes(kClientWidth, kClientHeight)
{
    m_canvas.TrackDrawing(&m_changes);
    setObjectName(QStringLiteral("flightWindow"));
    MakeCloseOnlyWindow(*this);
    setWindowTitle(QStringLiteral("Полёт индивидуальных частиц"));
    setWindowIcon(ProgramIcon());
    setFixedSize(kClientWidth, kClientHeight);
    // Centred on the screen once; a position the user gives it later is
    // kept across closing and reopening.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(kClientWidth / 2, kClientHeight / 2));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFont(PixelFont(QStringLiteral("DejaVu Sans"), 11));

    m_shockCheckBox = new QCheckBox(QStringLiteral("Ударная волна"), this);
    m_shockCheckBox->setObjectName(QStringLiteral("shockCheckBox"));
    m_shockCheckBox->setGeometry(24, 16, 105, 17);
    m_streamlinesCheckBox = new QCheckBox(QStringLiteral("Линии тока"), this);
    m_streamlinesCheckBox->setObjectName(QStringLiteral("streamlinesCheckBox"));
    m_streamlinesCheckBox->setGeometry(24, 40, 89, 17);
    // The check boxes are windows of their own on the window's white: the
    // particles pass under them, not over their captions.
    for (QCheckBox* box : {m_shockCheckBox, m_streamlinesCheckBox}) {
        QPalette pal = box->palette();
        pal.setColor(QPalette::Window, Qt::white);
        box->setPalette(pal);
        box->setAutoFillBackground(true);
    }

    m_speedSlider = new QScrollBar(Qt::Horizontal, this);
    m_speedSlider->setObjectName(QStringLiteral("speedSlider"));
    m_speedSlider->setGeometry(120, 464, 193, 17);
    m_speedSlider->setRange(0, 100);
    m_speedSlider->setPageStep(1);
    m_speedSlider->setSingleStep(1);
    m_speedSlider->setValue(50);
    // The slider carries its hint, but hints are not shown in this window.
    m_speedSlider->setToolTip(QStringLiteral("скорость"));
    m_speedSlider->installEventFilter(this);
    MoveWithKeys(*m_speedSlider);
    connect(m_speedSlider, &QScrollBar::valueChanged, this, [this] { speedSliderChanged(); });

    auto* panel = new QFrame(this);
    m_panel = panel;
    panel->setObjectName(QStringLiteral("anglePanel"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(473, 8, 88, 33);
    panel->setAutoFillBackground(true);
    m_panelCaption = new QLabel(panel);
    m_panelCaption->setObjectName(QStringLiteral("angleCaption"));
    m_panelCaption->setAlignment(Qt::AlignCenter);
    m_panelCaption->setGeometry(0, 0, 88, 33);
    auto* chi = new QLabel(panel);
    chi->setObjectName(QStringLiteral("wedgeAnglePicture"));
    chi->setPixmap(Picture(PictureId::WedgeAngle, Backdrop::Clear));
    chi->setGeometry(12, 5, 20, 20);

    // The pointer over a control belongs to that control: what it does not
    // use itself (a move over a check box, any click on the angle panel)
    // must not reach the window and set the wedge from there.
    for (QWidget* control : {static_cast<QWidget*>(m_shockCheckBox), static_cast<QWidget*>(m_streamlinesCheckBox),
                             static_cast<QWidget*>(m_speedSlider), static_cast<QWidget*>(panel)})
        control->setAttribute(Qt::WA_NoMousePropagation);

    m_particleTimer.setInterval(kTickMilliseconds);
    m_sceneTimer.setInterval(kTickMilliseconds);
    // A tick is a handler the event loop runs like any other. One that fails
    // stops both timers before its box comes up: every tick due while the box
    // is open would bring up a box of its own.
    const auto guardedTick = [this](void (FlightWindow::*tick)()) {
        return [this, tick] {
            RunGuarded(m_errors, [this, tick] {
                try {
                    (this->*tick)();
                } catch (...) {
                    closed();
                    throw;
                }
            });
        };
    };
    connect(&m_particleTimer, &QTimer::timeout, this, guardedTick(&FlightWindow::particleTick));
    connect(&m_sceneTimer, &QTimer::timeout, this, guardedTick(&FlightWindow::sceneTick));

    // Coming back to this window from another window of the program, the
    // user sees it as the window system repaints it: white, with the dots
    // and the scene coming back at their next ticks.
    activation.Track(this, [this] {
        RunGuarded(m_errors, [this] {
            SystemRepaint(rect());
            activated();
        });
    });
    setDefaults();
}

FlightWindow::~FlightWindow() = default;

void FlightWindow::setDefaults() { SetFlightDefaults(m_flight); }

void FlightWindow::activated()
{
    m_particleTimer.start();
    m_sceneTimer.start();
    ActivateFlight(m_flow, m_flight, m_random);
}

void FlightWindow::closed()
{
    m_particleTimer.stop();
    m_sceneTimer.stop();
}

void FlightWindow::particleTick() { TickParticles(m_flight, m_random, m_speedSlider->value(), m_canvas); }

void FlightWindow::sceneTick()
{
    FlightCheckBoxes boxes;
    boxes.ShockChecked = m_shockCheckBox->isChecked();
    boxes.StreamlinesChecked = m_streamlinesCheckBox->isChecked();
    boxes.StreamlinesEnabled = m_streamlinesCheckBox->isEnabled();
    if (devicePixelRatioF() > 1.0) {
        // On a finer screen the scene is also kept as a vector picture of
        // this tick, painted at the screen's resolution over the dots.
        if (m_sharpScene)
            m_sharpScene->Clear();
        else
            m_sharpScene = std::make_unique<SvgCanvas>(kClientWidth, kClientHeight);
        TeeCanvas both(m_canvas, *m_sharpScene);
        TickFlightScene(m_flight, boxes, both);
    } else {
        m_sharpScene.reset();
        TickFlightScene(m_flight, boxes, m_canvas);
    }
    const QSignalBlocker block(m_streamlinesCheckBox);
    m_streamlinesCheckBox->setChecked(boxes.StreamlinesChecked);
    m_streamlinesCheckBox->setEnabled(boxes.StreamlinesEnabled);
    // The scene is the last drawing of a step. The window shows what the
    // ticks drew once per frame of the screen (a frame every 3 or 4 steps
    // at 60 frames a second), on a step: right after the ticks, in the same
    // wake-up, while what they drew is at hand.
    m_sinceShown += kTickMilliseconds * 1000;
    if (m_sinceShown >= m_frameMicroseconds) {
        m_sinceShown = std::min(m_sinceShown - m_frameMicroseconds, m_frameMicroseconds);
        ShowChanges();
    }
}

void FlightWindow::speedSliderChanged()
{
    m_flight.FlightSpeedFactor = 10.0 / m_speedSlider->maximum() * m_speedSlider->value();
}

void FlightWindow::pointerMoved(int x, int y)
{
    if (x <= 200) {
        m_crossCursor = false;
        unsetCursor();
    } else {
        m_crossCursor = true;
        setCursor(Qt::CrossCursor);
        const double dy = 250.0 - y;
        const double dx = x - 200.0;
        m_flight.PointerAngle = std::atan(dy / dx);
        const long double degrees = Degrees(std::atan(std::fabs(dy) / dx));
        m_panelCaption->setText(QString::fromStdString(IntToStr(Round(degrees))));
    }
    m_flight.PointerInField = x > 200 && x < 580 && y > 20 && y < 480;
}

void FlightWindow::PointerLeft() { m_flight.PointerInField = false; }

void FlightWindow::SystemRepaint(const QRegion& area)
{
    const QRegion white = area.intersected(rect());
    for (const QRect& r : white)
        m_canvas.FillRect(r.x(), r.y(), r.width(), r.height(), colours::White);
    update(white);
}

void FlightWindow::ShowChanges()
{
    const std::vector<TileMarks::Rect> tiles = m_changes.Take();
    if (tiles.empty())
        return;
    std::vector<QRect> rects;
    rects.reserve(tiles.size());
    for (const TileMarks::Rect& t : tiles)
        rects.emplace_back(t.left, t.top, t.width, t.height);
    QRegion changed;
    changed.setRects(rects.data(), static_cast<int>(rects.size()));  // rows of tiles: already banded
    // What lies under the controls is hidden by them.
    for (QWidget* control : {static_cast<QWidget*>(m_shockCheckBox), static_cast<QWidget*>(m_streamlinesCheckBox),
                             static_cast<QWidget*>(m_speedSlider), m_panel})
        changed -= control->geometry();
    if (!changed.isEmpty())
        repaint(changed);
}

void FlightWindow::pointerReleased(int x, int y)
{
    // Without a move event first, a release can come on the apex column
    // itself, where the angle is undefined; it is ignored.
    if (!m_crossCursor || x == 200)
        return;
    m_flight.FlightWedgeAngle = std::atan(std::fabs((250.0 - y) / (x - 200.0)));
    if (DegreesDouble(m_flight.FlightWedgeAngle) > 88.0)
        m_flight.FlightWedgeAngle = static_cast<double>(Radians(88.0L));
    const long double degrees = Degrees(m_flight.FlightWedgeAngle);
    m_main.setWedgeAngle(static_cast<std::int32_t>(static_cast<std::uint32_t>(Round(degrees))));
    m_main.apply();
    close();
    if (m_flow.ShockAngle > 0)
        m_main.showFlightWindow();
}

void FlightWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QImage& image = m_canvas.image();
    for (const QRect& r : event->region())
        painter.drawImage(r, image, r);
    // The dots stay one logical pixel; the wedge, the lines and the caption
    // are drawn again at the screen's resolution over their own pixels.
    if (m_sharpScene && devicePixelRatioF() > 1.0) {
        painter.setClipRegion(event->region());
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        m_sharpScene->PaintOver(painter, 1.0);
    }
}

// A window that has just been shown is painted white before the first tick:
// the dots of an earlier cloud do not survive hiding.
void FlightWindow::showEvent(QShowEvent* event)
{
    m_canvas.Fill(colours::White);
    m_changes.Take();  // the window is painted whole when shown
    QWidget::showEvent(event);
    // The window system's own repaints (uncovered parts) reach the native
    // window, not this widget: the widget would show them from its backing
    // store as they were.
    if (QWindow* window = windowHandle(); window && !m_watchingWindow) {
        window->installEventFilter(this);
        m_watchingWindow = true;
    }
    const qreal frameRate = screen() ? screen()->refreshRate() : 60.0;
    m_frameMicroseconds = static_cast<int>(std::lround(1e6 / std::clamp<qreal>(frameRate, 1.0, 1000.0)));
    m_sinceShown = 0;
}

bool FlightWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_speedSlider && event->type() == QEvent::ToolTip)
        return true;
    if (watched == windowHandle() && event->type() == QEvent::Paint)
        SystemRepaint(static_cast<QPaintEvent*>(event)->region());
    return QWidget::eventFilter(watched, event);
}

void FlightWindow::leaveEvent(QEvent* event)
{
    PointerLeft();
    QWidget::leaveEvent(event);
}

void FlightWindow::closeEvent(QCloseEvent* event)
{
    closed();
    QWidget::closeEvent(event);
}

void FlightWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    RunGuarded(m_errors, [this, p] { pointerMoved(p.x(), p.y()); });
}

void FlightWindow::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    RunGuarded(m_errors, [this, p] { pointerReleased(p.x(), p.y()); });
}

}  // namespace lambrika
