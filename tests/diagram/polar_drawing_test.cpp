// A dense polar is drawn column by column instead of one LineTo per sample.
// These tests draw whole Apply runs into the diagram's bitmap and compare
// them pixel for pixel with the same runs in which the solid polar is drawn
// the plain way: every sample, from the rules, one LineTo each.
#include "core/attached_shock.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "canvas/raster_canvas.h"
#include "tests/support/recording_canvas.h"
#include "diagram/apply_run.h"
#include "tests/support/apply_problem.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace lambrika {
namespace {

using test_support::Problem;

// The solid part of one half of the polar, sample by sample: the points
// (Round(i * PolarScaleX + 200), s * Round(p(i) * PolarScaleY) + 220) for
// i = PointAx ... min(PolarEndX, V1).
std::vector<std::pair<std::int64_t, std::int64_t>> SolidPolarSamples(const Problem& pr, int s)
{
    FlowSolution flow;
    flow.SoundSpeed = pr.a;
    flow.Gamma = pr.gamma;
    SolveTrace trace;
    const PolarWork w = SetUpAttachedShock(flow, pr.chi, pr.v1, trace);
    const std::int32_t end = ComputePolarEndX(flow, w, trace);
    const long double scaleX = flow.PolarScaleX;
    const long double scaleY = flow.PolarScaleY;
    std::vector<std::pair<std::int64_t, std::int64_t>> points;
    for (std::int64_t i = w.PointAx; i <= std::min<std::int64_t>(end, w.V1); ++i) {
        long double t = static_cast<long double>(w.V1 - i);
        if (w.K * w.c + t == 0.0L)
            t = t + 1.0L;
        const long double p = std::sqrt(std::fabs(((t * t) * ((w.V1 - w.c) * w.K - t)) / (w.K * w.c + t)));
        const std::int64_t y = Round(p * scaleY);
        points.emplace_back(Round(i * scaleX + 200.0L), s * y + 220);
    }
    return points;
}

// Passes every call on to a raster canvas, except the LineTo calls of the
// solid green polar, which it drops; where such a run ends it draws the
// polar's solid half itself, one LineTo per sample, from where the run
// started.
class PlainPolarCanvas final : public Canvas {
public:
    PlainPolarCanvas(RasterCanvas& out, const Problem& problem) : m_out(out), m_problem(problem) {}

    void SetPenColor(Colour c) override
    {
        Canvas::SetPenColor(c);
        m_out.SetPenColor(c);
    }
    void SetPenWidth(int w) override
    {
        Canvas::SetPenWidth(w);
        m_out.SetPenWidth(w);
    }
    void SetPenStyle(PenStyle s) override
    {
        Canvas::SetPenStyle(s);
        m_out.SetPenStyle(s);
    }
    void MoveTo(std::int64_t x, std::int64_t y) override
    {
        Flush();
        m_start = {x, y};
        m_out.MoveTo(x, y);
    }
    void LineTo(std::int64_t x, std::int64_t y) override
    {
        if (m_pen == Pen{colours::Green, 1, PenStyle::Solid}) {
            m_inPolar = true;
            return;
        }
        Flush();
        m_out.LineTo(x, y);
    }
    void Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override
    {
        Flush();
        m_out.Ellipse(x1, y1, x2, y2);
    }
    void TextOut(std::int64_t x, std::int64_t y, std::string_view text) override
    {
        Flush();
        m_out.TextOut(x, y, text);
    }
    void SetPixel(std::int64_t x, std::int64_t y, Colour c) override
    {
        Flush();
        m_out.SetPixel(x, y, c);
    }
    void FloodFill(std::int64_t x, std::int64_t y, Colour c, FillMode mode) override
    {
        Flush();
        m_out.FloodFill(x, y, c, mode);
    }

    int halvesDrawn() const { return m_halves; }

private:
    void Flush()
    {
        if (!m_inPolar)
            return;
        m_inPolar = false;
        const Pen pen = m_out.pen();
        m_out.SetPenColor(colours::Green);
        m_out.SetPenWidth(1);
        m_out.SetPenStyle(PenStyle::Solid);
        m_out.MoveTo(m_start.first, m_start.second);
        for (const auto& [x, y] : SolidPolarSamples(m_problem, m_halves == 0 ? 1 : -1))
            m_out.LineTo(x, y);
        m_out.SetPenColor(pen.color);
        m_out.SetPenWidth(pen.width);
        m_out.SetPenStyle(pen.style);
        ++m_halves;
    }

    RasterCanvas& m_out;
    Problem m_problem;
    std::pair<std::int64_t, std::int64_t> m_start;
    bool m_inPolar = false;
    int m_halves = 0;
};

// Pixels where two pictures differ, and the first of them.
std::string Differences(const QImage& a, const QImage& b)
{
    int count = 0;
    std::string first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0)
                first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return std::to_string(count) + " pixels differ" + first;
}

// Runs Apply on the canvas; returns the error that stopped it, if any (the
// picture keeps what was drawn before).
std::string RunApply(const Problem& pr, Canvas& canvas)
{
    FlowSolution flow;
    flow.SoundSpeed = pr.a;
    flow.Gamma = pr.gamma;
    SolveTrace trace;
    ApplyResult result;
    try {
        RunApplySequence(flow, ApplyInputs{pr.chi, pr.v1}, canvas, result, trace);
    } catch (const FloatError& e) {
        return e.what();
    }
    return {};
}

// The whole Apply drawn as the program draws it and with the plain polar.
void ExpectSamePicture(const Problem& pr)
{
    SCOPED_TRACE(testing::Message() << pr);
    RasterCanvas drawn(kDiagramWidth, kDiagramHeight);
    const std::string error = RunApply(pr, drawn);
    RasterCanvas reference(kDiagramWidth, kDiagramHeight);
    PlainPolarCanvas plain(reference, pr);
    EXPECT_EQ(RunApply(pr, plain), error);

    EXPECT_EQ(plain.halvesDrawn(), 2);
    const QImage& a = drawn.image();
    const QImage& b = reference.image();
    EXPECT_TRUE(a == b) << Differences(a, b);
}

// LineTo calls of the solid green polar in one Apply.
std::size_t SolidPolarSegments(const Problem& pr)
{
    RecordingCanvas canvas;
    FlowSolution flow;
    flow.SoundSpeed = pr.a;
    flow.Gamma = pr.gamma;
    SolveTrace trace;
    ApplyResult result;
    RunApplySequence(flow, ApplyInputs{pr.chi, pr.v1}, canvas, result, trace);
    std::size_t n = 0;
    for (const CanvasOp& op : canvas.OfKind(OpKind::LineTo))
        n += op.pen == Pen{colours::Green, 1, PenStyle::Solid};
    return n;
}

TEST(PolarDrawing, DensePolarsAreDrawnByColumns)
{
    // About 830,000 solid samples per half over some 275 columns: at most
    // four points a column. The default problem keeps one per sample.
    EXPECT_LE(SolidPolarSegments({340.0, 1.4, 1000000, 20}), 2u * 4u * 280u);
    EXPECT_EQ(SolidPolarSegments({340.0, 1.4, 680, 20}), 2u * 427u);
}

TEST(PolarDrawing, SamePixelsAsEverySampleDrawn)
{
    const Problem problems[] = {
        {340.0, 1.4, 1000000, 20},  // no dashed part: the polar ends in its last column
        {340.0, 1.4, 1000000, 90}, {340.0, 1.4, 1000000, 179},
        {340.0, 1.4, 1000000, 0},  {340.0, 1.4, 5000, 10},  // a dashed part of seven samples follows
        {340.0, 1.4, 680, 20},                              // sparse: drawn sample by sample anyway
        {999.0, 1.4, 1500, 30},                             // low Mach number: short, tall polar, long dashed part
        {1000.0, 0.0, 1400, 15},                            // gamma 0: K = 2, the polar leaves the bitmap
        {-340.0, 1.4, 400000, 25},                          // negative a: the polar stops short of B
        {0.5, 1.4, 300000, 5},                              // huge Mach number: the polar hugs the axis near B
        {340.0, 10.0, 90000, 60},  {700.0, 0.3, 1000, 40},
    };
    for (const Problem& pr : problems)
        ExpectSamePicture(pr);
}

TEST(PolarDrawing, SamePixelsOverRandomDenseProblems)
{
    std::mt19937_64 rng(31337);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int n = 0; n < 24; ++n) {
        const double a = -1000.0 + 2000.0 * unit(rng);
        const double gamma = static_cast<int>(unit(rng) * 101) / 10.0;
        const auto v1 = static_cast<std::int32_t>(std::max(2000.0, std::ceil(a + 1.0)) * std::pow(400.0, unit(rng)));
        const auto chi = static_cast<std::int32_t>(unit(rng) * 181);
        FlowSolution probe;
        probe.SoundSpeed = a;
        probe.Gamma = gamma;
        SolveTrace trace;
        try {
            SetUpAttachedShock(probe, chi, v1, trace);
        } catch (const FloatError&) {
            continue;  // no point A: no polar to draw
        }
        ExpectSamePicture({a, gamma, v1, chi});
    }
}

}  // namespace
}  // namespace lambrika
