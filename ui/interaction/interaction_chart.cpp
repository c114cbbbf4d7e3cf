/*
 * Plots the regular, dual-solution and Mach regions, their bounding curves and the current
 * problem's point over M1 and wedge angle. The constructor builds the axes first and attaches
 * empty series to them; ShowProblem fills these. It samples the curves again only when gamma or
 * the right end of the M1 axis differs from the remembered pair, while the point is replaced on
 * each call. ShowProblem also stores the gamma with which the mouse handler turns a pointer
 * position into text, sent out through the pointed signal.
 */
#include "ui/interaction/interaction_chart.h"

#include "report/interaction_table.h"
#include "report/theory_table.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>

#include <algorithm>
#include <cmath>

namespace lambrika {

namespace {

constexpr int kCriteriaSamples = 200;
constexpr double kLeastChartMach = 1.01;
constexpr double kGreatestChartAngle = 50;  // above the incident limit theta max for any gamma shown

// The chart runs to M1 = 5, or on to the next whole number above a faster
// stream; beyond 10, to a bound five whole steps from 1 that leaves room
// above the stream's M1.
double GreatestChartMach(long double mach)
{
    // At least half a unit stays free to the right of the stream up to M1 = 9.5: 4.5 still gives
    // 5, while 4.6 gives ceil(5.1) = 6.
    const double m = static_cast<double>(mach);
    if (m + 0.5 <= 5)
        return 5;
    if (m + 0.5 <= 10)
        return std::ceil(m + 0.5);
    // For M1 = 20, (22 - 1) / 5 = 4.2 rounds up to 5, so the axis ends at 26 and its six ticks
    // fall on 1, 6, 11, 16, 21 and 26.
    return 1 + 5 * std::ceil((1.1 * m - 1) / 5);
}

// A tick at each whole M1 up to 10, else six.
int TicksUpTo(double to) { return to <= 10 ? static_cast<int>(std::lround(to)) : 6; }

}  // namespace

InteractionChart::InteractionChart(std::string decimalSeparator, QWidget* parent)
    : QChartView(new QChart, parent), m_separator(std::move(decimalSeparator))
{
    setObjectName(QStringLiteral("criteriaChart"));
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    // A graphics view gets its mouse events through the viewport, so moves without a pressed
    // button arrive only if the viewport tracks them too.
    viewport()->setMouseTracking(true);

    QChart* c = chart();  // the view owns the chart, the chart its series and axes
    c->setMargins(QMargins(2, 2, 2, 2));
    c->legend()->setAlignment(Qt::AlignBottom);
    c->legend()->setFont(font());

    m_axisX = new QCategoryAxis;
    m_axisX->setTitleText(QStringLiteral("M₁"));
    m_axisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_axisY = new QCategoryAxis;
    m_axisY->setTitleText(QStringLiteral("угол клина θ, град"));
    m_axisY->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_axisY->setRange(0, kGreatestChartAngle);
    m_axisY->setTickCount(6);
    LabelTicks(m_axisY, 0);
    c->addAxis(m_axisX, Qt::AlignBottom);
    c->addAxis(m_axisY, Qt::AlignLeft);

    m_regular = AddArea(QStringLiteral("regularRegion"), QStringLiteral("регулярное"), QColor(0x9e, 0xda, 0xe5));
    m_dual = AddArea(QStringLiteral("dualRegion"), QStringLiteral("двойное решение"), QColor(0xc5, 0xb0, 0xd5));
    m_mach = AddArea(QStringLiteral("machRegion"), QStringLiteral("маховское"), QColor(0xff, 0xbb, 0x78));
    m_detachment = AddLine(QStringLiteral("detachment"), QStringLiteral("θD"), QColor(0xd6, 0x27, 0x28), Qt::SolidLine);
    m_vonNeumann = AddLine(QStringLiteral("vonNeumann"), QStringLiteral("θN"), QColor(0x1f, 0x77, 0xb4), Qt::DashLine);
    m_incidentDetachment =
        AddLine(QStringLiteral("incidentDetachment"), QStringLiteral("θmax(M₁)"), Qt::darkGray, Qt::DotLine);

    m_current = new QScatterSeries;
    m_current->setObjectName(QStringLiteral("currentPoint"));
    m_current->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    m_current->setMarkerSize(10);
    m_current->setColor(Qt::black);
    m_current->setBorderColor(Qt::white);
    c->addSeries(m_current);
    m_current->attachAxis(m_axisX);
    m_current->attachAxis(m_axisY);
    // The legend marker exists only once the series is in the chart, so this must follow
    // addSeries.
    c->legend()->markers(m_current).first()->setVisible(false);
    // Each line's mark a piece of its line, so the dashed theta N reads as
    // such; the regions as filled squares.
    c->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    for (QAreaSeries* area : {m_regular, m_dual, m_mach})
        c->legend()->markers(area).first()->setShape(QLegend::MarkerShapeRectangle);
}

QLineSeries* InteractionChart::AddLine(const QString& name, const QString& title, const QColor& colour,
                                       Qt::PenStyle style)
{
    auto* s = new QLineSeries;
    s->setObjectName(name);
    s->setName(title);
    s->setPen(QPen(colour, 2, style));
    // A series can be attached only to axes of the chart it belongs to, so it is added before the
    // two attachAxis calls.
    chart()->addSeries(s);
    s->attachAxis(m_axisX);
    s->attachAxis(m_axisY);
    return s;
}

QAreaSeries* InteractionChart::AddArea(const QString& name, const QString& title, const QColor& colour)
{
    auto* area = new QAreaSeries;
    // The boundaries belong to their area, which the chart owns.
    area->setUpperSeries(new QLineSeries(area));
    area->setLowerSeries(new QLineSeries(area));
    area->setObjectName(name);
    area->setName(title);
    area->setColor(colour);
    area->setBorderColor(colour);
    chart()->addSeries(area);
    area->attachAxis(m_axisX);
    area->attachAxis(m_axisY);
    return area;
}

// Reads the axis's range and tick count, so both must be set before the call. The tick count must
// be at least 2, as the step divides by ticks - 1.
void InteractionChart::LabelTicks(QCategoryAxis* axis, int decimals) const
{
    // categoriesLabels returns a list of its own, so removing labels inside the loop does not
    // disturb it.
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
    const int ticks = axis->tickCount();
    for (int k = 0; k < ticks; ++k) {
        // On the angle axis, 0 to 50 with 6 ticks, k = 1 gives 10 and k = 5 gives 50.
        const double value = axis->min() + (axis->max() - axis->min()) * k / (ticks - 1);
        axis->append(QString::fromStdString(DecimalsText(value, decimals, m_separator, "−")), value);
    }
    axis->setStartValue(axis->min());
}

// Finds a series by its object name, not its legend title; null when none matches. The boundary
// lines of the areas are not in the chart's list.
QAbstractSeries* InteractionChart::series(const QString& name) const
{
    for (QAbstractSeries* s : chart()->series())
        if (s->objectName() == name)
            return s;
    return nullptr;
}

void InteractionChart::ShowProblem(long double mach, long double gamma, double thetaDegrees, bool marked)
{
    const bool supersonicGas = gamma > 1.0L && std::isfinite(static_cast<double>(gamma));
    // Zero marks an unusable gamma and keeps mouseMoveEvent from asking for a text. The curves
    // last drawn stay in place.
    m_gamma = supersonicGas ? gamma : 0.0L;
    // A Mach number of 1 or less, or a NaN, counts as 1 here, which gives the shortest axis, up to
    // 5.
    const double to = GreatestChartMach(mach > 1.0L ? mach : 1.0L);
    // Going from M1 = 2 to 3 at the same gamma keeps the bound at 5, so only the point moves.
    if (supersonicGas && (!m_curvesGamma || *m_curvesGamma != gamma || m_curvesTo != to)) {
        QList<QPointF> detachment, vonNeumann, incident, zero, regularTop, dualBottom;
        for (const CriteriaPoint& p : CriteriaCurves(gamma, kLeastChartMach, to, kCriteriaSamples)) {
            detachment.append({p.Mach, p.DetachmentDegrees});
            incident.append({p.Mach, p.IncidentDetachmentDegrees});
            zero.append({p.Mach, 0});
            // Samples without theta N are left out, so this line can have fewer points than the
            // others.
            if (p.VonNeumannDegrees)
                vonNeumann.append({p.Mach, *p.VonNeumannDegrees});
            // Where theta N does not exist the regular region reaches theta D and the dual one is empty.
            const double regularBound = p.VonNeumannDegrees.value_or(p.DetachmentDegrees);
            regularTop.append({p.Mach, regularBound});
            dualBottom.append({p.Mach, regularBound});
        }
        m_detachment->replace(detachment);
        m_vonNeumann->replace(vonNeumann);
        m_incidentDetachment->replace(incident);
        m_regular->upperSeries()->replace(regularTop);
        m_regular->lowerSeries()->replace(zero);
        m_dual->upperSeries()->replace(detachment);
        m_dual->lowerSeries()->replace(dualBottom);
        m_mach->upperSeries()->replace(incident);
        m_mach->lowerSeries()->replace(detachment);
        m_axisX->setRange(1, to);
        m_axisX->setTickCount(TicksUpTo(to));
        LabelTicks(m_axisX, 0);
        // Remembered only after the series are filled: if the sampling throws, the next call tries
        // again.
        m_curvesGamma = gamma;
        m_curvesTo = to;
    }
    // Cleared unconditionally, so an unmarked or subsonic problem leaves no old point behind.
    m_current->clear();
    if (marked && supersonicGas && mach > 1.0L)
        m_current->append(static_cast<double>(mach), thetaDegrees);
}

void InteractionChart::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    // All series share the same two axes, so the mapping need not name one.
    const double mach = chart()->mapToValue(at).x();
    if (m_gamma > 1.0L && chart()->plotArea().contains(at) && mach > 1.0)
        emit pointed(QString::fromStdString(CriteriaPointerText(m_gamma, mach, m_separator)));
    else
        emit pointed(QString());
    QChartView::mouseMoveEvent(event);
}

void InteractionChart::leaveEvent(QEvent* event)
{
    // Without this empty text the last reading would remain after the pointer has left the chart.
    emit pointed(QString());
    QChartView::leaveEvent(event);
}

}  // namespace lambrika
