// The reader of typed numbers and the decimal field built on it: a comma
// and a point are the decimal point in every locale, never a group
// separator, and a number the field cannot hold is brought to one it can
// in sight of the user.
#include "ui/widgets/decimal_field.h"
#include "ui/widgets/typed_number.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

namespace lambrika {
namespace {

struct ReadCase {
    const char* text;
    const char* unit;
    std::optional<double> value;
};

TEST(TypedNumber, ReadsTheFormsPeopleWrite)
{
    const ReadCase cases[] = {
        {"1.5", "", 1.5},
        {"1,5", "", 1.5},
        {"  -0,25 ", "", -0.25},
        {"+42", "", 42},
        {"−7,5", "", -7.5},  // the minus of the program's tables
        {",5", "", 0.5},
        {"1,5e2", "", 150},
        {"42°", "°", 42},
        {"42 °", "°", 42},
        {"+42,5 °", "°", 42.5},
        {"0,5 %", "%", 0.5},
        {"1,000", "", 1},  // a point, never a thousands separator
        {"1.000", "", 1},
        {"1.234,5", "", std::nullopt},
        {"1,234.5", "", std::nullopt},
        {"1 000", "", std::nullopt},
        {"42°", "", std::nullopt},  // no unit where the field has none
        {"42°°", "°", std::nullopt},
        {"° 42", "°", std::nullopt},
        {"+-5", "", std::nullopt},
        {"++5", "", std::nullopt},
        {"+ 5", "", std::nullopt},
        {"- 5", "", std::nullopt},
        {"", "", std::nullopt},
        {"°", "°", std::nullopt},
        {"nan", "", std::nullopt},
        {"inf", "", std::nullopt},
        {"1e400", "", std::nullopt},
        {"abc", "", std::nullopt},
    };
    for (const ReadCase& c : cases) {
        const std::optional<double> read = ReadTypedNumber(QString::fromUtf8(c.text), QString::fromUtf8(c.unit));
        EXPECT_EQ(read, c.value) << "«" << c.text << "» unit «" << c.unit << "»";
    }
}

// What is typed over the field's whole text (it starts at 4 in -30…30, two
// decimals), what stands there before Enter, and the value and the text
// after it; a text with a "%s" shows the locale's own separator there. The
// field takes each number it can hold as it is typed ("1.23" on the way to
// "1.234,5"), and only those.
struct FieldCase {
    const char* typed;
    const char* whileTyped;
    double value;
    const char* afterEnter;
};

const FieldCase kFieldCases[] = {
    {"1.5", "1.5", 1.5, "1%s50"},
    {"1,5", "1,5", 1.5, "1%s50"},
    {"-2,25", "-2,25", -2.25, "−2%s25"},
    {"+3", "+3", 3, "3%s00"},
    {"5°", "5°", 5, "5%s00"},
    {"45", "45", 30, "30%s00"},  // beyond the top: clamped where it shows
    {"-1e3", "-1e3", -30, "−30%s00"},
    {"1,2349", "1,2349", 1.23, "1%s23"},    // more decimals than kept: rounded in sight
    {"1.234,5", "1.234,5", 1.23, "1%s23"},  // no number: the last one held on the way back
    {"-", "-", 4, "4%s00"},
    {"abc", "4%s00", 4, "4%s00"},  // letters are not let in
};

QString Shown(const char* pattern, QChar separator)
{
    return QString::fromUtf8(pattern).replace(QStringLiteral("%s"), QString(separator));
}

TEST(DecimalField, ReadsBothSeparatorsInEveryLocale)
{
    const QLocale saved;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Russian, QLocale::Russia)}) {
        QLocale::setDefault(locale);
        const QChar separator = locale.decimalPoint().front();
        for (const FieldCase& c : kFieldCases) {
            const std::string where = locale.name().toStdString() + " «" + c.typed + "»";
            QWidget window;
            auto* field = new DecimalField(&window);
            field->setUnit(QStringLiteral("°"));
            field->setDecimals(2);
            field->setRange(-30, 30);
            field->setValue(4);
            EXPECT_EQ(field->decimalSeparator(), separator) << where;
            window.show();
            QApplication::setActiveWindow(&window);
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, QString::fromUtf8(c.typed));
            EXPECT_EQ(field->text(), Shown(c.whileTyped, separator)) << where;
            QTest::keyClick(field, Qt::Key_Return);
            EXPECT_EQ(field->value(), c.value) << where;
            EXPECT_EQ(field->text(), Shown(c.afterEnter, separator)) << where;
        }
    }
    QLocale::setDefault(saved);
}

TEST(DecimalField, LeavingClampsAsEnterDoes)
{
    QWidget window;
    auto* field = new DecimalField(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    field->setDecimalSeparator(u',');
    field->setRange(0, 100);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("150.5"));
    EXPECT_EQ(field->value(), 15) << "150 cannot be held: the last number that could";
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(field->value(), 100);
    EXPECT_EQ(field->text(), "100,00");
}

// A negative value is written with the minus sign and read back, typed with
// either sign.
TEST(DecimalField, WritesTheMinusSign)
{
    DecimalField field;
    field.setDecimalSeparator(u',');
    field.setRange(-30, 30);
    field.setValue(-7.5);
    EXPECT_EQ(field.text(), QString::fromUtf8("\u22127,50"));
    for (const char* typed : {"\u22125,25", "-5.25"}) {
        field.findChild<QLineEdit*>()->setText(QString::fromUtf8(typed));
        field.interpretText();
        EXPECT_EQ(field.value(), -5.25) << typed;
        EXPECT_EQ(field.text(), QString::fromUtf8("\u22125,25")) << typed;
    }
}

// The windows' layouts were made around the toolkit's spin box; the field
// that replaces it asks for the same room.
TEST(DecimalField, AsksForTheRoomOfTheSpinBoxItReplaces)
{
    struct Bounds {
        double low, high;
        int decimals;
    };
    const QLocale saved;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Russian, QLocale::Russia)}) {
        QLocale::setDefault(locale);
        for (const Bounds b : {Bounds{-30, 30, 2}, Bounds{0, 90, 2}, Bounds{0, 100, 2}, Bounds{1, 2, 1}}) {
            DecimalField field;
            QDoubleSpinBox box;
            for (QDoubleSpinBox* f : {static_cast<QDoubleSpinBox*>(&field), &box}) {
                f->setDecimals(b.decimals);
                f->setRange(b.low, b.high);
            }
            // A negative bound is written with the minus sign, wider than the
            // toolkit's hyphen by just that.
            const QFontMetrics metrics(field.font());
            const int wider =
                b.low < 0 ? metrics.horizontalAdvance(QChar(0x2212)) - metrics.horizontalAdvance(QChar(u'-')) : 0;
            EXPECT_EQ(field.sizeHint(), box.sizeHint() + QSize(wider, 0))
                << locale.name().toStdString() << " " << b.high;
            EXPECT_EQ(field.minimumSizeHint(), box.minimumSizeHint() + QSize(wider, 0))
                << locale.name().toStdString() << " " << b.high;
        }
    }
    QLocale::setDefault(saved);
}

}  // namespace
}  // namespace lambrika
