// Reading the diagram's SVG in tests: its elements with the attributes they
// take from their groups, its rendering by Qt's SVG renderer, and how close
// a rendering comes to the bitmap.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace lambrika::test_support {

struct SvgElement {
    QString name;                       // "polyline", "rect", "text", ...
    QMap<QString, QString> attributes;  // its own over those of its groups
    QString text;                       // the content of a text element

    QString operator[](const char* attribute) const { return attributes.value(QString::fromLatin1(attribute)); }
};

// Every element inside the root, in document order, groups left out.
// `error` gets the parser's message when the document is not well formed.
inline std::vector<SvgElement> ReadSvgElements(const QByteArray& document, std::string* error = nullptr)
{
    std::vector<SvgElement> elements;
    std::vector<QMap<QString, QString>> inherited{{}};
    std::vector<long> open;  // index into elements, or -1 for a group
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            QMap<QString, QString> attributes = inherited.back();
            for (const QXmlStreamAttribute& a : xml.attributes())
                attributes.insert(a.qualifiedName().toString(), a.value().toString());
            inherited.push_back(attributes);
            const QString name = xml.name().toString();
            if (name == QLatin1String("g") || name == QLatin1String("svg")) {
                open.push_back(-1);
            } else {
                elements.push_back({name, attributes, {}});
                open.push_back(static_cast<long>(elements.size()) - 1);
            }
        } else if (xml.isEndElement()) {
            inherited.pop_back();
            open.pop_back();
        } else if (xml.isCharacters() && !open.empty() && open.back() >= 0) {
            elements[static_cast<std::size_t>(open.back())].text += xml.text().toString();
        }
    }
    if (error)
        *error = xml.hasError() ? xml.errorString().toStdString() : std::string();
    return elements;
}

// The points of a polyline element.
inline std::vector<QPointF> PolylinePoints(const SvgElement& element)
{
    std::vector<QPointF> points;
    for (const QString& pair : element["points"].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList xy = pair.split(QLatin1Char(','));
        if (xy.size() == 2)
            points.emplace_back(xy[0].toDouble(), xy[1].toDouble());
    }
    return points;
}

// The document rendered by Qt's SVG renderer on white, view box to image.
inline QImage RenderSvg(const QByteArray& document, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QSvgRenderer renderer(document);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

// Colour families of the diagram: a rendering blends its lines' edges
// with the white background and with each other.
enum class Family { None, Black, Red, Green, Blue };

// The family a pixel shows most, None when it is less than `minInk`
// (0 ... 255) away from white.
inline Family FamilyOf(QRgb pixel, int minInk)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    const int low = std::min({r, g, b});
    const int high = std::max({r, g, b});
    if (255 - low < minInk)
        return Family::None;
    if (high - low < 48)
        return Family::Black;
    if (r == high)
        return Family::Red;
    return g == high ? Family::Green : Family::Blue;
}

// Whether a pixel shows at least `minInk` of a family's colour, blended
// with white or with another of the colours: red (255, 0, 0) raises red
// over green, green (0, 128, 0) green over red, blue (0, 0, 255) blue over
// green; black darkens all three alike.
inline bool Shows(QRgb pixel, Family family, int minInk)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    switch (family) {
        case Family::Red:
            return r - g >= minInk;
        case Family::Green:
            return g - r >= minInk;
        case Family::Blue:
            return b - g >= minInk;
        case Family::Black:
            return std::max({r, g, b}) <= 255 - minInk && std::max({r, g, b}) - std::min({r, g, b}) < 48;
        case Family::None:
            break;
    }
    return false;
}

// Pixels of `from` in a colour family (at least `fromInk` from white) with
// no pixel showing that family (at least `toInk` of it) within `reach`
// pixels in either direction in `to`.
inline int UnmatchedPixels(const QImage& from, int fromInk, const QImage& to, int toInk, int reach)
{
    int unmatched = 0;
    for (int y = 0; y < from.height(); ++y) {
        for (int x = 0; x < from.width(); ++x) {
            const Family family = FamilyOf(from.pixel(x, y), fromInk);
            if (family == Family::None)
                continue;
            bool found = false;
            for (int v = std::max(0, y - reach); v <= std::min(to.height() - 1, y + reach) && !found; ++v)
                for (int u = std::max(0, x - reach); u <= std::min(to.width() - 1, x + reach) && !found; ++u)
                    found = Shows(to.pixel(u, v), family, toInk);
            unmatched += !found;
        }
    }
    return unmatched;
}

// How far a rendering of the SVG is from the bitmap: the bitmap's coloured
// pixels with no pixel showing their colour within 2 pixels in the
// rendering (faint edges count there), plus the rendering's solidly
// coloured pixels with none in the bitmap. 0 when the two show the same
// lines, texts and colours in the same places, give or take the blending
// of edges and the shapes of antialiased glyphs.
inline int PictureDistance(const QImage& bitmap, const QImage& rendering)
{
    constexpr int kReach = 2;
    return UnmatchedPixels(bitmap, 128, rendering, 48, kReach) + UnmatchedPixels(rendering, 128, bitmap, 128, kReach);
}

}  // namespace lambrika::test_support
