// Fonts fixed in pixels: what PixelFont is given is the font's own, what it
// is not given comes from where the font is used. The main window's regular
// labels sit in a bold window and must stay regular; the small windows'
// fonts say nothing of weight and slant, and take the application's.
#include "canvas/canvas_font.h"

#include <gtest/gtest.h>

#include <optional>

namespace lambrika {
namespace {

QFont Surrounding(bool bold, bool italic)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(20);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

TEST(PixelFont, KeepsWhatItIsGivenAndTakesTheRestFromWhereItIsUsed)
{
    struct Case {
        const char* name;
        std::optional<bool> bold, italic;
        bool surroundingBold, surroundingItalic;
        bool expectBold, expectItalic;
    };
    const Case cases[] = {
        {"unset under bold italic", std::nullopt, std::nullopt, true, true, true, true},
        {"regular under bold italic", false, false, true, true, false, false},
        {"bold under regular", true, std::nullopt, false, false, true, false},
        {"italic under regular", std::nullopt, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QFont font = PixelFont(QStringLiteral("Times New Roman"), 13, c.bold, c.italic)
                               .resolve(Surrounding(c.surroundingBold, c.surroundingItalic));
        EXPECT_EQ(font.family(), QStringLiteral("Times New Roman"));
        EXPECT_EQ(font.pixelSize(), 13);
        EXPECT_EQ(font.bold(), c.expectBold);
        EXPECT_EQ(font.italic(), c.expectItalic);
    }
}

}  // namespace
}  // namespace lambrika
