// The cone window's chart (Qt Charts): the shock angle against the
// half-angle, the cone's curves solid and the wedge's dashed beside them,
// for a fixed family of Mach numbers and, emphasised, for the current one;
// the current cone's and wedge's shock marked at the cone's half-angle.
// The family is swept again only when gamma changes, the current curves
// only when M1 or gamma does; a new half-angle only moves the marks.
#pragma once

#include "core/conical_flow.h"

#include <QChartView>

#include <array>
#include <string>

class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace lambrika {

class ConeChart : public QChartView {
    Q_OBJECT

public:
    ConeChart(std::string decimalSeparator, QWidget* parent);

    // The curves for the problem's stream and the marks at its half-angle,
    // on the answer for it.
    void ShowProblem(const ConeProblem& problem, const ConeAnswer& answer);

    QValueAxis* axisX() const { return m_axisX; }
    QValueAxis* axisY() const { return m_axisY; }
    // The series by objectName: cone0 ... cone3 and wedge0 ... wedge3 (the
    // family), currentCone, currentWedge, coneAngle (the vertical line),
    // conePoint, wedgePoint.
    QAbstractSeries* series(const QString& name) const;

    // The names the legend lists, in its order.
    QStringList legendEntries() const;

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
    void ShowCurrent(long double mach, long double gamma);
    void FitAxis(double coneAngle);
    void ListDrawnSeries();

    std::string m_separator;
    QValueAxis* m_axisX = nullptr;
    QValueAxis* m_axisY = nullptr;
    std::array<QLineSeries*, 4> m_cones{};
    std::array<QLineSeries*, 4> m_wedges{};
    QLineSeries* m_currentCone = nullptr;
    QLineSeries* m_currentWedge = nullptr;
    QLineSeries* m_coneAngle = nullptr;
    QScatterSeries* m_conePoint = nullptr;
    QScatterSeries* m_wedgePoint = nullptr;
    long double m_familyGamma = 0;  // gamma of the family drawn; 0 for none
    long double m_currentMach = 0;  // M1 and gamma of the current curves; 0 for none
    long double m_currentGamma = 0;
    long double m_pointerMach = 0;  // the stream the pointer's values are for; 0 for none
    long double m_pointerGamma = 0;
};

}  // namespace lambrika
