// The airfoil window's chart (Qt Charts): c_y and c_x against the incidence
// by shock-expansion theory and by linear theory, the current incidence
// marked. The curves are recomputed only when the problem apart from the
// incidence changes; a new incidence only moves the mark.
#pragma once

#include "report/airfoil_table.h"

#include <QChartView>

#include <optional>
#include <string>

class QLineSeries;
class QScatterSeries;
class QCategoryAxis;
class QValueAxis;

namespace lambrika {

class AirfoilChart : public QChartView {
    Q_OBJECT

public:
    AirfoilChart(std::string decimalSeparator, QWidget* parent);

    // The curves for the problem (its incidence ignored) and the mark at
    // its incidence, on the answer for it.
    void ShowProblem(const AirfoilProblem& problem, const AirfoilAnswer& answer);

    // Value axes whose labels are written by the program (the minus "−",
    // the window's decimal separator) at the ticks.
    QCategoryAxis* axisX() const { return m_axisX; }
    QCategoryAxis* axisY() const { return m_axisY; }
    // The series by objectName: lift, linearLift, drag, linearDrag,
    // incidence (the vertical line), currentPoints.
    QAbstractSeries* series(const QString& name) const;

signals:
    // The values under the pointer, or an empty text off the plot.
    void pointed(const QString& text);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QLineSeries* AddLine(const QString& name, const QString& title, const QColor& colour, Qt::PenStyle style);

    // Labels at the axis's ticks, with `decimals` decimals.
    void LabelTicks(QCategoryAxis* axis, int decimals) const;

    std::string m_separator;
    QCategoryAxis* m_axisX = nullptr;
    QCategoryAxis* m_axisY = nullptr;
    QLineSeries* m_lift = nullptr;
    QLineSeries* m_linearLift = nullptr;
    QLineSeries* m_drag = nullptr;
    QLineSeries* m_linearDrag = nullptr;
    QLineSeries* m_incidence = nullptr;
    QScatterSeries* m_current = nullptr;
    std::optional<AirfoilProblem> m_curves;  // the problem the curves were swept for
    AirfoilProblem m_problem;                // for the pointer's values
    bool m_hasProblem = false;
};

}  // namespace lambrika
