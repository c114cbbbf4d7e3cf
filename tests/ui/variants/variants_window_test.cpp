// The window "Варианты" on the offscreen platform: the set its fields
// define and its code, the three files, the checking of answers against
// the key, and the solution handed to the main window.
#include "ui/variants/variants_window.h"

#include "core/answer_texts.h"
#include "core/constants.h"
#include "core/errors.h"
#include "core/records.h"
#include "core/set_code.h"
#include "core/typed_set.h"
#include "core/problem_kinds.h"
#include "diagram/null_canvas.h"
#include "diagram/variant_answers.h"
#include "ui/shell/error_reporter.h"
#include "ui/shell/window_links.h"
#include "tests/support/recording_errors.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

namespace lambrika {
namespace {

// The arguments of one showProblem call, kept in the order of that method's parameters. FakeMain
// fills it by position from {a, gamma, chi, v1}, so a field moved here would take another
// argument's value.
struct ShownProblem {
    std::int32_t soundSpeed = 0;
    double gamma = 0;
    std::int32_t wedge = 0;
    std::int32_t speed = 0;
};

// Stands in for the main window. It keeps a list of the problems it is asked to show, so a test
// can tell both what was handed over and that nothing was; the other requests are accepted and do
// nothing. There is no widget behind it, so mainWidget() gives null.
struct FakeMain : MainWindowLink {
    std::vector<ShownProblem> shown;
    QWidget* mainWidget() override { return nullptr; }
    void setWedgeAngle(std::int32_t) override {}
    void setSpeedLowerBound(std::int32_t) override {}
    void apply() override {}
    void showFlightWindow() override {}
    void showProblem(std::int32_t a, double gamma, std::int32_t chi, std::int32_t v1) override
    {
        shown.push_back({a, gamma, chi, v1});
    }
};

// GoogleTest builds a new fixture for each test, so every test starts with its own window in its
// default state and with empty lists of messages and shown problems. Widgets are reached by object
// name alone, which makes those names part of what these tests fix.
class VariantsWindowTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the window already exists when the
    // settings get these values. A test that needs them in the window's fields has to show the
    // window or call applyEnded first.
    VariantsWindowTest()
    {
        flow.SoundSpeed = 330;
        flow.Gamma = 1.3;
    }
    // Finds a widget at any depth under the window by type and object name. The check is an EXPECT
    // because an ASSERT returns without a value and cannot stand in a function that returns one;
    // the name is printed so that a failed lookup says which widget it was.
    template <typename T>
    T* Child(const char* name)
    {
        T* child = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(child) << name;
        return child;
    }
    // click() emits its signals before it returns, so marks, files and messages can be examined on
    // the next line. A disabled button would ignore it.
    void Click(const char* button) { Child<QPushButton>(button)->click(); }
    QString Verdict(const char* label) { return Child<QLabel>(label)->text(); }
    // Collects the texts of the marks by the ending of their object names, so a new mark named
    // this way is covered without a change here. The problem groups built from a type name theirs
    // "typedMarkLabel_..." and are not in this list. Two lists can be compared item by item as
    // long as the widgets stay the same.
    QStringList Verdicts()
    {
        QStringList marks;
        for (const QLabel* label : window.findChildren<QLabel*>())
            if (label->objectName().endsWith("VerdictLabel"))
                marks << label->text();
        return marks;
    }
    // Variant 3 of a coded set, its exact shock angle typed as `written`
    // (with "%1" for the number) and checked.
    QString CheckShockAngle(const char* written)
    {
        // Fixed count and seed give the same variant on each call, so the returned text is the
        // same too. Other answers already typed in the window are left as they are and are checked
        // along with this one.
        SetDefinition d;
        d.Count = 5;
        d.Seed = 99;
        Child<QLineEdit>("checkCodeField")->setText(QString::fromStdString(EncodeSetCode(d)));
        Child<QSpinBox>("checkVariantField")->setValue(3);
        NullCanvas canvas;
        // Variants are numbered from 1 in the window and from 0 in the vector, so variant 3 is
        // element 2.
        const VariantAnswer a = SolveVariant(d, MakeVariantSet(d)[2], canvas);
        // The solver gives radians and the field takes degrees. The number is written with a
        // decimal comma by the same function that the expected marks are compared with.
        QString beta = QString::fromStdString(AngleAnswerText(a.ExactWeak.ShockAngle * 180.0L / kPi, ","));
        // With a number such as 42,5 the pattern "+%1°" becomes "+42,5°". The caller gets the bare
        // number back, since that is what the mark quotes.
        Child<QLineEdit>("shockAngleAnswerField")->setText(QString::fromUtf8(written).arg(beta));
        Click("checkButton");
        return beta;
    }

    FlowSolution flow;
    FakeMain main;
    RecordingErrors errors;
    // Declared last because it is given the three members above: it is built after them and
    // destroyed before them. Moved higher, it would be handed objects that do not exist yet.
    VariantsWindow window{flow, main, errors};
};

TEST_F(VariantsWindowTest, TakesAAndGammaFromTheSettingsAndShowsTheSetCode)
{
    EXPECT_EQ(window.windowTitle(), "Варианты");
    // Showing the window is what brings in the 330 and 1.3 that were set after it was constructed.
    window.show();
    SetDefinition expected;
    expected.SoundSpeed = 330;
    // γ is held in whole tenths, so 1.3 is 13 and two definitions can be compared exactly.
    expected.GammaTenths = 13;
    EXPECT_EQ(window.definition(), expected);
    EXPECT_EQ(Child<QLabel>("setCodeLabel")->text().toStdString(), EncodeSetCode(expected));
    Child<QSpinBox>("seedField")->setValue(777);
    expected.Seed = 777;
    EXPECT_EQ(Child<QLabel>("setCodeLabel")->text().toStdString(), EncodeSetCode(expected));
    // The range ends at 25 by default, so a start of 30 leaves no range. The label then shows a
    // dash in place of a code that could not be used.
    Child<QSpinBox>("angleFromField")->setValue(30);  // above the top of the range
    EXPECT_EQ(Child<QLabel>("setCodeLabel")->text(), "—");
}

// One window is taken through both outcomes: first a set that can be made, with every file read
// back, then one that cannot, where the buttons must report and leave nothing on the disk.
TEST_F(VariantsWindowTest, SavesTheFourFilesAndRefusesASetThatCannotBeMade)
{
    QTemporaryDir dir;
    const QString sheet = dir.filePath("w.pdf"), key = dir.filePath("k.pdf"), table = dir.filePath("a.csv"),
                  quiz = dir.filePath("q.xml");
    // These functions replace the file dialogs and answer at once with a path, in the order
    // worksheet, key, table, quiz. They hold the paths by reference, so the strings must outlive
    // the clicks below.
    window.setFileDialogs({[&](QWidget*) { return std::optional<QString>(sheet); },
                           [&](QWidget*) { return std::optional<QString>(key); },
                           [&](QWidget*) { return std::optional<QString>(table); },
                           [&](QWidget*) { return std::optional<QString>(quiz); }});
    Child<QSpinBox>("countField")->setValue(4);
    // The platform's questions take the checking's tolerances.
    Child<QDoubleSpinBox>("angleToleranceField")->setValue(0.25);
    for (const char* button : {"saveWorksheetButton", "saveAnswerKeyButton", "saveTableButton", "saveMoodleButton"})
        Click(button);
    EXPECT_TRUE(errors.messages.empty());
    // Only the signature of each PDF is examined; its pages are not read here.
    for (const QString& name : {sheet, key}) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_TRUE(f.read(5) == "%PDF-") << name.toStdString();
    }
    QFile csv(table);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // With four variants the table has 1 + 4 = 5 line ends, which also shows that the last row is
    // ended by one.
    const QByteArray bytes = csv.readAll();
    EXPECT_EQ(bytes.count('\n'), 5) << "a header and four rows";
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "the byte-order mark of every CSV a window saves";
    QFile xml(quiz);
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    const QByteArray questions = xml.readAll();
    EXPECT_TRUE(questions.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_EQ(questions.count("<question type=\"cloze\">"), 4);
    // Counting the closing ":0.25}" ties the tolerance typed above to the questions: one angle in
    // each of four questions gives 4. The same text elsewhere in the file would upset the count.
    EXPECT_EQ(questions.count(":0.25}"), 4) << "the angle's tolerance in every question";
    EXPECT_TRUE(questions.contains(EncodeSetCode(window.definition()).c_str()));

    // A second, still empty folder, so that the absence of the file at the end proves that no
    // button wrote it. All four dialogs give the same path, and one check then covers them.
    QTemporaryDir empty;
    const QString other = empty.filePath("x.pdf");
    window.setFileDialogs({[&](QWidget*) { return std::optional<QString>(other); },
                           [&](QWidget*) { return std::optional<QString>(other); },
                           [&](QWidget*) { return std::optional<QString>(other); },
                           [&](QWidget*) { return std::optional<QString>(other); }});
    // Between these two lines the range is 40 to 25 and cannot be used; nothing is saved until
    // both are set. At 40 to 45 degrees the shock is detached throughout the set, which is the
    // reason the message must give.
    Child<QSpinBox>("angleFromField")->setValue(40);
    Child<QSpinBox>("angleToField")->setValue(45);
    for (const char* button : {"saveWorksheetButton", "saveAnswerKeyButton", "saveTableButton", "saveMoodleButton"})
        Click(button);
    // One message for each button. This is an ASSERT because the next line reads element 0.
    ASSERT_EQ(errors.messages.size(), 4u);
    EXPECT_NE(errors.messages[0].find("всюду отошедший"), std::string::npos) << errors.messages[0];
    EXPECT_FALSE(QFile::exists(other));
}

TEST_F(VariantsWindowTest, SaysInRussianWhyAFileWasNotSavedInItsOwnBox)
{
    // The folder does not exist, so the set itself is fine and the failure comes from opening the
    // file.
    const QString missing = QStringLiteral("/nonexistent-folder/w.pdf");
    window.setFileDialogs({[&](QWidget*) { return std::optional<QString>(missing); },
                           [&](QWidget*) { return std::optional<QString>(missing); },
                           [&](QWidget*) { return std::optional<QString>(missing); },
                           [&](QWidget*) { return std::optional<QString>(missing); }});
    window.show();
    // The main window, active again once a file dialog closes, does not take the box.
    QWidget mainWindow;
    mainWindow.show();
    // Makes another window the active one before the clicks. A box that took the active window as
    // its owner would then go to the wrong parent and fail the check of the owners below.
    QApplication::setActiveWindow(&mainWindow);
    for (const char* button : {"saveWorksheetButton", "saveAnswerKeyButton", "saveTableButton", "saveMoodleButton"})
        Click(button);
    ASSERT_EQ(errors.messages.size(), 4u);
    // The recorder holds the message as it was reported; ErrorBoxText turns it into the text of
    // the box. The four buttons share one path, so one Russian sentence fits all of them.
    for (const std::string& message : errors.messages)
        EXPECT_EQ(ErrorBoxText(message),
                  "Не удалось сохранить файл «/nonexistent-folder/w.pdf»: нет такой папки или имя файла недопустимо.");
    // The round brackets build a vector of four copies of the window's address; braces would try
    // to list elements. The outer pair keeps the comma inside from splitting the macro's
    // arguments.
    EXPECT_EQ(errors.owners, (std::vector<QWidget*>(4, &window)));
}

// Answers of different kinds are checked together: right, wrong, missing and taken from the
// construction. Each must get its own mark, whatever the others get.
TEST_F(VariantsWindowTest, MarksEachAnswerAgainstTheKeyOfTheCodedSet)
{
    SetDefinition d;
    d.Count = 5;
    d.Seed = 99;
    // Differs from the 330 of the settings, so the key must come from the code typed in the
    // checking group and not from the settings.
    d.SoundSpeed = 300;
    Child<QLineEdit>("checkCodeField")->setText(QString::fromStdString(EncodeSetCode(d)));
    Child<QSpinBox>("checkVariantField")->setValue(3);
    NullCanvas canvas;
    const VariantAnswer a = SolveVariant(d, MakeVariantSet(d)[2], canvas);
    const QString beta = QString::fromStdString(AngleAnswerText(a.ExactWeak.ShockAngle * 180.0L / kPi, ","));
    Child<QLineEdit>("shockAngleAnswerField")->setText(beta);
    // Written with a point while β has a comma: both separators must be read.
    Child<QLineEdit>("machAnswerField")->setText(QString::fromStdString(RatioAnswerText(a.Mach, ".")));
    // A tenth above the exact ratio, which the default tolerance does not cover.
    Child<QLineEdit>("pressureAnswerField")
        ->setText(QString::number(static_cast<double>(a.ExactWeak.PressureRatio * 1.1L)));
    // Takes the ratio from the graphical solution, not the exact one. Its mark is not examined
    // after the first check, because it depends on the tolerance set further down.
    Child<QLineEdit>("densityAnswerField")
        ->setText(QString::fromStdString(RatioAnswerText(a.Graphical.DensityRatio, ",")));
    // This variant has an attached shock, so "нет" is the wrong choice. The temperature field
    // stays empty on purpose and must be marked as not answered, not as wrong.
    Child<QComboBox>("attachedField")->setCurrentIndex(2);  // "нет"
    Click("checkButton");
    EXPECT_TRUE(errors.messages.empty());
    EXPECT_EQ(Verdict("shockAngleVerdictLabel"), "верно (точно " + beta + ")");
    EXPECT_TRUE(Verdict("machVerdictLabel").startsWith("верно")) << Verdict("machVerdictLabel").toStdString();
    EXPECT_TRUE(Verdict("pressureVerdictLabel").startsWith("неверно")) << Verdict("pressureVerdictLabel").toStdString();
    EXPECT_TRUE(Verdict("temperatureVerdictLabel").startsWith("нет ответа"));
    EXPECT_TRUE(Verdict("attachedVerdictLabel").startsWith("неверно"));

    // The construction's density is right only when the teacher allows it
    // (this variant's differs from the exact one by more than the 0.5 %
    // allowed here).
    Child<QDoubleSpinBox>("relativeToleranceField")->setValue(0.5);
    Click("checkButton");
    EXPECT_TRUE(Verdict("densityVerdictLabel").startsWith("неверно")) << Verdict("densityVerdictLabel").toStdString();
    // The typed density does not change between the two checks; the box alone turns its mark from
    // wrong to right, and the mark then names the construction as its source.
    Child<QCheckBox>("acceptGraphicalBox")->setChecked(true);
    Click("checkButton");
    EXPECT_TRUE(Verdict("densityVerdictLabel").startsWith("верно")) << Verdict("densityVerdictLabel").toStdString();
    EXPECT_TRUE(Verdict("densityVerdictLabel").contains("построение")) << Verdict("densityVerdictLabel").toStdString();

    // A word in place of a number is reported as an error instead of being marked wrong. The count
    // of one below also shows that the earlier checks reported nothing.
    Child<QLineEdit>("speedAnswerField")->setText("ноль");
    Click("checkButton");
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("не число"), std::string::npos) << errors.messages[0];
}

// Draws the line between spellings that are accepted and those that are refused. A plus sign, one
// degree sign and outer spaces are dropped from an angle; anything else that is not a number stops
// the check with a message naming the quantity.
TEST_F(VariantsWindowTest, ReadsAnswersAsStudentsWriteThemAndQuotesOnesItCannot)
{
    for (const char* written : {"%1", "+%1", "%1°", "%1 °", " +%1 ° "}) {
        const QString beta = CheckShockAngle(written);
        EXPECT_EQ(Verdict("shockAngleVerdictLabel"), "верно (точно " + beta + ")") << written;
    }
    EXPECT_TRUE(errors.messages.empty());

    struct Unreadable {
        const char* field;
        const char* typed;
        const char* message;
    };
    // The expected messages quote the answer without its outer spaces: " 42°° " comes back as
    // «42°°». One degree sign is allowed for β, two are not, and M₁ takes none. In "1.234,5" the
    // point and the comma cannot both be the decimal separator.
    const Unreadable unreadable[] = {
        {"shockAngleAnswerField", "nan", "Ответ для β «nan» — не число"},
        {"shockAngleAnswerField", " 42°° ", "Ответ для β «42°°» — не число"},
        {"shockAngleAnswerField", "4 2", "Ответ для β «4 2» — не число"},
        {"machAnswerField", "2°", "Ответ для M₁ «2°» — не число"},
        {"densityAnswerField", "1.234,5", "Ответ для ρ₂/ρ₁ «1.234,5» — не число"},
    };
    for (const Unreadable& u : unreadable) {
        // Starts each case from a good check and an empty message list, so the single message
        // counted below can come only from the answer typed next.
        CheckShockAngle("%1");
        errors.messages.clear();
        Child<QLineEdit>(u.field)->setText(QString::fromUtf8(u.typed));
        Click("checkButton");
        ASSERT_EQ(errors.messages.size(), 1u) << u.typed;
        EXPECT_EQ(errors.messages[0], u.message);
        // Without this the unreadable answer would stay in its field and fail the following cases
        // as well.
        Child<QLineEdit>(u.field)->clear();
    }
}

// Every mark goes as soon as what it judged changes, or a check fails; the
// header of the pages judges nothing and keeps them.
TEST_F(VariantsWindowTest, MarksGoWhenWhatTheyJudgedChanges)
{
    // One edit and what it does to the marks. marksStay defaults to false, so the entries that
    // leave it out expect the marks to go.
    struct Change {
        const char* name;
        std::function<void()> make;
        bool marksStay = false;
    };
    // Sends key presses to the field with the focus, as a person types, so edits are seen while
    // they are being made and not only when a finished value is set. The cases below use both
    // ways.
    const auto type = [](QWidget* field, const char* text) {
        field->setFocus();
        QTest::keyClicks(field, QString::fromUtf8(text));
    };
    const Change changes[] = {
        {"another answer", [&] { type(Child<QLineEdit>("machAnswerField"), "2"); }},
        {"the answer marked", [&] { type(Child<QLineEdit>("shockAngleAnswerField"), "1"); }},
        {"the variant", [&] { Child<QSpinBox>("checkVariantField")->setValue(2); }},
        {"the variant typed", [&] { type(Child<QSpinBox>("checkVariantField"), "1"); }},
        {"the set code", [&] { type(Child<QLineEdit>("checkCodeField"), "x"); }},
        {"the set above", [&] { Child<QSpinBox>("seedField")->setValue(5); }},
        {"γ", [&] { Child<QDoubleSpinBox>("gammaField")->setValue(1.2); }},
        {"the angle tolerance", [&] { type(Child<QDoubleSpinBox>("angleToleranceField"), "1"); }},
        {"the tolerance set", [&] { Child<QDoubleSpinBox>("angleToleranceField")->setValue(3); }},
        {"the variant erased",
         [&] {
             // An erased spin box holds no number, and its value need not change until the edit is
             // finished. The marks must go on the change of the text.
             auto* field = Child<QSpinBox>("checkVariantField");
             field->setFocus();
             field->selectAll();
             QTest::keyClick(field, Qt::Key_Backspace);
         }},
        {"the relative tolerance", [&] { type(Child<QDoubleSpinBox>("relativeToleranceField"), ","); }},
        {"the construction allowed", [&] { Child<QCheckBox>("acceptGraphicalBox")->toggle(); }},
        {"the attachment", [&] { Child<QComboBox>("attachedField")->setCurrentIndex(1); }},
        {"a check that fails",
         [&] {
             // However the unreadable answer got there.
             auto* field = Child<QLineEdit>("speedAnswerField");
             // With signals blocked the window does not hear of this edit, so the marks survive
             // it. What clears them is then the failed check itself, which is what this case is
             // about.
             field->blockSignals(true);
             field->setText("abc");
             field->blockSignals(false);
             Click("checkButton");
             EXPECT_EQ(errors.messages.size(), 1u);
         }},
        {"the header", [&] { type(Child<QLineEdit>("headerField"), "!"); }, true},
    };
    window.show();
    // The edits are not undone between cases. CheckShockAngle writes the code, the variant and β
    // again, and that is enough to get a fresh right mark before the next edit.
    for (const Change& c : changes) {
        // Removes the "abc" that the failing case leaves behind; otherwise the check on the next
        // line would fail too.
        Child<QLineEdit>("speedAnswerField")->clear();
        CheckShockAngle("%1");
        // Makes sure there is a mark to lose. If nothing had been marked, the comparison with
        // empty texts below would pass without proving anything.
        ASSERT_TRUE(Verdict("shockAngleVerdictLabel").startsWith("верно")) << c.name;
        const QStringList before = Verdicts();
        c.make();
        // Where marks go, all of them must be empty, not just the one for the edited field. A null
        // QString equals an empty one, so the list of default strings serves as the expected
        // value.
        if (c.marksStay)
            EXPECT_EQ(Verdicts(), before) << c.name;
        else
            EXPECT_EQ(Verdicts(), QStringList(before.size(), QString())) << c.name;
        // The failing case expects exactly one message, so none may be carried over from case to
        // case.
        errors.messages.clear();
    }
}

// Answers to variant 3 of a coded set, typed as given; nullptr leaves a
// field empty.
struct TypedAnswers {
    const char* name;
    // False leaves that field empty, and then the same place in `wrong` has no effect.
    std::array<bool, 6> typed;  // the exact value in β, M₁, p₂/p₁, ρ₂/ρ₁, T₂/T₁, υ₂/υ₁
    std::array<bool, 6> wrong;  // ... or one a fifth off
    // The index of the choice; 0 is no answer. The variant's shock is attached, so 1 is right and
    // 2 is wrong.
    int attached;               // "—", "да", "нет"
    const char* score;
};

TEST_F(VariantsWindowTest, EnterChecksAndTheResultGivesTheScoreAndEachMarkInWordsAndColour)
{
    SetDefinition d;
    d.Count = 5;
    d.Seed = 99;
    NullCanvas canvas;
    const VariantAnswer a = SolveVariant(d, MakeVariantSet(d)[2], canvas);
    // The order here is shared by the fields, the labels and the two bool arrays of each case. All
    // are read with one index k, so a quantity must be moved in all of them together.
    const long double exact[] = {a.ExactWeak.ShockAngle * 180.0L / kPi,
                                 a.Mach,
                                 a.ExactWeak.PressureRatio,
                                 a.ExactWeak.DensityRatio,
                                 a.ExactWeak.TemperatureRatio,
                                 a.ExactWeak.SpeedRatio};
    const char* fields[] = {"shockAngleAnswerField", "machAnswerField",        "pressureAnswerField",
                            "densityAnswerField",    "temperatureAnswerField", "speedAnswerField"};
    const char* labels[] = {"shockAngleVerdictLabel", "machVerdictLabel",        "pressureVerdictLabel",
                            "densityVerdictLabel",    "temperatureVerdictLabel", "speedVerdictLabel"};
    // The score counts right answers out of seven: six numbers and the attachment. In the last
    // case five numbers are typed, M₁ and T₂/T₁ are off, υ₂/υ₁ is missing and "нет" is wrong,
    // which leaves β, p₂/p₁ and ρ₂/ρ₁: 3 of 7.
    const TypedAnswers cases[] = {
        {"all right", {1, 1, 1, 1, 1, 1}, {}, 1, "верно 7 из 7"},
        {"none", {}, {}, 0, "верно 0 из 7"},
        {"two wrong, one missing", {1, 1, 1, 1, 1, 0}, {0, 1, 0, 0, 1, 0}, 2, "верно 3 из 7"},
    };
    window.show();
    Child<QLineEdit>("checkCodeField")->setText(QString::fromStdString(EncodeSetCode(d)));
    Child<QSpinBox>("checkVariantField")->setValue(3);
    // A default QColor is invalid, which here means that no mark of this kind has been seen yet.
    QColor colours[3];  // right, wrong, not given
    for (const TypedAnswers& c : cases) {
        for (std::size_t k = 0; k < 6; ++k) {
            // 1.2 times the exact value, far enough off to be marked wrong at the default
            // tolerances.
            const long double value = c.wrong[k] ? exact[k] * 1.2L : exact[k];
            Child<QLineEdit>(fields[k])->setText(c.typed[k] ? QString::fromStdString(RatioAnswerText(value, ","))
                                                            : QString());
        }
        Child<QComboBox>("attachedField")->setCurrentIndex(c.attached);
        // Return in an answer field must do what the button does, so no button is clicked in this
        // test. The key goes to the first field when it is filled and otherwise to the last one,
        // which tries the empty case as well.
        QTest::keyClick(Child<QLineEdit>(fields[c.typed[0] ? 0 : 5]), Qt::Key_Return);
        EXPECT_TRUE(errors.messages.empty()) << c.name;
        EXPECT_EQ(Child<QLabel>("scoreLabel")->text().toStdString(), c.score) << c.name;
        // Indices 0 to 5 are the numbers and 6 is the attachment, which has a label and a rule of
        // its own.
        for (std::size_t k = 0; k < 7; ++k) {
            const QLabel* mark = Child<QLabel>(k < 6 ? labels[k] : "attachedVerdictLabel");
            const bool given = k < 6 ? c.typed[k] : c.attached > 0;
            const bool wrong = k < 6 ? c.wrong[k] : c.attached == 2;
            // A missing answer comes before a wrong one: 0 is right, 1 wrong, 2 not given. The
            // same number picks the expected word and the colour.
            const int kind = !given ? 2 : (wrong ? 1 : 0);
            const char* word[] = {"верно (", "неверно (", "нет ответа ("};
            EXPECT_TRUE(mark->text().startsWith(QString::fromUtf8(word[kind])))
                << c.name << " " << k << ": " << mark->text().toStdString();
            const QColor colour = mark->palette().color(QPalette::WindowText);
            // The first mark of a kind sets its colour and later ones must match it, so no
            // particular colour is fixed here. By the end the three cases have shown all three
            // kinds.
            if (!colours[kind].isValid())
                colours[kind] = colour;
            EXPECT_EQ(colour, colours[kind]) << c.name << " " << k;
        }
    }
    // Each word has a colour of its own, none of them the plain text's.
    const QColor plain = Child<QLabel>("scoreLabel")->palette().color(QPalette::WindowText);
    // The neighbour (i + 1) % 3 gives the pairs 0-1, 1-2 and 2-0, which are all the pairs there
    // are.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(colours[i], plain) << i;
        EXPECT_NE(colours[i], colours[(i + 1) % 3]) << i;
    }
}

// Fills answers of each sort, has them marked, clears, and then looks both at what must be gone
// and at what must stay.
TEST_F(VariantsWindowTest, ClearEmptiesTheAnswersAndMarksForTheNextStudent)
{
    window.show();
    Child<QLineEdit>("machAnswerField")->setText("2");
    Child<QComboBox>("attachedField")->setCurrentIndex(1);
    CheckShockAngle("%1");
    // Moves the focus away first, so that finding it in the β field afterwards is the work of the
    // clearing.
    Child<QPushButton>("checkButton")->setFocus();
    ASSERT_FALSE(Child<QLabel>("scoreLabel")->text().isEmpty());
    Click("clearAnswersButton");
    // Goes by the ending of the names, so answer fields added later are covered too. The code
    // field ends differently and is checked separately below.
    for (const QLineEdit* field : window.findChildren<QLineEdit*>()) {
        if (field->objectName().endsWith("AnswerField")) {
            EXPECT_TRUE(field->text().isEmpty()) << field->objectName().toStdString();
        }
    }
    EXPECT_EQ(Child<QComboBox>("attachedField")->currentIndex(), 0);
    EXPECT_EQ(Verdicts(), QStringList(Verdicts().size(), QString()));
    EXPECT_TRUE(Child<QLabel>("scoreLabel")->text().isEmpty());
    EXPECT_EQ(window.focusWidget(), Child<QLineEdit>("shockAngleAnswerField"));
    // The set and the variant stay for the next student of the same sheet.
    EXPECT_FALSE(Child<QLineEdit>("checkCodeField")->text().isEmpty());
    EXPECT_EQ(Child<QSpinBox>("checkVariantField")->value(), 3);
}

// A good code must replace every field of the set, and a bad one must change nothing. The values
// differ from the ones the window starts with, so a field that was not taken from the code would
// show.
TEST_F(VariantsWindowTest, OpensASetFromItsCodeAndRefusesABadOne)
{
    window.show();
    SetDefinition d;
    d.Count = 12;
    d.Seed = 4321;
    d.AngleDegrees = {3, 14};
    d.Speed = {700, 1200};
    d.SoundSpeed = 320;
    d.GammaTenths = 12;
    const std::string code = EncodeSetCode(d);
    // The code is typed in small letters, yet the label must show it as it was encoded.
    Child<QLineEdit>("openCodeField")->setText(QString::fromStdString(code).toLower());
    Click("openCodeButton");
    EXPECT_TRUE(errors.messages.empty()) << errors.messages.front();
    // Whole definitions are compared, and the code made again from the fields must be the one that
    // was opened.
    EXPECT_EQ(window.definition(), d);
    EXPECT_EQ(Child<QLabel>("setCodeLabel")->text().toStdString(), code);

    std::string bad = code;
    // A 7 becomes an 8 and anything else becomes a 7, so the second character changes whatever it
    // was.
    bad[1] = bad[1] == '7' ? '8' : '7';
    Child<QLineEdit>("openCodeField")->setText(QString::fromStdString(bad));
    // Return in the field opens the code just as the button did above.
    QTest::keyClick(Child<QLineEdit>("openCodeField"), Qt::Key_Return);
    ASSERT_EQ(errors.messages.size(), 1u);
    // rfind with position 0 finds the text only at the very start, so this is a test of the
    // beginning. The reason that follows the colon is left open.
    EXPECT_EQ(errors.messages[0].rfind("Код набора «" + bad + "» не прочитан: ", 0), 0u) << errors.messages[0];
    EXPECT_EQ(window.definition(), d);
}

// The status line is read after each edit, without any button. It must say either that the set can
// be made or what to change, in words that suit the reason.
TEST_F(VariantsWindowTest, SaysWhileTheSetIsEditedWhetherItCanBeMadeAndWhatToChange)
{
    struct Case {
        const char* name;
        std::function<void()> edit;
        const char* says;  // empty: the set can be made
    };
    // Returns an edit to be run later. The field name and the value are copied because they are
    // parameters and are gone by the time the loop calls it.
    const auto value = [this](const char* field, int v) { return [=, this] { Child<QSpinBox>(field)->setValue(v); }; };
    // The expected texts are searched for within the status, so part of a message is enough.
    // Speeds start at 450 by default: 400 turns the range round, while 451 keeps it in order but
    // too narrow for the number of variants. The detached case raises the end to 89 before the
    // start to 60, so its range is in order throughout.
    const Case cases[] = {
        {"the defaults", [] {}, ""},
        {"χ from above to", value("angleFromField", 30),
         "Набор не составить. Начало диапазона угла клина χ (30°) больше его конца (25°): уменьшите первое число или "
         "увеличьте второе"},
        {"υ₁ from above to", value("speedToField", 400),
         "Набор не составить. Начало диапазона скорости υ₁ (450 м/с) больше его конца (400 м/с)"},
        {"too narrow", value("speedToField", 451), "расширьте диапазоны или уменьшите число вариантов"},
        {"detached everywhere", [&] { value("angleToField", 89)(), value("angleFromField", 60)(); },
         "уменьшите углы χ или увеличьте скорости υ₁"},
    };
    window.show();
    const QString code = Child<QLabel>("setCodeLabel")->text();
    for (const Case& c : cases) {
        c.edit();
        const QString said = Child<QLabel>("setStatusLabel")->text();
        // Lets the layout settle on the new text before the height is measured. The text itself
        // was read above, before any event was handled, so it must change at once with the edit.
        QApplication::processEvents();
        const QLabel* status = Child<QLabel>("setStatusLabel");
        // Compares the height the wrapped text needs at the present width with the height the
        // label got.
        EXPECT_LE(status->heightForWidth(status->width()), status->height()) << c.name << ": its lines are cut";
        if (*c.says == '\0') {
            EXPECT_EQ(said, "Набор можно составить.") << c.name;
            EXPECT_EQ(Child<QLabel>("setCodeLabel")->text().toStdString(), EncodeSetCode(window.definition()));
        } else {
            EXPECT_TRUE(said.contains(QString::fromUtf8(c.says))) << c.name << ": " << said.toStdString();
            EXPECT_FALSE(said.contains("ОТ ≤ ДО")) << c.name;
            EXPECT_EQ(Child<QLabel>("setCodeLabel")->text(), "—") << c.name;
        }
        // Puts back the default values that the cases change, so each begins with a set that can
        // be made. The code compared after the loop shows that nothing else was left altered.
        window.findChild<QSpinBox*>("angleFromField")->setValue(5);
        window.findChild<QSpinBox*>("angleToField")->setValue(25);
        window.findChild<QSpinBox*>("speedToField")->setValue(1500);
    }
    EXPECT_EQ(Child<QLabel>("setCodeLabel")->text(), code);
}

// Marks are empty at first and long once a check is made. The window must give them more lines,
// not more width, and each line must still be seen whole.
TEST_F(VariantsWindowTest, KeepsItsWidthWhenTheMarksAppear)
{
    window.show();
    // The width is taken after the layout has settled; a width read earlier could change for
    // reasons that have nothing to do with the marks.
    QApplication::processEvents();
    const int width = window.width();
    Child<QCheckBox>("acceptGraphicalBox")->setChecked(true);  // the longest marks
    CheckShockAngle("%1");
    for (const char* field : {"machAnswerField", "pressureAnswerField", "speedAnswerField"})
        Child<QLineEdit>(field)->setText("1,2345");
    Click("checkButton");
    // Confirms that the long form, with the construction's value, is really on display before the
    // widths are compared.
    ASSERT_TRUE(Verdict("pressureVerdictLabel").contains("построение"));
    QApplication::processEvents();
    EXPECT_EQ(window.width(), width);
    // The window could keep its width for now and still demand more, so the smallest width its
    // contents ask for is checked too.
    EXPECT_LE(window.minimumSizeHint().width(), width);
    // Wrapped, not cut: each mark has the height its lines take.
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->objectName().endsWith("VerdictLabel")) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << label->objectName().toStdString();
        }
    }
}

// a and γ are followed separately: a value set by hand stops the following of that one field and
// leaves the other alone.
TEST_F(VariantsWindowTest, AAndGammaFollowTheSettingsUntilTheTeacherSetsThem)
{
    window.show();
    // Changes the same object the window was given; applyEnded is what tells it to look again.
    flow.SoundSpeed = 300;
    flow.Gamma = 1.2;
    window.applyEnded({});
    EXPECT_EQ(window.definition().SoundSpeed, 300);
    EXPECT_EQ(window.definition().GammaTenths, 12);

    Child<QSpinBox>("soundSpeedField")->setValue(350);  // the teacher's
    flow.SoundSpeed = 280;
    flow.Gamma = 1.6;
    window.applyEnded({});
    EXPECT_EQ(window.definition().SoundSpeed, 350);
    EXPECT_EQ(window.definition().GammaTenths, 16) << "γ still follows";
    // Showing the window reads the settings too, so hiding and showing it again must not bring
    // back the 280 over the teacher's 350.
    window.hide();
    window.show();
    EXPECT_EQ(window.definition().SoundSpeed, 350);
}

// Does without the fixture, because the window has to be created after the default locale is
// chosen, once for each locale.
TEST(VariantsFields, ReadTheToleranceAndGammaAsTypedInEveryLocale)
{
    struct Typed {
        const char* field;
        const char* text;
        double value;
    };
    // Point and comma are both read as the decimal separator, with or without the unit. 150 is
    // brought down to the top of the field, 100. The last entry leaves γ at 1.2, which the check
    // after the loop sees as 12 tenths.
    const Typed typed[] = {
        {"relativeToleranceField", "0.5", 0.5},
        {"relativeToleranceField", "0,5", 0.5},
        {"relativeToleranceField", "0,5 %", 0.5},
        {"relativeToleranceField", "150", 100},
        {"angleToleranceField", "1.25", 1.25},
        {"angleToleranceField", "0,3°", 0.3},
        {"gammaField", "1.3", 1.3},
        {"gammaField", "1,2", 1.2},
    };
    // A default-constructed QLocale copies the current default, which is put back at the end so
    // that later tests in the same process do not run in Russian.
    const QLocale saved;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Russian, QLocale::Russia)}) {
        // Widgets take the default locale when they are created, so this must come before the
        // window.
        QLocale::setDefault(locale);
        FlowSolution flow;
        FakeMain main;
        RecordingErrors errors;
        VariantsWindow window(flow, main, errors);
        window.show();
        for (const Typed& t : typed) {
            auto* field = window.findChild<QDoubleSpinBox*>(QString::fromLatin1(t.field));
            ASSERT_TRUE(field) << t.field;
            field->setFocus();
            // Selecting the text makes the typed characters replace it, and Return then makes the
            // field settle on a value.
            field->selectAll();
            QTest::keyClicks(field, QString::fromUtf8(t.text));
            QTest::keyClick(field, Qt::Key_Return);
            EXPECT_EQ(field->value(), t.value)
                << locale.name().toStdString() << " " << t.field << " «" << t.text << "»";
        }
        EXPECT_EQ(window.definition().GammaTenths, 12);
    }
    QLocale::setDefault(saved);
}

// What is handed over must be the variant of the set defined above, with the a and γ of that set,
// and a number outside the set must hand over nothing.
TEST_F(VariantsWindowTest, ShowsTheSolutionOfTheVariantInTheMainWindow)
{
    window.show();
    Child<QSpinBox>("checkVariantField")->setValue(2);
    Click("showSolutionButton");
    SetDefinition d = window.definition();
    // Variant 2 is element 1 of the set made from the window's own definition.
    const Variant v = MakeVariantSet(d)[1];
    ASSERT_EQ(main.shown.size(), 1u);
    EXPECT_EQ(main.shown[0].soundSpeed, 330);
    EXPECT_EQ(main.shown[0].gamma, 1.3);
    EXPECT_EQ(main.shown[0].wedge, v.AngleDegrees);
    EXPECT_EQ(main.shown[0].speed, v.Speed);

    // With three variants, number 4 does not exist. The list of shown problems must stay at one
    // while a message names the missing variant.
    Child<QSpinBox>("countField")->setValue(3);
    Child<QSpinBox>("checkVariantField")->setValue(4);
    Click("showSolutionButton");
    EXPECT_EQ(main.shown.size(), 1u);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("варианта 4 нет"), std::string::npos) << errors.messages[0];
}

}  // namespace
}  // namespace lambrika

namespace lambrika {
namespace {

// The other problems: the choice of the problem brings its ranges and its
// checking, and a set of it is saved, opened and checked as the wedge's.
TEST_F(VariantsWindowTest, ASetOfTheAirfoilIsDefinedSavedOpenedAndChecked)
{
    window.show();
    auto* problem = Child<QComboBox>("problemField");
    // The positions matter below, where 0 and 1 choose the wedge and the airfoil by index.
    ASSERT_EQ(problem->itemText(0), "Клин");
    ASSERT_EQ(problem->itemText(1), "Профиль");
    auto* wedgeCheck = Child<QGroupBox>("checkGroup");
    auto* airfoilCheck = Child<QGroupBox>("typedCheckGroup_airfoil");
    EXPECT_FALSE(airfoilCheck->isVisible());
    problem->setCurrentIndex(1);
    EXPECT_FALSE(Child<QSpinBox>("angleFromField")->isVisible()) << "the wedge's χ range stays with the wedge";
    EXPECT_TRUE(Child<QDoubleSpinBox>("airfoil_machFromField")->isVisible());
    EXPECT_TRUE(Child<QSpinBox>("airfoil_incidenceToField")->isVisible());
    EXPECT_FALSE(wedgeCheck->isVisible());
    EXPECT_TRUE(airfoilCheck->isVisible());
    EXPECT_EQ(Child<QLineEdit>("headerField")->text(), "Ромбовидный профиль");

    Child<QSpinBox>("countField")->setValue(3);
    // M is kept in tenths: 3.0 in the field is 30 in the definition, where it is the first given
    // quantity.
    Child<QDoubleSpinBox>("airfoil_machToField")->setValue(3.0);
    const TypedSetDefinition d = window.typedDefinition();
    EXPECT_EQ(d.Type, ProblemType::Airfoil);
    EXPECT_EQ(d.Count, 3);
    EXPECT_EQ(d.Given[0].To, 30);
    const QString code = QString::fromStdString(EncodeTypedSetCode(d));
    EXPECT_EQ(Child<QLabel>("setCodeLabel")->text(), code);

    QTemporaryDir dir;
    const QString sheet = dir.filePath("w.pdf"), key = dir.filePath("k.pdf"), table = dir.filePath("a.csv"),
                  quiz = dir.filePath("q.xml");
    window.setFileDialogs({[&](QWidget*) { return std::optional<QString>(sheet); },
                           [&](QWidget*) { return std::optional<QString>(key); },
                           [&](QWidget*) { return std::optional<QString>(table); },
                           [&](QWidget*) { return std::optional<QString>(quiz); }});
    for (const char* button : {"saveWorksheetButton", "saveAnswerKeyButton", "saveTableButton", "saveMoodleButton"})
        Click(button);
    // The text after << is evaluated only when the check fails, and then there is a message for
    // front() to return.
    EXPECT_TRUE(errors.messages.empty()) << errors.messages.front();
    QFile csv(table);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    // The escape ends at \xBF because v is no hexadecimal digit, so the header can follow the
    // byte-order mark in one literal.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFvariant;mach;half_angle;incidence;gamma;")) << bytes.left(80).data();
    EXPECT_EQ(bytes.count('\n'), 4);
    QFile xml(quiz);
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_EQ(xml.readAll().count("<question type=\"cloze\">"), 3);
    for (const QString& name : {sheet, key}) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.read(5) == "%PDF-");
    }

    // Back to the wedge and open the airfoil's code: the window follows it.
    problem->setCurrentIndex(0);
    EXPECT_EQ(Child<QLineEdit>("headerField")->text(), "Косой скачок уплотнения");
    Child<QLineEdit>("openCodeField")->setText(code);
    Click("openCodeButton");
    EXPECT_EQ(problem->currentIndex(), 1);
    EXPECT_EQ(window.typedDefinition(), d);

    // Variant 2 answered right except one pressure and one wave.
    const TypedAnswer right = SolveTypedVariants(d, DrawTypedVariants(d))[1];
    const ProblemKind& kind = KindOf(ProblemType::Airfoil);
    airfoilCheck->findChild<QSpinBox*>("typedCheckVariantField")->setValue(2);
    // Values stand in the order of kind.Asked, and the column name there also ends the object
    // names of the field and of its mark. A quantity is answered through whichever widget bears
    // that name, a choice or a line.
    for (std::size_t k = 0; k < kind.Asked.size(); ++k) {
        const QString name = QStringLiteral("typedAnswerField_") + kind.Asked[k].Column;
        if (auto* choice = airfoilCheck->findChild<QComboBox*>(name)) {
            // Index 0 is no answer, so a value of 0 is chosen as index 1. For the first quantity
            // one more is added, which picks the next choice and makes it the wrong wave.
            choice->setCurrentIndex(static_cast<int>(right.Values[k]) + 1 + (k == 0 ? 1 : 0));
        } else {
            // Index 1 is the pressure behind that wave, typed a fifth too large. The key writes
            // negative numbers with a true minus sign, which is replaced by the hyphen a keyboard
            // gives.
            const long double value = right.Values[k] * (k == 1 ? 1.2L : 1.0L);
            airfoilCheck->findChild<QLineEdit*>(name)->setText(
                QString::fromStdString(SignedAnswerText(value, ",")).replace(QStringLiteral("−"), QStringLiteral("-")));
        }
    }
    airfoilCheck->findChild<QPushButton*>("typedCheckButton")->click();
    EXPECT_TRUE(errors.messages.empty()) << errors.messages.front();
    const auto mark = [&](const char* column) {
        return airfoilCheck->findChild<QLabel*>(QStringLiteral("typedMarkLabel_") + column)->text();
    };
    EXPECT_TRUE(mark("upper_front_wave").startsWith("неверно")) << mark("upper_front_wave").toStdString();
    EXPECT_TRUE(mark("upper_front_p_p1").startsWith("неверно"));
    EXPECT_TRUE(mark("c_y").startsWith("верно")) << mark("c_y").toStdString();
    EXPECT_TRUE(mark("lower_rear_wave").startsWith("верно"));
    // Two answers were spoiled, so the score is two less than the number asked, however many the
    // problem asks for.
    EXPECT_EQ(airfoilCheck->findChild<QLabel*>("typedScoreLabel")->text(),
              QStringLiteral("верно %1 из %2").arg(kind.Asked.size() - 2).arg(kind.Asked.size()));

    // A wedge's code is no code of this problem's set.
    SetDefinition wedge;
    airfoilCheck->findChild<QLineEdit*>("typedCheckCodeField")->setText(QString::fromStdString(EncodeSetCode(wedge)));
    airfoilCheck->findChild<QPushButton*>("typedCheckButton")->click();
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("не код набора задачи «Профиль»"), std::string::npos) << errors.messages[0];
}

}  // namespace
}  // namespace lambrika
