/*
 * Writes captions and labels points for the diagrams, working from approximate text widths.
 * Captions are wrapped word by word. Points are first filtered and joined where they coincide,
 * then the marks are drawn, and each name takes the first free place around its mark. Names are
 * placed in input order, so earlier points get the better places.
 */
#include "diagram/interaction_marks.h"

#include "diagram/airfoil_body.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lambrika {

namespace {

struct TextBox {
    long double Left = 0, Top = 0, Right = 0, Bottom = 0;
    // The comparisons are strict, so boxes that merely touch don't meet.
    bool Meets(const TextBox& o) const { return Left < o.Right && o.Left < Right && Top < o.Bottom && o.Top < Bottom; }
    bool Inside(const PictureBox& b) const
    {
        return Left >= b.Left && Top >= b.Top && Right <= b.Left + b.Width && Bottom <= b.Top + b.Height;
    }
};

constexpr long double kNameHeight = 14;
constexpr long double kMarkRoom = 5;  // the mark's radius and a pixel or two

// The inset of 3 pixels matches the radius passed to DrawMark, so a mark isn't drawn across the
// box's edge.
bool Inside(const PictureBox& b, PixelPoint p)
{
    return p.X >= b.Left + 3 && p.X < b.Left + b.Width - 3 && p.Y >= b.Top + 3 && p.Y < b.Top + b.Height - 3;
}

}  // namespace

// Returns the number of lines written, 0 for empty text. A word wider than the room is not split
// and gets a line to itself.
int WriteWrappedCaption(Canvas& canvas, const PictureBox& box, long double top, std::string_view text)
{
    const int room = box.Width - 16;
    int lines = 0;
    std::string line;
    const auto flush = [&] {
        if (line.empty())
            return;
        canvas.TextOut(box.Left + 8, std::llround(top) + lines * kCaptionLineHeight, line);
        ++lines;
        line.clear();
    };
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        const std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
        // In a box 216 wide the room is 200: if the next word would bring the line to 205, the
        // line is written without it and the word opens the next one.
        if (!line.empty() && ApproximateTextWidth(longer) > room)
            flush(), line = std::string(word);
        else
            line = longer;
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    }
    flush();
    return lines;
}

void MarkNamedPoints(Canvas& canvas, const PictureBox& box, std::vector<NamedPoint> points)
{
    std::vector<NamedPoint> joined;
    for (NamedPoint& p : points) {
        if (!std::isfinite(p.At.X) || !std::isfinite(p.At.Y) || !Inside(box, p.At))
            continue;
        // Distance is measured to the first point of each group, whose position the group keeps,
        // so the order of the input can decide how a chain of close points is split.
        const auto same = std::find_if(joined.begin(), joined.end(), [&](const NamedPoint& j) {
            return std::hypot(j.At.X - p.At.X, j.At.Y - p.At.Y) < kSamePointPixels;
        });
        if (same == joined.end())
            joined.push_back(std::move(p));
        else
            same->Name += ", " + p.Name;
    }
    std::vector<TextBox> taken;
    taken.reserve(2 * joined.size());
    // Room for the marks is taken before any name is placed, so a name also avoids the marks of
    // points still to come.
    for (const NamedPoint& p : joined)
        taken.push_back({p.At.X - kMarkRoom, p.At.Y - kMarkRoom, p.At.X + kMarkRoom, p.At.Y + kMarkRoom});
    canvas.SetPenColor(kBodyColour);
    canvas.SetPenWidth(2);
    canvas.SetPenStyle(PenStyle::Solid);
    for (const NamedPoint& p : joined)
        DrawMark(canvas, p.At, 3);
    for (const NamedPoint& p : joined) {
        const long double w = ApproximateTextWidth(p.Name);
        // Offsets of the name's top left corner from the point. A name 20 wide on the left spans
        // -26 to -6, just clear of the mark's room of 5; upwards it spans -17 to -3.
        const long double up = -17, down = 3, right = 6, left = -6 - w;
        const std::pair<long double, long double> tries[] = {
            {right, up},     {right, down},     {left, up},     {left, down},     {right + 2, -7},  {left - 2, -7},
            {right, 2 * up}, {right, 2 * down}, {left, 2 * up}, {left, 2 * down}, {right + 14, -7}, {left - 14, -7}};
        // If none of the twelve places is free, the name still goes to the upper right,
        // overlapping or not, so no name is dropped.
        TextBox chosen{p.At.X + right, p.At.Y + up, p.At.X + right + w, p.At.Y + up + kNameHeight};
        for (const auto& [dx, dy] : tries) {
            const TextBox b{p.At.X + dx, p.At.Y + dy, p.At.X + dx + w, p.At.Y + dy + kNameHeight};
            if (b.Inside(box) &&
                std::none_of(taken.begin(), taken.end(), [&](const TextBox& t) { return t.Meets(b); })) {
                chosen = b;
                break;
            }
        }
        taken.push_back(chosen);
        canvas.TextOut(std::llround(chosen.Left), std::llround(chosen.Top), p.Name);
    }
}

}  // namespace lambrika
