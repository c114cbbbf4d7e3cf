#include "diagram/wide_line.h"

#include "diagram/line_clip.h"
#include "diagram/tile_marks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace lambrika {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The covered stretch [lo, hi] of one pixel row; empty while lo > hi. The
// band is convex, so the union of its pieces on a row is one stretch.
struct Span {
    double lo = kInfinity;
    double hi = -kInfinity;
    void Add(double a, double b)
    {
        lo = std::min(lo, a);
        hi = std::max(hi, b);
    }
};

// Whole pixels of a row stretch, for values already known to lie within
// the target (conversion truncates towards zero).
int CeilWithin(double v)
{
    const int t = static_cast<int>(v);
    return t < v ? t + 1 : t;
}
int FloorWithin(double v)
{
    const int t = static_cast<int>(v);
    return t > v ? t - 1 : t;
}

// The band around the segment from a to b after cutting, in pixel-centre
// coordinates. Every limit on a row is linear in the row's height above a,
// so the slopes and offsets are worked out once per segment.
class Band {
public:
    Band(double ax, double ay, double bx, double by, double radius)
        : m_ax(ax), m_ay(ay), m_bx(bx), m_by(by), m_radiusSquared(radius * radius)
    {
        const double dx = bx - ax;
        const double dy = by - ay;
        const double lengthSquared = dx * dx + dy * dy;
        m_hasSides = lengthSquared > 0.0;
        if (!m_hasSides) {
            return;
        }
        // Within `radius` of the segment's line: |dx * ry - dy * u| <=
        // radius * length, u and ry measured from a.
        const double halfThickness = radius * std::sqrt(lengthSquared);
        m_level = dy == 0.0;
        if (m_level) {
            m_levelReach = radius;
        } else {
            m_lineSlope = dx / dy;
            m_lineReach = std::abs(halfThickness / dy);
        }
        // Between the perpendiculars through a and b: 0 <= dx * u + dy * ry <= length^2.
        m_upright = dx == 0.0;
        if (m_upright) {
            m_rowsFrom = std::min(0.0, dy);
            m_rowsTo = std::max(0.0, dy);
        } else {
            m_endSlope = -dy / dx;
            const double reach = lengthSquared / dx;
            m_endFrom = std::min(0.0, reach);
            m_endTo = std::max(0.0, reach);
        }
    }

    // The covered stretch of pixel-centre positions on `row`.
    Span On(double row) const
    {
        Span span;
        AddCap(span, row, m_ax, m_ay);
        AddCap(span, row, m_bx, m_by);
        if (m_hasSides) {
            AddSides(span, row - m_ay);
        }
        return span;
    }

private:
    void AddCap(Span& span, double row, double cx, double cy) const
    {
        const double t = row - cy;
        if (t * t <= m_radiusSquared) {
            const double h = std::sqrt(m_radiusSquared - t * t);
            span.Add(cx - h, cx + h);
        }
    }

    void AddSides(Span& span, double ry) const
    {
        double lo = -kInfinity;
        double hi = kInfinity;
        if (m_level) {
            if (std::abs(ry) > m_levelReach) {
                return;
            }
        } else {
            const double centre = m_lineSlope * ry;
            lo = centre - m_lineReach;
            hi = centre + m_lineReach;
        }
        if (m_upright) {
            if (ry < m_rowsFrom || ry > m_rowsTo) {
                return;
            }
        } else {
            const double start = m_endSlope * ry;
            lo = std::max(lo, start + m_endFrom);
            hi = std::min(hi, start + m_endTo);
        }
        if (lo <= hi) {
            span.Add(m_ax + lo, m_ax + hi);
        }
    }

    double m_ax, m_ay, m_bx, m_by;
    double m_radiusSquared;
    bool m_hasSides = false;
    bool m_level = false;  // horizontal: the line limit is on rows only
    double m_levelReach = 0.0;
    double m_lineSlope = 0.0;
    double m_lineReach = 0.0;
    bool m_upright = false;  // vertical: the end limits are on rows only
    double m_rowsFrom = 0.0;
    double m_rowsTo = 0.0;
    double m_endSlope = 0.0;
    double m_endFrom = 0.0;
    double m_endTo = 0.0;
};

bool InRange(std::int64_t v, std::int64_t lo, std::int64_t hi) { return v >= lo && v <= hi; }

}  // namespace

void DrawWideLine(const PixelTarget& target, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                  int penWidth, std::uint32_t colour)
{
    if (penWidth < 2 || target.width <= 0 || target.height <= 0) {
        return;
    }
    // One order for both directions, so a line drawn back over itself (the
    // flight window erases in white) covers exactly the same pixels.
    if (y1 < y0 || (y1 == y0 && x1 < x0)) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    const long double radius = penWidth / 2.0L;
    const long double shift = penWidth % 2 == 0 ? -0.5L : 0.0L;
    long double fx0 = static_cast<long double>(x0) + shift;
    long double fy0 = static_cast<long double>(y0) + shift;
    long double fx1 = static_cast<long double>(x1) + shift;
    long double fy1 = static_cast<long double>(y1) + shift;
    // Whatever lies beyond this margin is more than the radius away from
    // every pixel centre, so cutting there changes no pixel, and the numbers
    // left are small enough for doubles. Segments already inside, the usual
    // case, need no cut.
    const long double margin = radius + 2.0L;
    const std::int64_t near = penWidth / 2 + 1;
    const std::int64_t right = target.width + near;
    const std::int64_t bottom = target.height + near;
    const bool inside = InRange(x0, -near, right) && InRange(x1, -near, right) && InRange(y0, -near, bottom) &&
                        InRange(y1, -near, bottom);
    if (!inside &&
        !ClipSegment(fx0, fy0, fx1, fy1, -margin, -margin, target.width - 1 + margin, target.height - 1 + margin)) {
        return;
    }
    const double ax = static_cast<double>(fx0);
    const double ay = static_cast<double>(fy0);
    const double bx = static_cast<double>(fx1);
    const double by = static_cast<double>(fy1);
    const double r = static_cast<double>(radius);
    const Band band(ax, ay, bx, by, r);

    const double highest = std::ceil(std::min(ay, by) - r);
    const double lowest = std::floor(std::max(ay, by) + r);
    const int firstRow = highest <= 0.0 ? 0 : static_cast<int>(highest);
    const int lastRow = lowest >= target.height - 1 ? target.height - 1 : static_cast<int>(lowest);
    const double rightmost = target.width - 1;
    for (int y = firstRow; y <= lastRow; ++y) {
        const Span span = band.On(y);
        if (!(span.lo <= span.hi) || span.hi < 0.0 || span.lo > rightmost) {
            continue;
        }
        const int left = span.lo <= 0.0 ? 0 : CeilWithin(span.lo);
        const int right = span.hi >= rightmost ? target.width - 1 : FloorWithin(span.hi);
        if (left <= right) {
            std::uint32_t* line = target.bits + y * target.stride;
            if (!target.marks) {
                std::fill(line + left, line + right + 1, colour);
                continue;
            }
            for (int x = left; x <= right; ++x)
                target.marks->Paint(line[x], colour, x, y);
        }
    }
}

}  // namespace lambrika
