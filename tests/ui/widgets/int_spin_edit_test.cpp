/*
 * Drives the integer field with real key, mouse and input method events and compares its text, its
 * value and its counts of rejected keys and clicks with a table of cases. TwoFields supplies an
 * active window with two fields, because the rules for leaving a field depend on where the focus
 * goes. Each row of kCases gives bounds, a step, a starting text and an action, and the Holds test
 * sets the field up in that order before it acts and checks. Two tests outside the table cover the
 * separator taken from the locale and the room for seven digits.
 */
#include "ui/widgets/int_spin_edit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace lambrika {
namespace {

// A window with the field under test above a second field, so the focus can
// leave the first for another control of the same window.
struct TwoFields {
    QWidget window;
    // Both fields are children of window, which deletes them. It is declared first because their
    // initialisers need it.
    IntSpinEdit* field = new IntSpinEdit(&window);
    IntSpinEdit* other = new IntSpinEdit(&window);
    int beeps = 0;
    int clicks = 0;

    TwoFields()
    {
        window.resize(120, 80);
        field->setGeometry(8, 8, 65, 24);
        other->setGeometry(8, 40, 65, 24);
        // Set explicitly, so that the cases do not depend on the locale of the machine.
        field->setDecimalSeparator(u',');
        QObject::connect(field, &IntSpinEdit::keyRejected, [this] { ++beeps; });
        QObject::connect(field, &IntSpinEdit::clicked, [this] { ++clicks; });
        window.show();
        // A widget has the keyboard focus only while its window is active, so the constructor
        // waits for that before a case asks for the focus.
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Keys and clicks are sent to the inner line edit, since that is the widget that holds the
    // focus.
    QLineEdit* edit() const { return field->lineEdit(); }
};

// Sends a separate press and release for each character, so every refused one is counted: "4x2y"
// leaves 42 and two beeps.
void Type(TwoFields& f, const char* keys) { QTest::keyClicks(f.edit(), QString::fromUtf8(keys)); }

void Key(TwoFields& f, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::keyClick(f.edit(), key, mods);
}

// A row may leave out the last two counts, which then must be zero. An empty act means that the
// starting text is only read.
struct SpinCase {
    const char* name;
    int min;
    int max;
    int step;
    const char* start;  // text in the field, which has the focus, before the action
    std::function<void(TwoFields&)> act;
    const char* text;  // text afterwards
    int value;         // value() afterwards
    int beeps = 0;
    int clicks = 0;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of the bytes
// of the struct.
void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.name; }

// The value column need not match the text: "-+1,5" stays as typed but is no integer, so it reads
// as the lower bound, 0. Rows with equal bounds run without limits. There only the range of int
// holds, so 2147483645 plus 10 has to stop at 2147483647 and not wrap round.
const SpinCase kCases[] = {
    // Typing lets in digits, signs and the separator, and never clamps.
    {"TypeDigitsSignsSeparator", 0, 100, 1, "", [](TwoFields& f) { Type(f, "-+1,5"); }, "-+1,5", 0},
    {"TypedValueAboveMaxStands", 1, 180, 1, "", [](TwoFields& f) { Type(f, "999"); }, "999", 999},
    {"TypedValueBelowMinStands", 365, 1000000, 1, "", [](TwoFields& f) { Type(f, "12"); }, "12", 12},
    {"LetterRefusedWithBeep", 0, 100, 1, "12", [](TwoFields& f) { Type(f, "a"); }, "12", 12, 1},
    {"SpaceRefusedWithBeep", 0, 100, 1, "12", [](TwoFields& f) { Type(f, " "); }, "12", 12, 1},
    {"ForeignSeparatorRefused", 0, 100, 1, "1", [](TwoFields& f) { Type(f, "."); }, "1", 1, 1},
    {"EachRefusedKeyBeeps", 0, 100, 1, "", [](TwoFields& f) { Type(f, "4x2y"); }, "42", 42, 2},
    {"EnterRefusedWithBeep", 0, 100, 1, "7", [](TwoFields& f) { Key(f, Qt::Key_Return); }, "7", 7, 1},
    {"KeypadEnterRefusedWithBeep", 0, 100, 1, "7", [](TwoFields& f) { Key(f, Qt::Key_Enter, Qt::KeypadModifier); },
     "7", 7, 1},
    {"SeparatorIsSettable", 0, 100, 1, "1",
     [](TwoFields& f) {
         // After the change the point is accepted and the comma refused, hence one beep. The
         // remaining "1." is no integer and reads as 0.
         f.field->setDecimalSeparator(u'.');
         Type(f, ".,");
     },
     "1.", 0, 1},
    {"EditingKeysWork", 0, 1000, 1, "123",
     [](TwoFields& f) {
         // The text goes 123, 23 after Delete, 2 after Backspace, 92 with the 9 typed in front,
         // and 920 with the 0 typed at the end.
         Key(f, Qt::Key_Home);
         Key(f, Qt::Key_Delete);
         Key(f, Qt::Key_End);
         Key(f, Qt::Key_Backspace);
         Key(f, Qt::Key_Left);
         Type(f, "9");
         Key(f, Qt::Key_Right);
         Type(f, "0");
     },
     "920", 920},
    {"ShortcutsWork", 0, 100, 1, "55",
     [](TwoFields& f) {
         // Ctrl+A has to pass the key filter without a beep. It selects 55, and the 8 then
         // replaces it.
         Key(f, Qt::Key_A, Qt::ControlModifier);
         Type(f, "8");
     },
     "8", 8},
    {"InputMethodTextFiltered", 0, 100, 1, "3",
     [](TwoFields& f) {
         // Committed input method text arrives without key presses, so a filter on keys alone
         // would let this letter in.
         QInputMethodEvent im;
         im.setCommitString(QStringLiteral("x"));
         QApplication::sendEvent(f.edit(), &im);
     },
     "3", 3, 1},

    // Steps add or subtract the increment and clamp.
    {"UpKeyAddsStep", 0, 100, 1, "5", [](TwoFields& f) { Key(f, Qt::Key_Up); }, "6", 6},
    {"DownKeySubtractsStep", 0, 100, 1, "5", [](TwoFields& f) { Key(f, Qt::Key_Down); }, "4", 4},
    {"StepOfSoundSpeedUpTwice", 365, 1000000, 340, "680",
     [](TwoFields& f) {
         // 680 + 340 = 1020, then 1360. The row below goes the other way: 680 - 340 = 340 lies
         // under the minimum and becomes 365.
         Key(f, Qt::Key_Up);
         Key(f, Qt::Key_Up);
     },
     "1360", 1360},
    {"StepDownClampsToMin", 365, 1000000, 340, "680", [](TwoFields& f) { Key(f, Qt::Key_Down); }, "365", 365},
    {"StepUpStaysAtMax", 1, 180, 1, "180", [](TwoFields& f) { Key(f, Qt::Key_Up); }, "180", 180},
    {"StepFromTypedOutOfRangeClamps", 1, 180, 1, "999", [](TwoFields& f) { Key(f, Qt::Key_Down); }, "180", 180},
    {"StepFromNonIntegerStartsAtMin", 10, 500, 1, "", [](TwoFields& f) { Key(f, Qt::Key_Up); }, "11", 11},
    {"StepWithEqualBoundsUnclamped", 0, 0, 10, "5", [](TwoFields& f) { Key(f, Qt::Key_Down); }, "-5", -5},
    {"StepUpWithoutBoundsStopsAtIntMax", 0, 0, 10, "2147483645", [](TwoFields& f) { Key(f, Qt::Key_Up); },
     "2147483647", 2147483647},
    {"UpButtonStepsWithoutClick", 0, 100, 3, "5", [](TwoFields& f) { QTest::mouseClick(f.field->upButton(), Qt::LeftButton); },
     "8", 8},
    {"DownButtonStepsWithoutClick", 0, 100, 3, "5",
     [](TwoFields& f) { QTest::mouseClick(f.field->downButton(), Qt::LeftButton); }, "2", 2},
    {"StepFunctionsAsButtons", 0, 100, 2, "5",
     [](TwoFields& f) {
         // 5 + 2 + 2 - 2 = 7, the increment being 2.
         f.field->stepUp();
         f.field->stepUp();
         f.field->stepDown();
     },
     "7", 7},

    // Setting by code clamps, unless the bounds are equal.
    {"SetAboveMaxClamps", 1, 180, 1, "20", [](TwoFields& f) { f.field->setValue(500); }, "180", 180},
    {"SetBelowMinClamps", 1, 180, 1, "20", [](TwoFields& f) { f.field->setValue(-3); }, "1", 1},
    {"SetWithEqualBoundsUnclamped", 7, 7, 1, "20", [](TwoFields& f) { f.field->setValue(-70); }, "-70", -70},

    // Leaving for another control of the window clamps; deactivating the
    // window does not.
    {"LeaveByTabClamps", 1, 180, 1, "", [](TwoFields& f) {
         // 999 stands while it is typed and becomes 180 only when Tab moves the focus to the other
         // field.
         Type(f, "999");
         Key(f, Qt::Key_Tab);
     }, "180", 180},
    {"LeaveByBacktabClamps", 1, 180, 1, "",
     [](TwoFields& f) {
         // Going back from the first field wraps round to the second, so this too leaves the field
         // within the same window.
         Type(f, "0");
         Key(f, Qt::Key_Backtab, Qt::ShiftModifier);
     }, "1", 1},
    {"LeaveByMouseClamps", 1, 180, 1, "999",
     [](TwoFields& f) { QTest::mouseClick(f.other->lineEdit(), Qt::LeftButton); }, "180", 180},
    {"LeaveByCodeClamps", 1, 180, 1, "-4", [](TwoFields& f) { f.other->setFocus(); }, "1", 1},
    {"LeaveByOtherFieldsButtonClamps", 1, 180, 1, "999",
     [](TwoFields& f) { QTest::mouseClick(f.other->upButton(), Qt::LeftButton); }, "180", 180},
    {"DeactivatingWindowKeepsTyped", 1, 180, 1, "999", [](TwoFields& f) {
         QApplication::setActiveWindow(nullptr);
         // Makes sure that the focus really went. Otherwise the unchanged text would prove
         // nothing.
         EXPECT_FALSE(f.edit()->hasFocus());
     },
     "999", 999},
    {"LeaveInRangeKeepsText", 1, 180, 1, " +5 ", [](TwoFields& f) { Key(f, Qt::Key_Tab); }, " +5 ", 5},
    {"LeaveNonIntegerKeepsText", 10, 500, 1, "-", [](TwoFields& f) { Key(f, Qt::Key_Tab); }, "-", 10},
    {"LeaveWithEqualBoundsUnclamped", 0, 0, 1, "-50", [](TwoFields& f) { Key(f, Qt::Key_Tab); }, "-50", -50},

    // A text that is no 32-bit integer reads as the lower bound.
    {"EmptyReadsMin", 10, 500, 1, "", nullptr, "", 10},
    {"LoneMinusReadsMin", 10, 500, 1, "-", nullptr, "-", 10},
    {"DecimalReadsMin", 10, 500, 1, "1,5", nullptr, "1,5", 10},
    {"LettersReadMin", 10, 500, 1, "abc", nullptr, "abc", 10},
    {"HexReadsMin", 10, 500, 1, "0x10", nullptr, "0x10", 10},
    {"InnerBlankReadsMin", 10, 500, 1, "1 2", nullptr, "1 2", 10},
    {"DoubleSignReadsMin", 10, 500, 1, "--3", nullptr, "--3", 10},
    {"AboveInt32ReadsMin", 10, 500, 1, "2147483648", nullptr, "2147483648", 10},
    {"BelowInt32ReadsMin", 10, 500, 1, "-2147483649", nullptr, "-2147483649", 10},
    {"Int32MinRead", 10, 500, 1, "-2147483648", nullptr, "-2147483648", -2147483647 - 1},
    {"BlanksAroundAndPlusRead", 10, 500, 1, "  +042 ", nullptr, "  +042 ", 42},

    // Changing a bound or the step leaves the text alone.
    {"RaisedMinDoesNotReclamp", 365, 1000000, 1, "400",
     [](TwoFields& f) {
         // The new bounds even cross, 500 above 450, and 400 lies outside them, yet neither the
         // text nor the value may move.
         f.field->setMinValue(500);
         f.field->setMaxValue(450);
         f.field->setIncrement(340);
     },
     "400", 400},
    {"RaisedMinAppliesAtNextStep", 365, 1000000, 1, "400",
     [](TwoFields& f) {
         // The step starts from the text, not from the new bound: 400 + 1 = 401, which is then
         // raised to 500. Starting from the bound would give 501.
         f.field->setMinValue(500);
         Key(f, Qt::Key_Up);
     },
     "500", 500},

    // Only a click on the edit line is the field's click.
    {"ClickOnEditLine", 365, 1000000, 1, "1000", [](TwoFields& f) { QTest::mouseClick(f.edit(), Qt::LeftButton); },
     "1000", 1000, 0, 1},
    {"ArrowsAndButtonsAreNoClick", 0, 100, 1, "5",
     [](TwoFields& f) {
         // 5 goes to 6, 7 and back to 6, with no click counted.
         Key(f, Qt::Key_Up);
         QTest::mouseClick(f.field->upButton(), Qt::LeftButton);
         QTest::mouseClick(f.field->downButton(), Qt::LeftButton);
     },
     "6", 6, 0, 0},
};

class IntSpinEditRules : public ::testing::TestWithParam<SpinCase> {};

// Builds a new window for each case, so the counts start at zero. The starting text goes in
// through setText, because setValue would clamp rows such as 999 with a maximum of 180.
TEST_P(IntSpinEditRules, Holds)
{
    const SpinCase& c = GetParam();
    TwoFields f;
    f.field->setMinValue(c.min);
    f.field->setMaxValue(c.max);
    f.field->setIncrement(c.step);
    f.field->setText(QString::fromUtf8(c.start));
    f.field->setFocus();
    // Without the focus, the cases about leaving the field would have nothing to leave.
    ASSERT_TRUE(f.edit()->hasFocus());

    // Calling an empty std::function throws, and the rows that only read a text have none.
    if (c.act)
        c.act(f);

    EXPECT_EQ(f.field->text().toStdString(), c.text);
    EXPECT_EQ(f.field->value(), c.value);
    EXPECT_EQ(f.beeps, c.beeps);
    EXPECT_EQ(f.clicks, c.clicks);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, IntSpinEditRules, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SpinCase>& info) { return std::string(info.param.name); });

TEST(IntSpinEdit, DecimalSeparatorComesFromLocale)
{
    // A copy of the present default, put back before the checks so that later tests are not
    // affected. Each field must be built while its own locale is the default, and has to keep that
    // separator after the default changes again.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    IntSpinEdit russian;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    IntSpinEdit english;
    QLocale::setDefault(saved);

    EXPECT_EQ(russian.decimalSeparator(), QChar(u','));
    EXPECT_EQ(english.decimalSeparator(), QChar(u'.'));
}

// The main window's V1 field is 65 pixels wide and takes up to 1 000 000:
// all seven digits show, not scrolled so that the first is cut off.
TEST(IntSpinEdit, SevenDigitsShowWholeInAFieldOf65Pixels)
{
    QFont times(QStringLiteral("Times New Roman"));
    // A size in pixels keeps the width of the digits independent of the screen's resolution.
    times.setPixelSize(13);
    // Returns the left edge of the cursor when it stands before the first character, which is
    // where the text begins. A text scrolled to the left gives a smaller number.
    auto textStart = [&](int value) {
        IntSpinEdit field;
        field.setFont(times);
        field.setGeometry(0, 0, 65, 24);
        field.setMaxValue(1000000);
        field.setValue(value);
        field.show();
        field.lineEdit()->setCursorPosition(field.text().size());  // as after typing it
        field.grab();                                              // lays the text out
        // Nothing is painted after this move, so the rectangle is still measured with the scroll
        // that grab() left.
        field.lineEdit()->setCursorPosition(0);
        return field.lineEdit()->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    };
    // Comparing with a one-digit text takes the frame and margins out of the result.
    EXPECT_EQ(textStart(1000000), textStart(1)) << "the text starts where a single digit does";
}

}  // namespace
}  // namespace lambrika
