/*
 * Fills a Qt Charts view with shock-angle curves and marks, and turns pointer positions into text.
 * The constructor creates the axes and then every series once; from then on ShowProblem swaps only
 * points, names and visibility. It hands the stream to ShowFamily and ShowCurrent, which skip the
 * sweep when their stored inputs are unchanged, then places the marks, and lastly calls FitAxis
 * and ListDrawnSeries, which read the points and visibility set before them. Mouse moves use the
 * stream kept by the last ShowProblem.
 */
#include "ui/cone/cone_chart.h"

#include "core/constants.h"
#include "core/numbers.h"
#include "ui/cone/cone_chart_data.h"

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

// One entry for each element of m_cones and m_wedges and of the constructor's familyColours; all
// are indexed by the same k, so they must grow together.
constexpr double kFamilyMachs[] = {1.5, 2, 3, 5};
// Enough for a smooth curve; each cone's point is one integration.
constexpr int kCurveSamples = 60;

QList<QPointF> ToPoints(const std::vector<ConeChartPoint>& points)
{
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.size()));
    for (const ConeChartPoint& p : points)
        list.append(QPointF(p.BodyAngle, p.ShockAngle));
    return list;
}

// A NaN gamma fails the first comparison, so it counts as no gas.
bool IsGas(long double gamma) { return gamma > 1.0L && std::isfinite(gamma); }

// The curves end at the largest body with an attached shock, so the last point is also the
// rightmost. A series not yet filled gives 0.
double LastBodyAngle(const QLineSeries* s) { return s->count() > 0 ? s->points().back().x() : 0.0; }

}  // namespace

ConeChart::ConeChart(std::string decimalSeparator, QWidget* parent)
    : QChartView(new QChart, parent), m_separator(std::move(decimalSeparator))
{
    setObjectName(QStringLiteral("coneChart"));
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    // A scroll area gets its mouse events through the viewport; without tracking there, moves
    // would arrive only while a button is held.
    viewport()->setMouseTracking(true);

    QChart* c = chart();  // the view owns the chart, the chart its series and axes
    c->setMargins(QMargins(2, 2, 2, 2));
    c->legend()->setAlignment(Qt::AlignRight);
    c->legend()->setFont(font());

    m_axisX = new QValueAxis;
    m_axisX->setTitleText(QStringLiteral("полуугол конуса θк и клина χ, град"));
    m_axisX->setLabelFormat(QStringLiteral("%.0f"));
    m_axisX->setRange(0, 60);
    m_axisX->setTickCount(7);
    m_axisY = new QValueAxis;
    m_axisY->setTitleText(QStringLiteral("угол скачка β, град"));
    m_axisY->setLabelFormat(QStringLiteral("%.0f"));
    m_axisY->setRange(0, 90);
    m_axisY->setTickCount(10);
    // The axes join the chart before any series is made, because AddLine and AddMark attach each
    // new series to both.
    c->addAxis(m_axisX, Qt::AlignBottom);
    c->addAxis(m_axisY, Qt::AlignLeft);

    // The cone and the wedge of one Mach number share a colour; the wedge's
    // line is dashed, and the legend names it once for all of them.
    const QColor familyColours[] = {QColor(0x1f, 0x77, 0xb4), QColor(0x2c, 0xa0, 0x2c), QColor(0x94, 0x67, 0xbd),
                                    QColor(0x8c, 0x56, 0x4b)};
    for (std::size_t k = 0; k < m_cones.size(); ++k) {
        m_cones[k] = AddLine(QStringLiteral("cone%1").arg(k), familyColours[k], 1.5, Qt::SolidLine);
        m_cones[k]->setName(QStringLiteral("M = ") + QString::fromStdString(FloatToStr(kFamilyMachs[k], m_separator)));
    }
    for (std::size_t k = 0; k < m_wedges.size(); ++k) {
        m_wedges[k] = AddLine(QStringLiteral("wedge%1").arg(k), familyColours[k], 1.5, Qt::DashLine);
        m_wedges[k]->setName(QStringLiteral("клин, M = ") +
                             QString::fromStdString(FloatToStr(kFamilyMachs[k], m_separator)));
    }
    const QColor currentColour(0xd6, 0x27, 0x28);
    m_currentCone = AddLine(QStringLiteral("currentCone"), currentColour, 3, Qt::SolidLine);
    m_currentWedge = AddLine(QStringLiteral("currentWedge"), currentColour, 2, Qt::DashLine);
    m_coneAngle = AddLine(QStringLiteral("coneAngle"), QColor(0x7f, 0x7f, 0x7f), 1.5, Qt::DotLine);
    m_conePoint = AddMark(QStringLiteral("conePoint"), QColor(0xff, 0xd7, 0x00), QScatterSeries::MarkerShapeCircle, 11);
    m_conePoint->setName(QStringLiteral("конус"));
    m_wedgePoint = AddMark(QStringLiteral("wedgePoint"), Qt::white, QScatterSeries::MarkerShapeRectangle, 9);
    m_wedgePoint->setName(QStringLiteral("клин"));
    // Each entry drawn as its series is: a piece of the line, or the mark.
    c->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
}

// The series must be in the chart before attachAxis can tie it to the chart's axes. The object
// name is the key that series() looks up.
QLineSeries* ConeChart::AddLine(const QString& name, const QColor& colour, qreal width, Qt::PenStyle style)
{
    auto* s = new QLineSeries;
    s->setObjectName(name);
    s->setPen(QPen(colour, width, style));
    chart()->addSeries(s);
    s->attachAxis(m_axisX);
    s->attachAxis(m_axisY);
    return s;
}

// The shape travels as an int because the header only forward-declares QScatterSeries and so
// cannot name its nested enum.
QScatterSeries* ConeChart::AddMark(const QString& name, const QColor& colour, int shape, qreal size)
{
    auto* s = new QScatterSeries;
    s->setObjectName(name);
    s->setMarkerShape(static_cast<QScatterSeries::MarkerShape>(shape));
    s->setMarkerSize(size);
    s->setColor(colour);
    s->setBorderColor(Qt::black);
    chart()->addSeries(s);
    s->attachAxis(m_axisX);
    s->attachAxis(m_axisY);
    return s;
}

QAbstractSeries* ConeChart::series(const QString& name) const
{
    for (QAbstractSeries* s : chart()->series())
        if (s->objectName() == name)
            return s;
    return nullptr;
}

void ConeChart::ShowFamily(long double gamma)
{
    // m_familyGamma starts at 0 and ShowProblem passes only gamma above 1, so the first call
    // sweeps.
    if (gamma == m_familyGamma)
        return;
    for (std::size_t k = 0; k < m_cones.size(); ++k) {
        // replace() swaps the whole curve with one change signal, where appending would signal for
        // each point.
        m_cones[k]->replace(ToPoints(ConeShockCurve(kFamilyMachs[k], gamma, kCurveSamples)));
        m_wedges[k]->replace(ToPoints(WedgeShockCurve(kFamilyMachs[k], gamma, kCurveSamples)));
    }
    // Stored after the sweep, so if a curve function throws, the next call with this gamma sweeps
    // again.
    m_familyGamma = gamma;
}

void ConeChart::ShowCurrent(long double mach, long double gamma)
{
    if (mach == m_currentMach && gamma == m_currentGamma)
        return;
    m_currentCone->replace(ToPoints(ConeShockCurve(mach, gamma, kCurveSamples)));
    m_currentWedge->replace(ToPoints(WedgeShockCurve(mach, gamma, kCurveSamples)));
    // Only the label is rounded; the curves above are computed from the full Mach number.
    const std::string shown = FloatToStr(RoundTo(mach, -3), m_separator);
    m_currentCone->setName(QStringLiteral("M₁ = ") + QString::fromStdString(shown) + QStringLiteral(" (текущее)"));
    m_currentWedge->setName(QStringLiteral("клин, M₁ = ") + QString::fromStdString(shown));
    m_currentMach = mach;
    m_currentGamma = gamma;
}

void ConeChart::ShowProblem(const ConeProblem& problem, const ConeAnswer& answer)
{
    const FreeStream& stream = problem.Stream;
    const long double gamma = stream.Gamma;
    const bool gas = IsGas(gamma);
    // Without a positive sound speed the Mach number becomes 0, which takes the same path as a
    // subsonic stream: no current curves, and the whole family shown if gamma is valid.
    const long double mach = stream.SoundSpeed > 0.0L ? MachOf(stream) : 0.0L;
    const bool supersonic = gas && mach > 1.0L && std::isfinite(mach);
    if (gas)
        ShowFamily(gamma);
    for (std::size_t k = 0; k < m_cones.size(); ++k) {
        // A family curve of the current Mach number would lie hidden under it.
        const bool shown = gas && !(supersonic && RoundTo(mach, -3) == kFamilyMachs[k]);
        m_cones[k]->setVisible(shown);
        m_wedges[k]->setVisible(shown);
    }
    if (supersonic)
        ShowCurrent(mach, gamma);
    m_currentCone->setVisible(supersonic);
    m_currentWedge->setVisible(supersonic);
    // A Mach number of 0 makes ConePointerText stop after the two angles under the pointer.
    m_pointerMach = supersonic ? mach : 0.0L;
    m_pointerGamma = supersonic ? gamma : 0.0L;

    const double coneAngle = static_cast<double>(problem.ConeAngleDegrees);
    // Marks are appended below only when the answer has a shock, so the old ones go first; a
    // detached shock then leaves no mark.
    m_conePoint->clear();
    m_wedgePoint->clear();
    if (answer.Cone && answer.Cone->Shock)
        m_conePoint->append(coneAngle, static_cast<double>(Degrees(answer.Cone->Shock->ShockAngle)));
    if (answer.Cone && answer.Cone->Wedge)
        m_wedgePoint->append(coneAngle, static_cast<double>(Degrees(answer.Cone->Wedge->ShockAngle)));
    m_coneAngle->replace(QList<QPointF>{{coneAngle, 0}, {coneAngle, 90}});
    m_coneAngle->setName(QStringLiteral("θк = ") +
                         QString::fromStdString(FloatToStr(RoundTo(coneAngle, -2), m_separator)) + QStringLiteral("°"));
    m_coneAngle->setVisible(coneAngle >= 0 && coneAngle < 90);
    FitAxis(coneAngle);
    ListDrawnSeries();
}

// Room for the widest curve shown and for the cone, in whole tens of degrees.
void ConeChart::FitAxis(double coneAngle)
{
    double widest = 0;
    // The wedges are left out because at the same Mach number a wedge's shock detaches at a
    // smaller angle than a cone's, so the cone's curve reaches further right.
    for (const QLineSeries* s : {m_cones[0], m_cones[1], m_cones[2], m_cones[3], m_currentCone})
        if (s->isVisible())
            widest = std::max(widest, LastBodyAngle(s));
    // The 2 degrees keep the vertical line off the right edge: a cone of 40 gives 42, hence an
    // axis to 50 with 6 ticks.
    if (m_coneAngle->isVisible())
        widest = std::max(widest, coneAngle + 2.0);
    // With nothing visible the lower bound still leaves an axis of 0 to 10; the upper bound stops
    // it at 90.
    const double tens = std::clamp(std::ceil(widest / 10.0), 1.0, 9.0);
    m_axisX->setRange(0, tens * 10.0);
    m_axisX->setTickCount(static_cast<int>(tens) + 1);
}

// The legend names only what the chart draws, and the wedge's dashed line
// once, by the current stream's (or, without one, the first of the family).
void ConeChart::ListDrawnSeries()
{
    // The fallback is visible whenever gamma is valid, since ShowProblem hides family curves only
    // when a current one replaces them.
    const QLineSeries* namedWedge = m_currentWedge->isVisible() ? m_currentWedge : m_wedges[0];
    for (QAbstractSeries* s : chart()->series()) {
        // Holds because AddLine and AddMark create only line and scatter series, both QXYSeries; a
        // series of another kind would break this cast.
        const auto* xy = static_cast<const QXYSeries*>(s);
        bool drawn = s->isVisible() && xy->count() > 0;
        if (std::find(m_wedges.begin(), m_wedges.end(), s) != m_wedges.end() && s != namedWedge)
            drawn = false;
        for (QLegendMarker* marker : chart()->legend()->markers(s))
            marker->setVisible(drawn);
    }
}

QStringList ConeChart::legendEntries() const
{
    QStringList names;
    for (QLegendMarker* marker : chart()->legend()->markers())
        if (marker->isVisible())
            names << marker->label();
    return names;
}

void ConeChart::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (chart()->plotArea().contains(at)) {
        // No series is named, so Qt maps through the chart's first one; any would do, as all share
        // the same two axes.
        const QPointF value = chart()->mapToValue(at);
        emit pointed(
            QString::fromStdString(ConePointerText(value.x(), value.y(), m_pointerMach, m_pointerGamma, m_separator)));
    } else {
        emit pointed(QString());
    }
    QChartView::mouseMoveEvent(event);
}

void ConeChart::leaveEvent(QEvent* event)
{
    // No move event follows once the pointer has left, so the last values would otherwise stay on
    // display.
    emit pointed(QString());
    QChartView::leaveEvent(event);
}

}  // namespace lambrika
