// The interaction window's criteria chart (Qt Charts): the detachment
// criterion theta D(M1) and the von Neumann criterion theta N(M1) of a
// shock reflected from a wall, with the incident shock's own limit theta
// max(M1), the three regions between them (regular, dual, Mach) shaded and
// named, and the current (M1, theta) marked. The curves are recomputed only
// when gamma or the range of M1 changes; a new M1 or theta only moves the
// mark.
#pragma once

#include <QChartView>

#include <optional>
#include <string>

class QAreaSeries;
class QCategoryAxis;
class QLineSeries;
class QScatterSeries;

namespace lambrika {

class InteractionChart : public QChartView {
    Q_OBJECT

public:
    InteractionChart(std::string decimalSeparator, QWidget* parent);

    // The curves for gamma, over M1 from just above 1 to a bound that holds
    // `mach`, and the mark at (mach, thetaDegrees); no mark when `marked` is
    // false (another case than the reflection, or no supersonic stream).
    void ShowProblem(long double mach, long double gamma, double thetaDegrees, bool marked);

    QCategoryAxis* axisX() const { return m_axisX; }
    QCategoryAxis* axisY() const { return m_axisY; }
    // The series by objectName: detachment, vonNeumann, incidentDetachment
    // (lines), regularRegion, dualRegion, machRegion (areas), currentPoint.
    QAbstractSeries* series(const QString& name) const;

signals:
    // The values under the pointer, or an empty text off the plot.
    void pointed(const QString& text);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QLineSeries* AddLine(const QString& name, const QString& title, const QColor& colour, Qt::PenStyle style);
    QAreaSeries* AddArea(const QString& name, const QString& title, const QColor& colour);
    void LabelTicks(QCategoryAxis* axis, int decimals) const;

    std::string m_separator;
    QCategoryAxis* m_axisX = nullptr;
    QCategoryAxis* m_axisY = nullptr;
    QAreaSeries* m_regular = nullptr;
    QAreaSeries* m_dual = nullptr;
    QAreaSeries* m_mach = nullptr;
    QLineSeries* m_detachment = nullptr;
    QLineSeries* m_vonNeumann = nullptr;
    QLineSeries* m_incidentDetachment = nullptr;
    QScatterSeries* m_current = nullptr;
    std::optional<long double> m_curvesGamma;  // the gamma the curves were computed for
    double m_curvesTo = 0;                     // and their greatest M1
    long double m_gamma = 0;                   // for the pointer's values
};

}  // namespace lambrika
