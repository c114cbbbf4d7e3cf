/*
 * Draws shock angle against wedge angle with a fixed set of series that the constructor creates
 * once and later runs only refill, rename, show or hide. ShowOutcome takes one run and its exact
 * answer, refreshes the curves whose inputs changed, places the marks and the wedge line, then
 * fits the horizontal axis and the legend to what is visible. The gamma it keeps also serves the
 * mouse handlers, which send the text for the pointer position through the pointed signal. The
 * picture method renders the same scene into an image under a title.
 */
#include "ui/theory/theory_chart.h"

#include "core/constants.h"
#include "core/input_fields.h"
#include "core/numbers.h"
#include "report/chart_data.h"

#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QtMath>
#include <QLegendMarker>
#include <QPainter>
#include <QLegend>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace lambrika {

namespace {

// One entry for each element of m_family and of familyColours, in the same order. ShowOutcome
// compares these with a rounded Mach number by ==, which suits values that are exact in binary;
// 1.4, for one, can differ between double and long double.
constexpr double kFamilyMachs[] = {1.5, 2, 3, 5, 10};
constexpr int kCurveSamples = 360;
constexpr int kLocusSamples = 240;

// Theta becomes x and Beta y with no conversion, so the points must already be in the axes'
// degrees, unlike the angles of ExactShock, which pass through Degrees first.
QList<QPointF> ToPoints(const std::vector<ChartPoint>& points)
{
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.size()));
    for (const ChartPoint& p : points)
        list.append(QPointF(p.Theta, p.Beta));
    return list;
}

// False also for NaN, since the comparison fails, and for the 0 that ApplyOutcome starts with.
bool IsGas(long double gamma) { return gamma > 1.0L && std::isfinite(gamma); }

}  // namespace

TheoryChart::TheoryChart(std::string decimalSeparator, QWidget* parent)
    : QChartView(new QChart, parent), m_separator(std::move(decimalSeparator))
{
    setObjectName(QStringLiteral("Chart"));
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    // Mouse events of a scroll area arrive through its viewport; without tracking there, moves
    // would be reported only while a button is held.
    viewport()->setMouseTracking(true);

    QChart* c = chart();  // the view owns the chart, the chart its series and axes
    c->setMargins(QMargins(4, 4, 4, 4));
    c->legend()->setAlignment(Qt::AlignRight);

    m_axisX = new QValueAxis;
    m_axisX->setTitleText(QStringLiteral("угол клина χ, град"));
    m_axisX->setLabelFormat(QStringLiteral("%.0f"));
    m_axisX->setRange(0, 50);
    m_axisX->setTickCount(6);
    m_axisY = new QValueAxis;
    m_axisY->setTitleText(QStringLiteral("угол скачка β, град"));
    m_axisY->setLabelFormat(QStringLiteral("%.0f"));
    m_axisY->setRange(0, 90);
    m_axisY->setTickCount(10);
    // The axes must be in the chart before the first AddLine or AddMark, because both attach their
    // series to them.
    c->addAxis(m_axisX, Qt::AlignBottom);
    c->addAxis(m_axisY, Qt::AlignLeft);

    // Twelve things on one chart, each in a colour of its own; the marks
    // are outlined in black so the light ones stand out on the curves.
    const QColor familyColours[] = {QColor(0x1f, 0x77, 0xb4), QColor(0x2c, 0xa0, 0x2c), QColor(0x94, 0x67, 0xbd),
                                    QColor(0x8c, 0x56, 0x4b), QColor(0x17, 0xbe, 0xcf)};
    for (std::size_t k = 0; k < m_family.size(); ++k) {
        m_family[k] = AddLine(QStringLiteral("family%1").arg(k), familyColours[k], 1.5, Qt::SolidLine);
        m_family[k]->setName(QStringLiteral("M = ") + QString::fromStdString(FloatToStr(kFamilyMachs[k], m_separator)));
    }
    m_maxLocus = AddLine(QStringLiteral("maxLocus"), Qt::black, 1.5, Qt::DashLine);
    m_maxLocus->setName(QStringLiteral("χmax(M)"));
    m_sonicLocus = AddLine(QStringLiteral("sonicLocus"), QColor(0xff, 0x7f, 0x0e), 2, Qt::DotLine);
    m_sonicLocus->setName(QStringLiteral("M₂ = 1"));
    // This line and the wedge line get their legend names in ShowOutcome, as those carry the run's
    // numbers. Series are painted in the order they are added, so the current curve covers the
    // family and the marks lie over every line.
    m_current = AddLine(QStringLiteral("current"), QColor(0xd6, 0x27, 0x28), 3.5, Qt::SolidLine);
    m_wedge = AddLine(QStringLiteral("wedge"), QColor(0x7f, 0x7f, 0x7f), 1.5, Qt::DashDotLine);
    m_weak = AddMark(QStringLiteral("weakPoint"), QColor(0xff, 0xd7, 0x00), QScatterSeries::MarkerShapeCircle, 11);
    m_weak->setName(QStringLiteral("слабый скачок"));
    m_strong =
        AddMark(QStringLiteral("strongPoint"), QColor(0xe3, 0x77, 0xc2), QScatterSeries::MarkerShapeRectangle, 10);
    m_strong->setName(QStringLiteral("сильный скачок"));
    m_graphical = AddMark(QStringLiteral("graphicalPoint"), Qt::white, QScatterSeries::MarkerShapeTriangle, 13);
    m_graphical->setName(QStringLiteral("графически"));
    // Each entry drawn as its series is: a piece of the line, or the mark.
    c->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
}

QLineSeries* TheoryChart::AddLine(const QString& name, const QColor& colour, qreal width, Qt::PenStyle style)
{
    auto* s = new QLineSeries;
    s->setObjectName(name);
    QPen pen(colour, width, style);
    s->setPen(pen);
    // The chart takes ownership here, and a series has to belong to the chart before an axis can
    // be attached to it.
    chart()->addSeries(s);
    s->attachAxis(m_axisX);
    s->attachAxis(m_axisY);
    return s;
}

QScatterSeries* TheoryChart::AddMark(const QString& name, const QColor& colour, int shape, qreal size)
{
    auto* s = new QScatterSeries;
    s->setObjectName(name);
    // The shape travels as an int because the header only forward-declares QScatterSeries and so
    // cannot name its nested enum.
    s->setMarkerShape(static_cast<QScatterSeries::MarkerShape>(shape));
    s->setMarkerSize(size);
    s->setColor(colour);
    s->setBorderColor(Qt::black);
    chart()->addSeries(s);
    s->attachAxis(m_axisX);
    s->attachAxis(m_axisY);
    return s;
}

QAbstractSeries* TheoryChart::series(const QString& name) const
{
    for (QAbstractSeries* s : chart()->series())
        if (s->objectName() == name)
            return s;
    // An unknown name gives null, so callers must check.
    return nullptr;
}

void TheoryChart::ShowFamily(long double gamma)
{
    // The initial 0 never matches, since ShowOutcome calls this only for a gamma above 1; the
    // first gas is therefore computed.
    if (gamma == m_familyGamma)
        return;
    for (std::size_t k = 0; k < m_family.size(); ++k)
        m_family[k]->replace(ToPoints(MachCurve(kFamilyMachs[k], gamma, kCurveSamples)));
    m_maxLocus->replace(ToPoints(LocusCurve(Locus::MaxDeflection, gamma, kLocusSamples)));
    m_sonicLocus->replace(ToPoints(LocusCurve(Locus::SonicDeflection, gamma, kLocusSamples)));
    // Stored last: if a curve computation throws, the old key stays and the next call for the new
    // gamma computes everything again.
    m_familyGamma = gamma;
}

void TheoryChart::ShowOutcome(const ApplyOutcome& outcome, const ExactAnswer& exact)
{
    const long double gamma = outcome.Gamma;
    const bool gas = IsGas(gamma);
    // Reset to 0 when gamma is unusable, so the pointer text does not go on using the gamma of an
    // earlier run.
    m_pointerGamma = gas ? gamma : 0.0L;
    if (gas)
        ShowFamily(gamma);
    // Without a usable gamma the old points stay in the hidden series, and a later run with that
    // same gamma shows them again at no cost.
    for (QLineSeries* s : m_family)
        s->setVisible(gas);
    m_maxLocus->setVisible(gas);
    m_sonicLocus->setVisible(gas);

    const double chi = outcome.WedgeDegrees;
    // Emptied before any test, so a run lacking one of these answers does not keep the mark of the
    // previous run.
    m_weak->clear();
    m_strong->clear();
    m_graphical->clear();
    if (exact.Shock) {
        const ExactShock& e = *exact.Shock;
        // The exact Mach number is the key, not the rounded one of the caption: 2.0001 and 2.0002
        // are both named 2 but get separate curves.
        if (e.Mach != m_currentMach || gamma != m_currentGamma) {
            m_current->replace(ToPoints(MachCurve(e.Mach, gamma, kCurveSamples)));
            m_currentMach = e.Mach;
            m_currentGamma = gamma;
        }
        const std::string mach = FloatToStr(RoundTo(e.Mach, -3), m_separator);
        m_current->setName(QStringLiteral("M₁ = ") + QString::fromStdString(mach) + QStringLiteral(" (текущее)"));
        if (e.Weak)
            m_weak->append(chi, static_cast<double>(Degrees(e.Weak->ShockAngle)));
        if (e.Strong)
            m_strong->append(chi, static_cast<double>(Degrees(e.Strong->ShockAngle)));
    }
    // Hiding is enough when there is no shock; the points stay valid for the stored Mach number
    // and gamma. The loop below hides a family curve by the rounded value: 2.0004 hides the one
    // for 2, 2.0006 does not.
    m_current->setVisible(exact.Shock.has_value());
    // A family curve of the current Mach number would lie hidden under it.
    for (std::size_t k = 0; k < m_family.size(); ++k)
        if (exact.Shock && RoundTo(exact.Shock->Mach, -3) == kFamilyMachs[k])
            m_family[k]->setVisible(false);
    // An angle alone is not enough: a run that stopped with an error gets no graphical mark.
    if (outcome.Graphical.ShockAngleDegrees && !outcome.Error)
        m_graphical->append(chi, static_cast<double>(*outcome.Graphical.ShockAngleDegrees));

    m_wedge->replace(QList<QPointF>{{chi, 0}, {chi, 90}});
    m_wedge->setName(QStringLiteral("χ = ") + QString::number(outcome.WedgeDegrees) + QStringLiteral("°"));
    // The angle field holds any integer while it is typed, and Apply takes
    // it as it stands; a wedge beyond 180° has no place on the chart, and the
    // axis is not stretched to it (that many ticks would take minutes).
    m_wedge->setVisible(outcome.WedgeDegrees >= kMinWedgeDegrees && outcome.WedgeDegrees <= kMaxWedgeDegrees);

    // Room for the widest curve and for the wedge, in whole tens of degrees.
    const double curves = gas ? static_cast<double>(Degrees(LimitMaxDeflection(gamma))) : 45.0;
    // Reads the visibility set just above, so the order matters. The 2 degrees keep the wedge line
    // off the right edge, and a hidden wedge does not count.
    const double widest = std::max(curves, m_wedge->isVisible() ? chi + 2.0 : 0.0);
    // With curves reaching 45.6 and a wedge of 20, the axis runs to 50 with 6 ticks; a wedge of 49
    // makes the widest 51, giving 60 and 7 ticks. The extra tick is the one at zero.
    m_axisX->setRange(0, std::ceil(widest / 10.0) * 10.0);
    m_axisX->setTickCount(static_cast<int>(std::ceil(widest / 10.0)) + 1);
    // Has to follow all changes of points and visibility above, since it reads both.
    ListDrawnSeries();
}

// The legend names only what the chart draws.
void TheoryChart::ListDrawnSeries()
{
    for (QAbstractSeries* s : chart()->series()) {
        // The cast is unchecked and holds because AddLine and AddMark create only line and scatter
        // series, both derived from QXYSeries. The count matters for the marks, which are emptied
        // rather than hidden.
        const auto* xy = static_cast<const QXYSeries*>(s);
        const bool drawn = s->isVisible() && xy->count() > 0;
        for (QLegendMarker* marker : chart()->legend()->markers(s))
            marker->setVisible(drawn);
    }
}

QStringList TheoryChart::legendEntries() const
{
    QStringList names;
    for (QLegendMarker* marker : chart()->legend()->markers())
        if (marker->isVisible())
            names << marker->label();
    return names;
}

QImage TheoryChart::picture(const QString& title) const
{
    constexpr qreal kScale = 2;
    // The legend lays itself out again from the event loop after a run
    // changed its entries; a picture taken before that must show them too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QFont titleFont = font();
    const int titleHeight = QFontMetrics(titleFont).lineSpacing() + 8;
    const QRectF chartArea = chart()->geometry();
    // Rounded up so that a fractional chart size loses no edge.
    const int w = qCeil(chartArea.width()), h = qCeil(chartArea.height());
    // Sized in device pixels: a 600 by 300 chart with a 24-pixel title strip gives 1200 by 648.
    // The device pixel ratio set next lets the drawing below keep using unscaled coordinates.
    QImage image(QSize(w, h + titleHeight) * kScale, QImage::Format_RGB32);
    image.setDevicePixelRatio(kScale);
    // A new QImage has uninitialised pixels, and the title strip is not painted by the scene.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, w, titleHeight), Qt::AlignCenter, title);
    // The chart's own scene, without the view's grey behind its rounded
    // corners.
    chart()->scene()->render(&painter, QRectF(QPointF(0, titleHeight), chartArea.size()), chartArea);
    return image;
}

void TheoryChart::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    // The event position is compared with plotArea unconverted, which relies on the chart sitting
    // at the view's origin, unscrolled and unscaled.
    if (chart()->plotArea().contains(at)) {
        const QPointF value = chart()->mapToValue(at);
        emit pointed(QString::fromStdString(PointerText(value.x(), value.y(), m_pointerGamma, m_separator)));
    } else {
        emit pointed(QString());
    }
    // Passed on so that the base view still handles the move.
    QChartView::mouseMoveEvent(event);
}

void TheoryChart::leaveEvent(QEvent* event)
{
    // A fast pointer can leave the view without a last move outside the plot, and the old values
    // would then stay on display.
    emit pointed(QString());
    QChartView::leaveEvent(event);
}

}  // namespace lambrika
