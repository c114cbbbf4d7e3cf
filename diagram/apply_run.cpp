#include "diagram/apply_run.h"

#include "core/constants.h"
#include "core/detached_shock.h"
#include "core/fp_check.h"
#include "core/numbers.h"
#include "core/polar_bounds.h"
#include "core/apply_result.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace lambrika {

namespace {

using std::int64_t;

// The origin O of the velocity plane on the picture.
constexpr int64_t kOriginX = kDiagramOriginX;
constexpr int64_t kOriginY = kDiagramOriginY;

// Pixel arithmetic on rounded coordinates saturates instead of wrapping:
// such coordinates lie far outside the bitmap and are clipped anyway.
int64_t Add(int64_t a, int64_t b)
{
    int64_t r;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return r;
}

int64_t Sub(int64_t a, int64_t b)
{
    int64_t r;
    if (__builtin_sub_overflow(a, b, &r))
        return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return r;
}

long double Sin(long double x) { return std::sin(x); }
long double Cos(long double x) { return std::cos(x); }

std::string AngleCaption(long double radians) { return IntToStr(Round(Degrees(radians))) + " град"; }

struct PixelPoint {
    int64_t x = 0;
    int64_t y = 0;
};

// A line from `from` to `tip`, then the arrowhead's outline from the tip to
// the ends of its two barbs (given relative to the tip) and back.
void DrawArrow(Canvas& c, PixelPoint from, PixelPoint tip, PixelPoint barb1, PixelPoint barb2)
{
    c.MoveTo(from.x, from.y);
    c.LineTo(tip.x, tip.y);
    c.LineTo(tip.x + barb1.x, tip.y + barb1.y);
    c.LineTo(tip.x + barb2.x, tip.y + barb2.y);
    c.LineTo(tip.x, tip.y);
}

void DrawAxes(Canvas& c)
{
    c.SetPenWidth(1);
    c.SetPenColor(colours::Black);
    DrawArrow(c, {50, kOriginY}, {600, kOriginY}, {-5, 5}, {-5, -5});
    DrawArrow(c, {kOriginX, 440}, {kOriginX, 10}, {5, 5}, {-5, 5});
}

// The rows of the polar's samples, Round(p(i) * PolarScaleY) before the
// sign of the half, and what the columns of a dense polar need of them.
// Rounding to nearest is monotone, and a value above r - 0.5 rounds to r or
// more (below r + 0.5 to r or less), so runs and samples whose values lie
// strictly inside a known band of rows need no rounding to be settled.
class PolarRows {
public:
    PolarRows(const PolarWork& work, long double scaleY) : m_work(work), m_scaleY(scaleY) {}

    int64_t At(int64_t i) const { return Round(Value(i)); }

    // Widens [low, high] to hold the row of every i in first ... last.
    void Extend(int64_t first, int64_t last, int64_t& low, int64_t& high) const
    {
        if (last - first < kLeafRun) {
            for (int64_t i = first; i <= last; ++i) {
                const long double v = Value(i);
                if (Within(v, v, low, high))
                    continue;
                const int64_t row = Round(v);
                low = std::min(low, row);
                high = std::max(high, row);
            }
            return;
        }
        if (const auto range = Enclose(first, last)) {
            if (Within(range->Lo, range->Hi, low, high))
                return;
            if (const int64_t row = Round(range->Lo); row == Round(range->Hi)) {
                low = std::min(low, row);
                high = std::max(high, row);
                return;
            }
        }
        const int64_t mid = first + (last - first) / 2;
        Extend(first, mid, low, high);
        Extend(mid + 1, last, low, high);
    }

    // The largest i in first ... last whose row is not `row`, if any.
    std::optional<int64_t> LastOtherThan(int64_t first, int64_t last, int64_t row) const
    {
        if (last - first < kLeafRun) {
            for (int64_t i = last; i >= first; --i)
                if (const long double v = Value(i); !Within(v, v, row, row) && Round(v) != row)
                    return i;
            return std::nullopt;
        }
        if (const auto range = Enclose(first, last); range && Within(range->Lo, range->Hi, row, row))
            return std::nullopt;
        const int64_t mid = first + (last - first) / 2;
        if (const auto upper = LastOtherThan(mid + 1, last, row))
            return upper;
        return LastOtherThan(first, mid, row);
    }

private:
    static constexpr int64_t kLeafRun = 16;

    long double Value(int64_t i) const { return PolarOrdinate(m_work, static_cast<std::int32_t>(i)) * m_scaleY; }

    // True when every value in [lo, hi] rounds into [low, high].
    static bool Within(long double lo, long double hi, int64_t low, int64_t high)
    {
        return lo > static_cast<long double>(low) - 0.5L && hi < static_cast<long double>(high) + 0.5L;
    }

    // An enclosure of the values of first ... last that rounds safely.
    std::optional<ValueRange> Enclose(int64_t first, int64_t last) const
    {
        const std::optional<ValueRange> range = BoundPolarPixels(m_work, m_scaleY, first, last);
        constexpr long double kLimit = 0x1p62L;
        if (!range || !(range->Lo > -kLimit) || !(range->Hi < kLimit))
            return std::nullopt;
        return range;
    }

    const PolarWork& m_work;
    long double m_scaleY;
};

// Points of the solid polar, in drawing order, that light the same pixels
// as one LineTo per sample.
//
// A 1-pixel line lights its Bresenham pixels without the end pixel, and the
// samples' x never decreases. So within one pixel column the segments
// between the column's samples are vertical and light every row between the
// column's lowest and highest sample row, except perhaps the row of its last
// sample, which the segment leaving the column lights as its start pixel.
// The segments that cross from one column to the next are kept as they are.
// Each column therefore becomes: its first sample (the entering segment),
// its two extreme rows, its last sample. The polar's last column has no
// leaving segment: there the last row is lit only when it lies within the
// rows of the samples before its final run, and the points keep it unlit
// otherwise.
//
// Only worth it when samples outnumber columns many times over; a sparse
// polar (the default problem draws 427 solid samples over about 200
// columns) keeps one LineTo per sample, which is also what the recording
// canvas's tests see. Nothing is returned when a row could not be rounded
// or lies so far off the bitmap that line clipping would no longer be exact;
// the caller then draws every sample and meets any error where it arises.
std::optional<std::vector<std::pair<int64_t, int64_t>>> DensePolarPoints(const FlowSolution& flow,
                                                                         const PolarWork& work, int64_t first,
                                                                         int64_t last)
{
    if (last < first)
        return std::nullopt;
    const long double scaleX = flow.PolarScaleX;
    const auto columnOf = [scaleX](int64_t i) { return Round(static_cast<std::int32_t>(i) * scaleX + kOriginX); };
    const int64_t samples = last - first + 1;
    const int64_t columns = columnOf(last) - columnOf(first) + 1;
    if (samples < 4 * columns || !(scaleX > 0.0L))
        return std::nullopt;

    const PolarRows rows(work, flow.PolarScaleY);
    constexpr int64_t kRowLimit = int64_t{1} << 38;
    std::vector<std::pair<int64_t, int64_t>> points;
    points.reserve(static_cast<std::size_t>(4 * columns));
    try {
        for (int64_t a = first; a <= last;) {
            // The column's last sample: bracket it around where the exact
            // x would reach the column's right edge, then bisect.
            const int64_t x = columnOf(a);
            const long double edge = std::floor((static_cast<long double>(x) + 0.5L - kOriginX) / scaleX);
            const auto edgeIndex = static_cast<int64_t>(std::clamp(edge, -0x1p62L, 0x1p62L));
            const int64_t guess = std::clamp<int64_t>(edgeIndex, a, last);
            int64_t b = a;              // the last index known in the column
            int64_t beyond = last + 1;  // the first index known beyond it
            if (columnOf(guess) == x) {
                b = guess;
                if (guess < last && columnOf(guess + 1) != x)
                    beyond = guess + 1;
            } else {
                beyond = guess;
                if (guess - 1 > a && columnOf(guess - 1) == x)
                    b = guess - 1;
            }
            while (beyond - b > 1) {
                const int64_t mid = b + (beyond - b) / 2;
                if (columnOf(mid) == x)
                    b = mid;
                else
                    beyond = mid;
            }

            const int64_t enter = rows.At(a);
            const int64_t leave = rows.At(b);
            // The column's lowest and highest rows; in the polar's last
            // column also whether the rows before the final run of its last
            // row reach that row.
            int64_t low = std::min(enter, leave);
            int64_t high = std::max(enter, leave);
            bool lastRowLit = true;
            if (b < last) {
                rows.Extend(a, b, low, high);
            } else if (const auto other = rows.LastOtherThan(a, b, leave)) {
                low = high = rows.At(*other);
                low = std::min(low, enter);
                high = std::max(high, enter);
                rows.Extend(a, *other, low, high);
                lastRowLit = low <= leave && leave <= high;
                low = std::min(low, leave);
                high = std::max(high, leave);
            }
            if (std::max(-low, high) > kRowLimit)
                return std::nullopt;

            const auto add = [&points, x](int64_t row) {
                if (points.empty() || points.back() != std::pair{x, row})
                    points.emplace_back(x, row);
            };
            add(enter);
            if (!lastRowLit) {
                // The last row is a new extreme reached only at the end: go
                // to the far extreme first so the last row stays an end pixel.
                add(leave == low ? high : low);
            } else if (leave == high) {
                add(high);
                add(low);
            } else {
                add(low);
                add(high);
            }
            add(leave);
            a = b + 1;
        }
    } catch (const FloatError&) {
        return std::nullopt;
    }
    return points;
}

// Pixel columns from here on lie right of every canvas the program draws on
// (the diagram is 609 pixels wide). The tail is jumped from the first sample
// out there: with a speed of sound far above V1 it holds millions of
// samples, one LineTo each, and drawing them all held Apply for seconds.
constexpr int64_t kFarRight = int64_t{1} << 10;

// The last sample of the run after `from` (up to `last`) whose vertical
// pixel coordinates are proven to round without an error; `from` itself
// when none is. The polar's samples move right with Vx, so once one sample
// lies at kFarRight or beyond, the segments between the later ones are all
// out of sight, and only their rounding could still matter.
int64_t ProvenQuietRunEnd(const PolarWork& work, long double scaleY, int64_t from, int64_t last)
{
    constexpr int64_t kChunk = 1 << 16;
    constexpr long double kSafe = 0x1p62L;
    int64_t end = from;
    while (end < last) {
        const int64_t chunkEnd = std::min(last, end + kChunk);
        const std::optional<ValueRange> range = BoundPolarPixels(work, scaleY, end + 1, chunkEnd);
        if (!range || !(std::fabs(range->Lo) < kSafe && std::fabs(range->Hi) < kSafe))
            break;
        end = chunkEnd;
    }
    return end;
}

// The polar as a vector picture shows it: the samples first to last (of
// one half, y = PolarOrdinate * scaleY below the axis), preceded by `start`,
// as points of a smooth curve. Samples closer than a few pixels add nothing
// a smooth curve does not show, so the points keep a few pixels apart, more
// closely where the polar turns steeply; the part beyond the picture's right
// edge is left out. Nothing when a sample cannot be computed: the canvas
// then shows the pixels, and the drawing meets the error where it arises.
std::optional<std::vector<CurvePoint>> PolarCurvePoints(const FlowSolution& flow, const PolarWork& work,
                                                        CurvePoint start, int64_t first, int64_t last)
{
    constexpr double kNear = 6;     // pixels between the points kept
    constexpr double kSample = 3;   // pixels between the samples looked at
    constexpr double kLimit = 1e7;  // coordinates beyond this are not plausible on a picture
    const long double scaleX = flow.PolarScaleX;
    const long double scaleY = flow.PolarScaleY;
    if (last < first || !(scaleX > 0.0L))
        return std::nullopt;
    // A polar far off the picture on its left would take long to walk;
    // it is shown in pixels.
    struct TooLong {};
    int64_t budget = 1 << 16;
    const auto pointAt = [&](int64_t i) {
        if (--budget < 0)
            throw TooLong{};
        const auto vx = static_cast<std::int32_t>(i);
        return CurvePoint{static_cast<double>(vx * scaleX + kOriginX),
                          static_cast<double>(PolarOrdinate(work, vx) * scaleY + kOriginY)};
    };
    const auto apart = [](const CurvePoint& a, const CurvePoint& b, double d) {
        return std::hypot(a.x - b.x, a.y - b.y) >= d;
    };
    std::vector<CurvePoint> points{start};
    try {
        const auto stride = static_cast<int64_t>(std::clamp(std::floor(kSample / scaleX), 1.0L, 0x1p40L));
        // Adds the samples after i0 up to i1, splitting steps that move too far.
        const auto addUpTo = [&](auto& self, int64_t i0, const CurvePoint& p0, int64_t i1,
                                 const CurvePoint& p1) -> void {
            if (i1 - i0 > 1 && apart(p0, p1, kSample)) {
                const int64_t mid = i0 + (i1 - i0) / 2;
                const CurvePoint pm = pointAt(mid);
                self(self, i0, p0, mid, pm);
                self(self, mid, pm, i1, p1);
                return;
            }
            if (apart(points.back(), p1, kNear) || i1 == last)
                points.push_back(p1);
        };
        int64_t i = first;
        CurvePoint p = pointAt(i);
        if (apart(start, p, kNear) || first == last)
            points.push_back(p);
        while (i < last && p.x < kDiagramWidth + kNear) {
            const int64_t next = std::min(last, i + stride);
            const CurvePoint q = pointAt(next);
            addUpTo(addUpTo, i, p, next, q);
            i = next;
            p = q;
        }
        if (!(points.back() == p))
            points.push_back(p);
    } catch (const FloatError&) {
        return std::nullopt;
    } catch (const TooLong&) {
        return std::nullopt;
    }
    for (const CurvePoint& point : points)
        if (!(std::fabs(point.x) < kLimit && std::fabs(point.y) < kLimit))
            return std::nullopt;
    return points;
}

// The points of the other half, mirrored in the axis.
std::vector<CurvePoint> Mirrored(std::vector<CurvePoint> points)
{
    for (CurvePoint& p : points)
        p.y = 2.0 * kOriginY - p.y;
    return points;
}

// Both halves of the polar, green, solid up to B and dashed beyond. The
// search for point C runs over the same samples before the first half. A
// dense solid part is drawn column by column (DensePolarPoints, which
// relies on 1-pixel lines); the dashed part, whose pattern runs on across
// the segments, always gets one LineTo per sample.
//
// This polar is its own, not core/shock_polar.h's: its samples are whole
// m/s of Vx on the Cartesian form (PolarOrdinate) with checked operations,
// and the golden pictures hang on exactly those values; the core's curve,
// traced by the shock angle, does not give them bit for bit.
void DrawPolar(FlowSolution& flow, const PolarWork& work, Canvas& c, SolveTrace& trace)
{
    std::int32_t polarEnd = 0;
    std::optional<std::vector<std::pair<int64_t, int64_t>>> dense;
    int64_t firstPerSample = work.PointAx;  // samples from here on get one LineTo each
    // The solid and the dashed part as smooth curves, for a vector canvas.
    std::optional<std::vector<CurvePoint>> solidCurve, dashedCurve;
    for (int s : {1, -1}) {
        c.MoveTo(Add(Round(work.PointAx * static_cast<long double>(flow.PolarScaleX)), kOriginX), kOriginY);
        if (s == 1) {
            polarEnd = ComputePolarEndX(flow, work, trace);
            ScanForPointC(flow, work, polarEnd);
            const int64_t lastSolid = std::min<int64_t>(polarEnd, work.V1);
            if (c.pen().width <= 1)
                dense = DensePolarPoints(flow, work, work.PointAx, lastSolid);
            if (dense)
                firstPerSample = lastSolid + 1;
            if (c.DrawsSmoothCurves()) {
                const CurvePoint a{static_cast<double>(
                                       Add(Round(work.PointAx * static_cast<long double>(flow.PolarScaleX)), kOriginX)),
                                   static_cast<double>(kOriginY)};
                solidCurve = PolarCurvePoints(flow, work, a, work.PointAx, lastSolid);
                if (solidCurve && lastSolid < polarEnd)
                    dashedCurve = PolarCurvePoints(flow, work, solidCurve->back(), lastSolid + 1, polarEnd);
            }
        }
        const auto halfOf = [s](const std::vector<CurvePoint>& points) { return s == 1 ? points : Mirrored(points); };
        bool inCurve = false;
        if (solidCurve) {
            c.BeginSmoothCurve(halfOf(*solidCurve));
            inCurve = true;
        }
        if (dense) {
            c.SetPenColor(colours::Green);
            c.SetPenStyle(PenStyle::Solid);
            for (const auto& [x, row] : *dense)
                c.LineTo(x, Add(s == 1 ? row : Sub(0, row), kOriginY));
        }
        const long double scaleX = flow.PolarScaleX;
        const long double scaleY = flow.PolarScaleY;
        for (int64_t i = firstPerSample; i <= polarEnd; ++i) {
            const auto vx = static_cast<std::int32_t>(i);
            if (vx == static_cast<int64_t>(work.V1) + 1 && inCurve) {
                c.EndSmoothCurve();
                inCurve = false;
                if (dashedCurve) {
                    c.BeginSmoothCurve(halfOf(*dashedCurve));
                    inCurve = true;
                }
            }
            c.SetPenColor(colours::Green);
            c.SetPenStyle(vx > work.V1 ? PenStyle::Dash : PenStyle::Solid);
            const int64_t y = Round(PolarOrdinate(work, vx) * scaleY);
            const int64_t x = Round(vx * scaleX + kOriginX);
            c.LineTo(x, Add(s == 1 ? y : Sub(0, y), kOriginY));
            // A long tail far right of the picture (V1 far below a) is
            // jumped over to its last proven sample, which is drawn next.
            if (x >= kFarRight && i < polarEnd) {
                const int64_t quietEnd = ProvenQuietRunEnd(work, scaleY, i, polarEnd);
                if (quietEnd > i + 1)
                    i = quietEnd - 1;
            }
        }
        if (inCurve)
            c.EndSmoothCurve();
        c.SetPenStyle(PenStyle::Solid);
    }
}

void DrawWedge(const FlowSolution& flow, Canvas& c)
{
    const long double theta = flow.WedgeAngle;
    const long double v1 = flow.FreeStreamSpeed;
    const long double scaleX = flow.PolarScaleX;
    const long double scaleY = flow.PolarScaleY;
    c.SetPenColor(colours::Blue);
    c.SetPenWidth(3);
    c.MoveTo(kOriginX, kOriginY);
    c.LineTo(Round(v1 * scaleX + kOriginX), Round(v1 * fp::Div(Sin(theta) * scaleY, Cos(theta)) + kOriginY));
    c.MoveTo(kOriginX, kOriginY);
    c.LineTo(Round(v1 * scaleX + kOriginX), Round(v1 * fp::Div(Sin(theta) * -scaleY, Cos(theta)) + kOriginY));
    c.SetPenWidth(2);

    // Hatching strokes every 10 pixels along the axis, leaning from each ray
    // into the wedge. Strokes left of x = -10000 would be invisible, so the
    // walk starts there at the earliest.
    const long double tanTheta = TangentOf(theta);
    const int64_t start = Round(fp::Div(400.0L, Degrees(theta) + 1.0L));
    int64_t first = std::max<int64_t>(start, -10000);
    if (const int64_t rem = ((first % 10) + 10) % 10; rem != 0)
        first += 10 - rem;
    for (int64_t i = first; i <= kFreeStreamPixels; i += 10) {
        const int64_t x = i + kOriginX;
        const int64_t yl = Round(tanTheta * i + kOriginY);
        c.MoveTo(x, yl);
        c.LineTo(x + 4, Sub(yl, 8));
        const int64_t yu = Round(-tanTheta * i + kOriginY);
        c.MoveTo(x, yu);
        c.LineTo(x + 4, Add(yu, 8));
    }
    c.SetPenWidth(2);

    c.MoveTo(kOriginX + 200, kOriginY);
    for (int k = 1; k <= 5; ++k) {
        const long double a = k == 1 ? theta / 6.0L : (k * theta) / 6.0L;
        c.LineTo(Round(Cos(a) * 200.0L + kOriginX), Round(kOriginY - Sin(a) * 200.0L));
    }
    c.LineTo(Round(Cos(theta) * 200.0L + kOriginX), Round(kOriginY - Sin(theta) * 200.0L));
    const long double capAngle = (2.0L * theta) / 3.0L;
    c.TextOut(Round(Cos(capAngle) * 200.0L + (kOriginX + 10)), Round((kOriginY - 10) - Sin(capAngle) * 200.0L),
              AngleCaption(theta));
}

// Point C's mirror pixel, the line B-D, the shock angle, the shock lines,
// the labels "D" and "C" and the shock-angle arc with its caption.
void DrawAttachedSolution(FlowSolution& flow, Canvas& c)
{
    const long double theta = flow.WedgeAngle;
    const long double tanTheta = TangentOf(theta);
    const long double scaleX = flow.PolarScaleX;
    const long double scaleY = flow.PolarScaleY;
    const long double v1 = flow.FreeStreamSpeed;
    const long double cx = flow.PointCx;

    c.SetPenWidth(1);
    c.SetPenColor(colours::Black);
    c.SetPixel(Add(Round(cx * scaleX), kOriginX), Add(Round((tanTheta * scaleY) * cx), kOriginY), colours::Red);

    const long double interceptY = InterceptY(theta, flow.PointCx, flow.FreeStreamSpeed);
    c.MoveTo(Add(Round(v1 * scaleX), kOriginX), kOriginY);
    c.LineTo(kOriginX, Sub(kOriginY, Round(interceptY * scaleY)));

    flow.ShockAngle = ShockAngleFromIntercept(flow, interceptY);
    const long double beta = flow.ShockAngle;
    const long double tanBeta = std::tan(beta);

    c.SetPenWidth(2);
    c.SetPenColor(colours::Red);
    c.MoveTo(kOriginX, kOriginY);
    c.LineTo(600, Round(tanBeta * (600 - kOriginX) + kOriginY));
    c.MoveTo(kOriginX, kOriginY);
    c.LineTo(600, Round(-tanBeta * (600 - kOriginX) + kOriginY));

    const long double sin2b = Sin(2.0L * beta);
    c.TextOut(Round(sin2b * (interceptY * scaleX) / 2.0L + (kOriginX - 5)),
              Round((kOriginY - 20) - sin2b * ((tanBeta * scaleY) * interceptY) / 2.0L), "D");
    c.TextOut(Add(Round(cx * scaleX), kOriginX), Sub(kOriginY - 20, Round((tanTheta * cx) * scaleY)), "C");

    c.MoveTo(kOriginX + 100, kOriginY);
    const long double third = beta / 3.0L;
    const long double twoThirds = (2.0L * beta) / 3.0L;
    c.LineTo(Round(Cos(third) * 100.0L + kOriginX), Round(kOriginY - Sin(third) * 100.0L));
    c.LineTo(Round(Cos(twoThirds) * 100.0L + kOriginX), Round(kOriginY - Sin(twoThirds) * 100.0L));
    c.LineTo(Round(Cos(beta) * 100.0L + kOriginX), Round(kOriginY - Sin(beta) * 100.0L));
    c.TextOut(Round(Cos(twoThirds) * 100.0L + (kOriginX + 10)), Round((kOriginY - 10) - Sin(twoThirds) * 100.0L),
              AngleCaption(beta));
}

void DrawFixedTexts(const FlowSolution& flow, const PolarWork& work, Canvas& c)
{
    c.TextOut(kOriginX - 15, kOriginY + 5, "O");
    c.TextOut(kOriginX - 20, 20, "Vy");
    c.TextOut(580, kOriginY + 10, "Vx");
    c.TextOut(kOriginX + kFreeStreamPixels + 10, kOriginY + 10, "B");
    c.TextOut(Add(Round(work.PointAx * static_cast<long double>(flow.PolarScaleX)), kOriginX - 10), kOriginY + 5, "A");
}

void DrawFreeStreamArrow(Canvas& c)
{
    c.SetPenColor(colours::Black);
    DrawArrow(c, {50, kOriginY}, {150, kOriginY}, {-3, -3}, {-3, 3});
    c.TextOut(140, kOriginY - 20, "V1");
}

// The two halves of the bow: arcs of BowRadius about the origin walked in
// the same 0.1-radian steps as the construction, then straight branches of
// slope tan(beta) to x = 600.
void DrawBow(const FlowSolution& flow, Canvas& c)
{
    c.SetPenColor(colours::Red);
    const long double radius = flow.BowRadius;
    const long double tanBeta = std::tan(static_cast<long double>(flow.ShockAngle));
    const long double branch = tanBeta * (static_cast<long double>(flow.BowEndX) + (600 - kOriginX)) + flow.BowEndY;
    for (int s : {1, -1}) {
        c.MoveTo(kOriginX - static_cast<int64_t>(flow.BowRadius), kOriginY);
        double psi = 0.0;
        do {
            psi = NextBowAngle(psi);
            const int64_t dy = Round(Sin(psi) * radius);
            c.LineTo(Sub(kOriginX, Round(Cos(psi) * radius)), s == 1 ? Sub(kOriginY, dy) : Add(dy, kOriginY));
        } while (!BowWalkEnds(psi, flow.ShockAngle));
        const int64_t end = Round(branch);
        c.LineTo(600, s == 1 ? Sub(kOriginY, end) : Add(end, kOriginY));
    }
}

}  // namespace

void RunApplySequence(FlowSolution& flow, const ApplyInputs& in, Canvas& canvas, ApplyResult& result, SolveTrace& trace)
{
    RecordMachNumber(in.FreeStreamSpeed, flow.SoundSpeed, result);
    canvas.FloodFill(100, 100, colours::MedGray, FillMode::Border);
    DrawAxes(canvas);
    const PolarWork work = SetUpAttachedShock(flow, in.WedgeDegrees, in.FreeStreamSpeed, trace);
    DrawPolar(flow, work, canvas, trace);
    if (flow.WedgeAngle != 0.0)
        DrawWedge(flow, canvas);
    canvas.SetPenWidth(3);
    if (HasAttachedSolution(flow))
        DrawAttachedSolution(flow, canvas);
    DrawFixedTexts(flow, work, canvas);
    DrawFreeStreamArrow(canvas);
    RecordResults(flow, result);
    if (NeedsDetachedShock(flow)) {
        ConstructDetachedShock(flow, work, trace);
        DrawBow(flow, canvas);
        result.Detached = true;
    }
}

}  // namespace lambrika
