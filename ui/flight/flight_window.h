// The particle-flight window "Полёт индивидуальных частиц". Its two 5 ms
// timers run the particle tick and the scene tick, which draw into the
// window's own image (the dots are erased by drawing them white; hidden
// elements are drawn white); paintEvent only shows that image, and on a
// screen with finer pixels (150 %, 200 %) the scene of the last tick drawn
// again at the screen's resolution over it. To the right of the wedge's apex the pointer becomes a cross-hair whose
// angle is shown in the angle panel; releasing a button there makes it the main window's wedge angle, recomputes,
// closes this window and reopens it on the new solution.
#pragma once

#include "core/records.h"
#include "diagram/tile_marks.h"
#include "canvas/raster_canvas.h"
#include "flight/flight_random.h"

#include <QTimer>
#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QScrollBar;

namespace lambrika {

class ErrorReporter;
class SvgCanvas;
class MainWindowLink;
class WindowActivation;

class FlightWindow : public QWidget {
    Q_OBJECT

public:
    FlightWindow(const FlowSolution& flow, FlightState& flight, FlightRandom& random, MainWindowLink& main,
                 ErrorReporter& errors, WindowActivation& activation);
    ~FlightWindow() override;

    void setDefaults();  // the flight record's start values
    void activated();    // a new snapshot of the flow and a new cloud; the timers run
    void closed();       // the timers stop
    void particleTick();
    void sceneTick();
    void speedSliderChanged();
    void pointerMoved(int x, int y);
    // May throw (the main window's Apply); steps after it are then not done.
    void pointerReleased(int x, int y);
    // The pointer left the window: the angle stays, the ray is hidden.
    void PointerLeft();
    // What a repaint by the window system leaves of `area`: white, until the
    // next ticks draw the dots and the scene there again.
    void SystemRepaint(const QRegion& area);
    // Repaints the parts of the window whose pixels the ticks changed; the
    // scene tick calls it every few ticks.
    void ShowChanges();

    QCheckBox* shockCheckBox() const { return m_shockCheckBox; }
    QCheckBox* streamlinesCheckBox() const { return m_streamlinesCheckBox; }
    QScrollBar* speedSlider() const { return m_speedSlider; }
    QLabel* angleCaption() const { return m_panelCaption; }
    QTimer& particleTimer() { return m_particleTimer; }
    QTimer& sceneTimer() { return m_sceneTimer; }
    bool crossCursor() const { return m_crossCursor; }
    const QImage& image() { return m_canvas.image(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const FlowSolution& m_flow;
    FlightState& m_flight;
    FlightRandom& m_random;
    MainWindowLink& m_main;
    ErrorReporter& m_errors;
    RasterCanvas m_canvas;
    std::unique_ptr<SvgCanvas> m_sharpScene;  // the last scene tick, on a screen with finer pixels
    TileMarks m_changes;                      // what the ticks changed since the window showed the image
    QTimer m_particleTimer;
    QTimer m_sceneTimer;
    // The screen's frame and the ticks' time since the changes were last
    // shown, in microseconds.
    int m_frameMicroseconds = 16667;
    int m_sinceShown = 0;
    bool m_watchingWindow = false;
    QCheckBox* m_shockCheckBox = nullptr;
    QCheckBox* m_streamlinesCheckBox = nullptr;
    QScrollBar* m_speedSlider = nullptr;
    QLabel* m_panelCaption = nullptr;
    QWidget* m_panel = nullptr;
    bool m_crossCursor = false;
};

}  // namespace lambrika
