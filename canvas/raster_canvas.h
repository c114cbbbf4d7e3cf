// The canvas over a bitmap the canvas owns: the diagram's picture and the
// flight window's client area. Lines of every width, the particle dots,
// pixels, fills and text already rendered once are written straight into the
// image; other ellipses and the first rendering of a text go through
// QPainter.
#pragma once

#include "diagram/canvas.h"
#include "canvas/text_cache.h"
#include "diagram/tile_marks.h"

#include <QFont>
#include <QImage>
#include <QRgb>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

class QPainter;

namespace lambrika {

// 0x00BBGGRR to the image's 0xAARRGGBB, opaque.
inline QRgb ToQRgb(Colour c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
// The image's pixel to 0x00BBGGRR; alpha is dropped.
inline Colour FromQRgb(QRgb p)
{
    return static_cast<Colour>(qRed(p)) | static_cast<Colour>(qGreen(p)) << 8 | static_cast<Colour>(qBlue(p)) << 16;
}

class RasterCanvas final : public Canvas {
public:
    // A white width x height pixel image (QImage::Format_RGB32).
    RasterCanvas(int width, int height);
    ~RasterCanvas() override;
    RasterCanvas(const RasterCanvas&) = delete;
    RasterCanvas& operator=(const RasterCanvas&) = delete;

    // Changing the style restarts the dash pattern; setting the style it
    // already has does not.
    void SetPenStyle(PenStyle s) override;
    // Also restarts the dash pattern.
    void MoveTo(std::int64_t x, std::int64_t y) override;
    // 1-pixel pens: the Bresenham line, end pixel excluded; Dash is 18 pixels
    // on and 6 off, Dot 3 on and 3 off, the gaps white, the pattern running on
    // from the previous LineTo. Wider pens: a solid line with round caps, the
    // pixels within half the width of the segment (see DrawWideLine).
    void LineTo(std::int64_t x, std::int64_t y) override;
    // A 2 x 2 box with a 3-pixel pen (the flight window's particle) is stamped
    // as a round dot 4 pixels across in the pen colour. Boxes reaching beyond
    // +-2^24 pixels are not drawn.
    void Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
    // Black text in the canvas font (DejaVu Sans, 11 pixels, not smoothed) on
    // a white box TextSize(text) large with its top-left corner at (x, y);
    // nothing of the text shows outside the box. The box is rendered on the
    // text's first use and copied from then on.
    // Text needs the application object (fonts); the other calls do not.
    void TextOut(std::int64_t x, std::int64_t y, std::string_view text) override;
    void SetPixel(std::int64_t x, std::int64_t y, Colour c) override;
    // Fills with white; 4-connected, iterative. A start outside does nothing.
    void FloodFill(std::int64_t x, std::int64_t y, Colour c, FillMode mode) override;

    // The picture as drawn so far. Ends painting so every call is in it; the
    // next drawing call reopens the painter, so take copies through this call.
    const QImage& image();
    // From now on every drawing call marks in `marks` the tiles in which it
    // gives a pixel a new colour (most of what is drawn leaves pixels as
    // they were: the scene drawn over itself, a text over itself); Fill,
    // FillRect, FloodFill, the particle dot and other ellipses mark all they
    // cover. Null stops that. The marks must have the image's size and
    // outlive the tracking.
    void TrackDrawing(TileMarks* marks) { m_marks = marks; }

    // Makes the whole image one colour; the pen position and pattern stay.
    void Fill(Colour c);
    // Makes the part of the image within the rectangle one colour.
    void FillRect(int x, int y, int width, int height, Colour c);
    // Size in pixels of the white box TextOut paints: the text's advance
    // width by the font's line height.
    QSize TextSize(std::string_view text);
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }

private:
    QPainter& Painter();
    void EndPainting();
    const QFont& Font();
    // The image's first pixel, for writing; unshares the pixels first.
    QRgb* Pixels();

    void ThinLine(std::int64_t x, std::int64_t y);
    void WideLine(std::int64_t x, std::int64_t y);
    void StampDot(std::int64_t left, std::int64_t top);
    QImage RenderText(std::string_view text);
    void Blit(const QImage& box, std::int64_t x, std::int64_t y);

    QImage m_image;
    std::ptrdiff_t m_stride = 0;  // pixels per image row
    // The pixels while no copy can share them: image() drops the pointer,
    // so the next write unshares them again and a copy taken through
    // image() never sees later drawing.
    QRgb* m_pixels = nullptr;
    std::unique_ptr<QPainter> m_painter;  // open while non-null
    std::optional<QFont> m_font;          // made on first use: needs the application
    TextCache m_texts;
    std::int64_t m_x = 0;
    std::int64_t m_y = 0;
    std::uint32_t m_phase = 0;  // dash pattern position of the next pixel
    TileMarks* m_marks = nullptr;
};

}  // namespace lambrika
