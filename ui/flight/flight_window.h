// The particle-flight window "Полёт индивидуальных частиц". Its two 5 ms
// timers run the particle tick and the scene tick, which draw into the
// window's own image (the dots are erased by drawing them white; hidden
// elements are drawn white); paintEvent only shows that image. To the right
// of the wedge's apex the pointer becomes a cross-hair whose angle is shown
// in Panel1; releasing a button there makes it the main window's wedge
// angle, recomputes, closes this window and reopens it on the new solution.
#pragma once

#include "core/records.h"
#include "ui/canvas/tile_marks.h"
#include "ui/canvas/raster_canvas.h"
#include "ui/flight/flight_random.h"

#include <QTimer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QScrollBar;

namespace lambrika {

class ErrorReporter;
class MainWindowLink;
class WindowActivation;

class TForm3 : public QWidget {
    Q_OBJECT

public:
    TForm3(const FlowSolution& flow, FlightState& flight, FlightRandom& random, MainWindowLink& main,
           ErrorReporter& errors, WindowActivation& activation);
    ~TForm3() override;

    void FormCreate();
    void FormActivate();
    void FormClose();
    void Timer1Timer();
    void Timer2Timer();
    void ScrollBar1Change();
    void FormMouseMove(int x, int y);
    // May throw (the main window's Apply); steps after it are then not done.
    void FormMouseUp(int x, int y);
    // The pointer left the window: the angle stays, the ray is hidden.
    void PointerLeft();
    // What a repaint by the window system leaves of `area`: white, until the
    // next ticks draw the dots and the scene there again.
    void SystemRepaint(const QRegion& area);
    // Repaints the parts of the window whose pixels the ticks changed; the
    // scene tick calls it every few ticks.
    void ShowChanges();

    QCheckBox* CheckBox1() const { return m_checkBox1; }
    QCheckBox* CheckBox2() const { return m_checkBox2; }
    QScrollBar* ScrollBar1() const { return m_scrollBar1; }
    QLabel* Panel1Caption() const { return m_panelCaption; }
    QTimer& Timer1() { return m_timer1; }
    QTimer& Timer2() { return m_timer2; }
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
    TileMarks m_changes;  // what the ticks changed since the window showed the image
    QTimer m_timer1;
    QTimer m_timer2;
    // The screen's frame and the ticks' time since the changes were last
    // shown, in microseconds.
    int m_frameMicroseconds = 16667;
    int m_sinceShown = 0;
    bool m_watchingWindow = false;
    QCheckBox* m_checkBox1 = nullptr;
    QCheckBox* m_checkBox2 = nullptr;
    QScrollBar* m_scrollBar1 = nullptr;
    QLabel* m_panelCaption = nullptr;
    QWidget* m_panel = nullptr;
    bool m_crossCursor = false;
};

}  // namespace lambrika
