/*
 * Solves and draws one hodograph in a single pass: RunApplySequence lets the drawing helpers work
 * between the solver's steps. PolarWork carries the polar's data from SetUpAttachedShock to later
 * steps, while flow collects the scales, point C, the shock angle and the bow. Two helpers also
 * take part in the solving, DrawPolar by running the search for point C and DrawAttachedSolution
 * by storing the shock angle, so their order matters. Pen settings persist from one helper to the
 * next.
 */
#include "ui/main/hodograph.h"

#include "core/constants.h"
#include "core/detached_shock.h"
#include "core/fp_check.h"
#include "core/numbers.h"
#include "core/result_labels.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lambrika {

namespace {

using std::int64_t;

// Pixel arithmetic on rounded coordinates saturates instead of wrapping:
// such coordinates lie far outside the bitmap and are clipped anyway.
int64_t Add(int64_t a, int64_t b)
{
    int64_t r;
    // A sum overflows only when both terms have the same sign, so b's sign alone picks the limit.
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return r;
}

int64_t Sub(int64_t a, int64_t b)
{
    int64_t r;
    // A difference overflows upward only for a negative b: subtracting the lowest int64 from 0
    // gives the highest.
    if (__builtin_sub_overflow(a, b, &r))
        return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return r;
}

long double Sin(long double x) { return std::sin(x); }
long double Cos(long double x) { return std::cos(x); }

std::string AngleCaption(long double radians)
{
    return IntToStr(Round(radians * 180.0L / kPi)) + " град";
}

// Pixel (200, 220) is the hodograph's origin; the other helpers repeat it as literals, so it
// cannot be moved here alone.
void DrawAxes(Canvas& c)
{
    c.SetPenWidth(1);
    c.SetPenColor(colours::Black);
    c.MoveTo(50, 220);
    c.LineTo(600, 220);
    c.LineTo(595, 225);
    c.LineTo(595, 215);
    c.LineTo(600, 220);
    c.MoveTo(200, 440);
    c.LineTo(200, 10);
    c.LineTo(205, 15);
    c.LineTo(195, 15);
    c.LineTo(200, 10);
}

// Both halves of the polar, green, solid up to B and dashed beyond. The
// search for point C runs over the same samples before the first half.
void DrawPolar(FlowSolution& flow, const PolarWork& work, Canvas& c, SolveTrace& trace)
{
    std::int32_t polarEnd = 0;
    for (int s : {1, -1}) {
        c.MoveTo(Add(Round(work.PointAx * static_cast<long double>(flow.PolarScaleX)), 200), 220);
        // Run once: the second half reuses polarEnd, and DrawAttachedSolution later needs point C.
        if (s == 1) {
            polarEnd = ComputePolarEndX(flow, work, trace);
            ScanForPointC(flow, work, polarEnd);
        }
        const long double scaleX = flow.PolarScaleX;
        const long double scaleY = flow.PolarScaleY;
        // A 64-bit counter can step past a polarEnd equal to the largest 32-bit value and so end
        // the loop.
        for (int64_t i = work.PointAx; i <= polarEnd; ++i) {
            const auto vx = static_cast<std::int32_t>(i);
            c.SetPenColor(colours::Green);
            c.SetPenStyle(vx > work.V1 ? PenStyle::Dash : PenStyle::Solid);
            const int64_t y = Round(PolarOrdinate(work, vx) * scaleY);
            c.LineTo(Round(vx * scaleX + 200.0L), Add(s == 1 ? y : Sub(0, y), 220));
        }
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
    c.MoveTo(200, 220);
    c.LineTo(Round(v1 * scaleX + 200.0L), Round(v1 * fp::Div(Sin(theta) * scaleY, Cos(theta)) + 220.0L));
    c.MoveTo(200, 220);
    c.LineTo(Round(v1 * scaleX + 200.0L), Round(v1 * fp::Div(Sin(theta) * -scaleY, Cos(theta)) + 220.0L));
    c.SetPenWidth(2);

    // Hatching strokes every 10 pixels along the axis, leaning from each ray
    // into the wedge. Strokes left of x = -10000 would be invisible, so the
    // walk starts there at the earliest.
    const long double tanTheta = TangentOf(theta);
    // A thinner wedge is hatched from farther out: 20 degrees gives 400 / 21, rounded to 19 and
    // then raised to 20, while 1 degree gives 200.
    const int64_t start = Round(fp::Div(400.0L, (theta * 180.0L) / kPi + 1.0L));
    int64_t first = std::max<int64_t>(start, -10000);
    // Adding 10 keeps the remainder non-negative left of the apex: -13 leaves 7 and moves up to
    // -10.
    if (const int64_t rem = ((first % 10) + 10) % 10; rem != 0)
        first += 10 - rem;
    for (int64_t i = first; i <= 330; i += 10) {
        const int64_t x = i + 200;
        const int64_t yl = Round(tanTheta * i + 220.0L);
        c.MoveTo(x, yl);
        c.LineTo(x + 4, Sub(yl, 8));
        const int64_t yu = Round(-tanTheta * i + 220.0L);
        c.MoveTo(x, yu);
        c.LineTo(x + 4, Add(yu, 8));
    }
    c.SetPenWidth(2);

    // The angle arc has radius 200 and six chords. For 20 degrees the caption goes at two thirds,
    // 13.3 degrees, offset ten pixels right and up from the arc, at about (405, 164).
    c.MoveTo(400, 220);
    for (int k = 1; k <= 5; ++k) {
        const long double a = k == 1 ? theta / 6.0L : (k * theta) / 6.0L;
        c.LineTo(Round(Cos(a) * 200.0L + 200.0L), Round(220.0L - Sin(a) * 200.0L));
    }
    c.LineTo(Round(Cos(theta) * 200.0L + 200.0L), Round(220.0L - Sin(theta) * 200.0L));
    const long double capAngle = (2.0L * theta) / 3.0L;
    c.TextOut(Round(Cos(capAngle) * 200.0L + 210.0L), Round(210.0L - Sin(capAngle) * 200.0L), AngleCaption(theta));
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
    c.SetPixel(Add(Round(cx * scaleX), 200), Add(Round((tanTheta * scaleY) * cx), 220), colours::Red);

    const long double interceptY = InterceptY(theta, flow.PointCx, flow.FreeStreamSpeed);
    c.MoveTo(Add(Round(v1 * scaleX), 200), 220);
    c.LineTo(200, Sub(220, Round(interceptY * scaleY)));

    // This writes the solution, not just the picture: the angle stays in flow after the return,
    // and skipping the drawing would leave it unset by this step.
    flow.ShockAngle = ShockAngleFromIntercept(flow, interceptY);
    const long double beta = flow.ShockAngle;
    const long double tanBeta = std::tan(beta);

    c.SetPenWidth(2);
    c.SetPenColor(colours::Red);
    c.MoveTo(200, 220);
    c.LineTo(600, Round(tanBeta * 400.0L + 220.0L));
    c.MoveTo(200, 220);
    c.LineTo(600, Round(-tanBeta * 400.0L + 220.0L));

    const long double sin2b = Sin(2.0L * beta);
    c.TextOut(Round(sin2b * (interceptY * scaleX) / 2.0L + 195.0L),
              Round(200.0L - sin2b * ((tanBeta * scaleY) * interceptY) / 2.0L), "D");
    c.TextOut(Add(Round(cx * scaleX), 200), Sub(200, Round((tanTheta * cx) * scaleY)), "C");

    c.MoveTo(300, 220);
    const long double third = beta / 3.0L;
    const long double twoThirds = (2.0L * beta) / 3.0L;
    c.LineTo(Round(Cos(third) * 100.0L + 200.0L), Round(220.0L - Sin(third) * 100.0L));
    c.LineTo(Round(Cos(twoThirds) * 100.0L + 200.0L), Round(220.0L - Sin(twoThirds) * 100.0L));
    c.LineTo(Round(Cos(beta) * 100.0L + 200.0L), Round(220.0L - Sin(beta) * 100.0L));
    c.TextOut(Round(Cos(twoThirds) * 100.0L + 210.0L), Round(210.0L - Sin(twoThirds) * 100.0L), AngleCaption(beta));
}

void DrawFixedTexts(const FlowSolution& flow, const PolarWork& work, Canvas& c)
{
    c.TextOut(185, 225, "O");
    c.TextOut(180, 20, "Vy");
    c.TextOut(580, 230, "Vx");
    c.TextOut(540, 230, "B");
    c.TextOut(Add(Round(work.PointAx * static_cast<long double>(flow.PolarScaleX)), 190), 225, "A");
}

void DrawFreeStreamArrow(Canvas& c)
{
    c.SetPenColor(colours::Black);
    c.MoveTo(50, 220);
    c.LineTo(150, 220);
    c.LineTo(147, 217);
    c.LineTo(147, 223);
    c.LineTo(150, 220);
    c.TextOut(140, 200, "V1");
}

// The two halves of the bow: arcs of BowRadius about the origin walked in
// the same 0.1-radian steps as the construction, then straight branches of
// slope tan(beta) to x = 600.
void DrawBow(const FlowSolution& flow, Canvas& c)
{
    c.SetPenColor(colours::Red);
    const long double radius = flow.BowRadius;
    const long double tanBeta = std::tan(static_cast<long double>(flow.ShockAngle));
    // Height of the bow at x = 600, with BowEndX counted leftwards from the origin: for a slope of
    // 1, BowEndX 50 and BowEndY 80 it is 450 + 80 = 530.
    const long double branch = tanBeta * (static_cast<long double>(flow.BowEndX) + 400.0L) + flow.BowEndY;
    for (int s : {1, -1}) {
        c.MoveTo(200 - static_cast<int64_t>(flow.BowRadius), 220);
        double psi = 0.0;
        // The end test follows the drawing, so the point that ends the walk is drawn too and the
        // straight branch starts from it. Here s = 1 subtracts from 220, whereas in DrawPolar it
        // adds.
        do {
            psi = NextBowAngle(psi);
            const int64_t dy = Round(Sin(psi) * radius);
            c.LineTo(Sub(200, Round(Cos(psi) * radius)), s == 1 ? Sub(220, dy) : Add(dy, 220));
        } while (!BowWalkEnds(psi, flow.ShockAngle));
        const int64_t end = Round(branch);
        c.LineTo(600, s == 1 ? Sub(220, end) : Add(end, 220));
    }
}

}  // namespace

void RunApplySequence(FlowSolution& flow, const ApplyInputs& in, Canvas& canvas, ResultView& view,
                      SolveTrace& trace)
{
    view.SetCaption("Label6", MachNumberCaption(in.FreeStreamSpeed, flow.SoundSpeed, in.DecimalSeparator));
    // The fill stops only at medium grey, a colour no helper here sets, so it spreads over the
    // previous diagram.
    canvas.FloodFill(100, 100, colours::MedGray, FillMode::Border);
    DrawAxes(canvas);
    const PolarWork work = SetUpAttachedShock(flow, in.WedgeDegrees, in.FreeStreamSpeed, trace);
    DrawPolar(flow, work, canvas, trace);
    if (flow.WedgeAngle != 0.0)
        DrawWedge(flow, canvas);
    // DrawAttachedSolution sets its own widths and leaves 2; without it, the free-stream arrow and
    // the bow inherit this 3.
    canvas.SetPenWidth(3);
    if (HasAttachedSolution(flow))
        DrawAttachedSolution(flow, canvas);
    DrawFixedTexts(flow, work, canvas);
    DrawFreeStreamArrow(canvas);
    ShowResults(flow, view, in.DecimalSeparator);
    // ConstructDetachedShock has to precede DrawBow, which reads the bow's radius and end point.
    // Hiding comes last, after ShowResults; if the construction throws, the labels stay as
    // ShowResults left them.
    if (NeedsDetachedShock(flow)) {
        ConstructDetachedShock(flow, work, trace);
        DrawBow(flow, canvas);
        HideResultsForDetachedShock(view);
    }
}

}  // namespace lambrika
