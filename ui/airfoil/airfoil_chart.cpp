/*
 * Sweeps lift and drag coefficients over the whole range of incidence and plots them by both
 * theories. The constructor builds the axes first, then the series attached to them, which stay
 * empty until ShowProblem supplies data. ShowProblem refills the curves and rescales the vertical
 * axis only when SameCurves finds a difference, but it redraws the marks at the current incidence
 * on each call. The mouse handlers work from the problem stored last and send their text out
 * through the pointed signal.
 */
#include "ui/airfoil/airfoil_chart.h"

#include "report/incidence_sweep.h"
#include "report/theory_table.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace lambrika {

namespace {

// Every half degree, as the field steps.
constexpr int kSweepSamples = 120;

// Exact equality on the inputs the curves are kept for; the incidence is left out because the
// sweep supplies its own. An input that comes to shape the curves must be added here, or
// ShowProblem would keep stale ones.
bool SameCurves(const AirfoilProblem& a, const AirfoilProblem& b)
{
    return a.Stream.SoundSpeed == b.Stream.SoundSpeed && a.Stream.Speed == b.Stream.Speed &&
           a.HalfAngleDegrees == b.HalfAngleDegrees && a.Stream.Gamma == b.Stream.Gamma;
}

}  // namespace

AirfoilChart::AirfoilChart(std::string decimalSeparator, QWidget* parent)
    : QChartView(new QChart, parent), m_separator(std::move(decimalSeparator))
{
    setObjectName(QStringLiteral("incidenceChart"));
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    // Mouse moves over a graphics view arrive through its viewport; without tracking there they
    // would come only while a button is held.
    viewport()->setMouseTracking(true);

    QChart* c = chart();  // the view owns the chart, the chart its series and axes
    c->setMargins(QMargins(2, 2, 2, 2));
    c->legend()->setAlignment(Qt::AlignBottom);
    c->legend()->setFont(font());

    m_axisX = new QCategoryAxis;
    m_axisX->setTitleText(QStringLiteral("угол атаки α, град"));
    m_axisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_axisX->setRange(kLeastIncidence, kGreatestIncidence);
    m_axisX->setTickCount(7);
    // Reads the range and tick count just set, so it comes after both. The sweep's 120 half-degree
    // steps span 60°, which seven ticks divide into steps of 10°.
    LabelTicks(m_axisX, 0);
    // Left without range or labels here: both depend on the curves, which ShowProblem sweeps.
    m_axisY = new QCategoryAxis;
    m_axisY->setTitleText(QStringLiteral("c_y, c_x"));
    m_axisY->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    c->addAxis(m_axisX, Qt::AlignBottom);
    c->addAxis(m_axisY, Qt::AlignLeft);

    const QColor liftColour(0xd6, 0x27, 0x28), dragColour(0x1f, 0x77, 0xb4);
    m_lift = AddLine(QStringLiteral("lift"), QStringLiteral("c_y"), liftColour, Qt::SolidLine);
    m_linearLift = AddLine(QStringLiteral("linearLift"), QStringLiteral("c_y лин."), liftColour, Qt::DashLine);
    m_drag = AddLine(QStringLiteral("drag"), QStringLiteral("c_x"), dragColour, Qt::SolidLine);
    m_linearDrag = AddLine(QStringLiteral("linearDrag"), QStringLiteral("c_x лин."), dragColour, Qt::DashLine);
    m_incidence = AddLine(QStringLiteral("incidence"), QStringLiteral("α"), Qt::darkGray, Qt::DotLine);
    c->legend()->markers(m_incidence).first()->setVisible(false);

    m_current = new QScatterSeries;
    m_current->setObjectName(QStringLiteral("currentPoints"));
    m_current->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    m_current->setMarkerSize(9);
    m_current->setColor(Qt::black);
    m_current->setBorderColor(Qt::white);
    c->addSeries(m_current);
    m_current->attachAxis(m_axisX);
    m_current->attachAxis(m_axisY);
    c->legend()->markers(m_current).first()->setVisible(false);
    // Each mark a piece of its line, so the dashed linear theory reads as such.
    c->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
}

QLineSeries* AirfoilChart::AddLine(const QString& name, const QString& title, const QColor& colour, Qt::PenStyle style)
{
    // A series can be attached only to axes of the chart it already belongs to, so addSeries
    // precedes attachAxis, and the constructor adds both axes before its first call here.
    auto* s = new QLineSeries;
    s->setObjectName(name);
    s->setName(title);
    s->setPen(QPen(colour, 2, style));
    chart()->addSeries(s);
    s->attachAxis(m_axisX);
    s->attachAxis(m_axisY);
    return s;
}

void AirfoilChart::LabelTicks(QCategoryAxis* axis, int decimals) const
{
    // An append with a label already present, or an end value not above the last, is refused, so
    // the old categories go first. The loop runs over a returned copy of the labels, which removal
    // does not disturb.
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
    const int ticks = axis->tickCount();
    for (int k = 0; k < ticks; ++k) {
        // On an axis from -30 to 30 with 7 ticks, k = 1 gives -30 + 60 · 1 / 6 = -20. The divisor
        // is never zero, as a value axis has at least two ticks.
        const double value = axis->min() + (axis->max() - axis->min()) * k / (ticks - 1);
        axis->append(QString::fromStdString(DecimalsText(value, decimals, m_separator, "−")), value);
    }
    axis->setStartValue(axis->min());
}

QAbstractSeries* AirfoilChart::series(const QString& name) const
{
    for (QAbstractSeries* s : chart()->series())
        if (s->objectName() == name)
            return s;
    return nullptr;
}

void AirfoilChart::ShowProblem(const AirfoilProblem& problem, const AirfoilAnswer& answer)
{
    m_problem = problem;
    m_hasProblem = true;
    if (!m_curves || !SameCurves(*m_curves, problem)) {
        QList<QPointF> lift, linearLift, drag, linearDrag;
        // The scale fits the incidences with a shock-expansion answer (one
        // stretch around zero, beyond which its curves stop), or all of
        // them when there is none; linear theory runs on beyond the plot.
        double low = 0, high = 0, lowAll = 0, highAll = 0;
        for (const IncidencePoint& p : IncidenceCurves(problem, kLeastIncidence, kGreatestIncidence, kSweepSamples)) {
            linearLift.append({p.IncidenceDegrees, p.LinearLift});
            linearDrag.append({p.IncidenceDegrees, p.LinearDrag});
            lowAll = std::min({lowAll, p.LinearLift, p.LinearDrag});
            highAll = std::max({highAll, p.LinearLift, p.LinearDrag});
            if (p.Lift && p.Drag) {
                lift.append({p.IncidenceDegrees, *p.Lift});
                drag.append({p.IncidenceDegrees, *p.Drag});
                low = std::min({low, *p.Lift, *p.Drag, p.LinearLift, p.LinearDrag});
                high = std::max({high, *p.Lift, *p.Drag, p.LinearLift, p.LinearDrag});
            }
        }
        // A single point draws no line, so it counts as no curve and the scale falls back to the
        // extent of linear theory.
        if (lift.size() < 2) {
            low = lowAll;
            high = highAll;
        }
        m_lift->replace(lift);
        m_linearLift->replace(linearLift);
        m_drag->replace(drag);
        m_linearDrag->replace(linearDrag);
        // Both bounds start at zero, so curves that are zero throughout leave them equal; the axis
        // still needs some height.
        if (high <= low)
            high = low + 1;
        // With low = -0.6 and high = 1.4 the room is 0.16, and the range asked for is -0.76 to
        // 1.56. applyNiceNumbers then changes range and tick count to round ones, so the labels
        // are written after it.
        const double room = 0.08 * (high - low);
        m_axisY->setRange(low - room, high + room);
        m_axisY->applyNiceNumbers();
        LabelTicks(m_axisY, 2);
        // Recorded last: if the sweep throws, the next call sweeps again.
        m_curves = problem;
    }
    const double alpha = static_cast<double>(problem.IncidenceDegrees);
    // Drawn after any rescaling, so that the line spans the axis's present height.
    m_incidence->replace(QList<QPointF>{{alpha, m_axisY->min()}, {alpha, m_axisY->max()}});
    // Without a shock-expansion answer the points stay cleared and only the vertical line marks
    // the incidence.
    m_current->clear();
    if (answer.Airfoil) {
        m_current->append(alpha, static_cast<double>(answer.Airfoil->ShockExpansion.Lift));
        m_current->append(alpha, static_cast<double>(answer.Airfoil->ShockExpansion.Drag));
    }
}

void AirfoilChart::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (m_hasProblem && chart()->plotArea().contains(at)) {
        // With no series named, mapToValue uses the chart's first one; all of them share the same
        // two axes, so the result holds for each.
        const double alpha = chart()->mapToValue(at).x();
        emit pointed(QString::fromStdString(IncidencePointerText(m_problem, alpha, m_separator)));
    } else {
        emit pointed(QString());
    }
    QChartView::mouseMoveEvent(event);
}

void AirfoilChart::leaveEvent(QEvent* event)
{
    // No move event follows once the pointer is outside, so the last values would otherwise stay
    // on show.
    emit pointed(QString());
    QChartView::leaveEvent(event);
}

}  // namespace lambrika
