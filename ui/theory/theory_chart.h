// The theta-beta-M chart of the theory window (Qt Charts): beta against the
// wedge angle for a fixed family of Mach numbers and, emphasised, for the
// current one; the loci of the maximum and the sonic deflection; the
// current weak and strong shock, the graphical answer and the wedge angle.
// Curves are recomputed only when their Mach number or gamma changes.
#pragma once

#include "core/exact_shock.h"
#include "report/graphical_values.h"

#include <QChartView>

#include <array>
#include <string>

class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace lambrika {

class TheoryChart : public QChartView {
    Q_OBJECT

public:
    TheoryChart(std::string decimalSeparator, QWidget* parent);

    void ShowOutcome(const ApplyOutcome& outcome, const ExactAnswer& exact);

    QValueAxis* axisX() const { return m_axisX; }
    QValueAxis* axisY() const { return m_axisY; }
    // The series by objectName: family0 ... family4, current, maxLocus,
    // sonicLocus, wedge, weakPoint, strongPoint, graphicalPoint.
    QAbstractSeries* series(const QString& name) const;

    // The names the legend lists, in its order.
    QStringList legendEntries() const;

    // The chart as a picture file shows it: twice the size on the screen, on
    // white, with the title line above it.
    QImage picture(const QString& title) const;

signals:
    // The values under the pointer, or an empty text off the plot.
    void pointed(const QString& text);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QLineSeries* AddLine(const QString& name, const QColor& colour, qreal width, Qt::PenStyle style);
    QScatterSeries* AddMark(const QString& name, const QColor& colour, int shape, qreal size);
    void ShowFamily(long double gamma);
    void ListDrawnSeries();

    std::string m_separator;
    QValueAxis* m_axisX = nullptr;
    QValueAxis* m_axisY = nullptr;
    std::array<QLineSeries*, 5> m_family{};
    QLineSeries* m_current = nullptr;
    QLineSeries* m_maxLocus = nullptr;
    QLineSeries* m_sonicLocus = nullptr;
    QLineSeries* m_wedge = nullptr;
    QScatterSeries* m_weak = nullptr;
    QScatterSeries* m_strong = nullptr;
    QScatterSeries* m_graphical = nullptr;
    long double m_familyGamma = 0;  // gamma of the family drawn; 0 for none
    long double m_currentMach = 0;  // Mach number and gamma of the current curve
    long double m_currentGamma = 0;
    long double m_pointerGamma = 0;  // gamma for the Mach number under the pointer
};

}  // namespace lambrika
