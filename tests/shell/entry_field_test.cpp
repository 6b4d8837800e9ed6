#include "core/cp437.h"
#include "support/unit_fixture.h"

namespace shell {
namespace {

using EntryFieldTest = testing_support::UnitFixture<Shell>;

struct FieldCase {
    const char* keys;
    int16_t width;
    KeySetName set;
    const char* answer;
    int beeps;
};

const FieldCase fieldCases[] = {
    {"y", 1, NoOrYes, "Y", 0},
    {"<Enter><Backspace><Esc>n", 1, NoOrYes, "N", 3},
    {"12<Enter>", 5, SignedDecimal, "12   ", 0},
    {"-1.50", 5, SignedDecimal, "-1.50", 0},
    {"7<Backspace>3<Enter>", 2, SignedDecimal, "3 ", 0},
    {"123<Esc>45<Enter>", 5, SignedDecimal, "45   ", 0},
    {"<Enter>5<Enter>", 5, SignedDecimal, "5    ", 1},
    {"<Backspace><Backspace>9<Enter>", 2, WholeNumber, "9 ", 2},
    {"1<Backspace><Enter><Enter>2<Enter>", 2, WholeNumber, "2 ", 0},
    {"<F1>a<Up>7<Del>7", 2, WholeNumber, "77", 4},
    {"12345678", 8, SignedDecimal, "12345678", 0},
    {"9<Esc><Enter>8<Enter>", 2, WholeNumber, "8 ", 0},
};

TEST_F(EntryFieldTest, AnswersAsTypedAndEdited) {
    for (const auto& c : fieldCases) {
        start(c.keys);
        shell().fieldRow = 25;
        shell().fieldWidth = c.width;
        shell().fieldColumn = int16_t(79 - c.width);
        shell().keySet = c.set;
        ASSERT_TRUE(run([&] { shell().editField(); })) << c.keys;
        EXPECT_EQ(shell().answerText, c.answer) << c.keys;
        EXPECT_EQ(beeps(), c.beeps) << c.keys;
        EXPECT_EQ(rowText(25).substr(std::size_t(78 - c.width), std::size_t(c.width)), c.answer) << c.keys;
        EXPECT_EQ(screen().cursorRow(), 25) << c.keys;
        EXPECT_EQ(screen().cursorColumn(), 79) << c.keys;
    }
}

TEST_F(EntryFieldTest, ShowsItsCursorWhereTheNextCharacterGoes) {
    start("12<Backspace>");
    shell().fieldRow = 23;
    shell().fieldColumn = 74;
    shell().fieldWidth = 5;
    shell().keySet = SignedDecimal;
    EXPECT_FALSE(run([&] { shell().editField(); }));
    // After 1, 2 and Backspace the cursor covers the 2 and the cell it left is blank.
    EXPECT_EQ(rowText(23).substr(73, 5), std::string("1") + char(console::fieldCursorCode) + "   ");
}

TEST_F(EntryFieldTest, ReadsItsAnswerFromTheScreenNotFromTheKeys) {
    start("ab");
    shell().fieldRow = 25;
    shell().fieldColumn = 77;
    shell().fieldWidth = 2;
    shell().keySet = SpaceOrE;
    // Simulate the screen showing other characters than typed: the answer follows the cells.
    shell().cursorColumn = 79;
    shell().lastColumn = 78;
    console->printAt(25, 77, "QZ");
    shell().readFieldText();
    EXPECT_EQ(shell().answerText, "QZ");
}

TEST_F(EntryFieldTest, WorksOnTheGraphicsScreen) {
    start("-2.5<Enter>");
    console->setGraphicsScreen();
    shell().fieldRow = 25;
    shell().fieldColumn = 71;
    shell().fieldWidth = 8;
    shell().keySet = SignedDecimal;
    ASSERT_TRUE(run([&] { shell().editField(); }));
    EXPECT_EQ(shell().answerText, "-2.5    ");
    EXPECT_EQ(rowText(25).substr(70, 8), "-2.5    ");
}

}  // namespace
}  // namespace shell
