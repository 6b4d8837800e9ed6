#include <functional>

#include "core/cp437.h"
#include "support/unit_fixture.h"
#include "support/unit_texts.h"

namespace shell {
namespace {

using PromptTest = testing_support::UnitFixture<Shell>;

const std::string& continueText = testing_support::continueOrMenuQuestion;

TEST_F(PromptTest, ContinueOrMenuPaths) {
    struct Case {
        const char* keys;
        const char* answer;
        int questionsAsked;  // the continue question and its confirmation each count
    };
    const Case cases[] = {
        {"<Space>", " ", 1},   {"MY", "Y", 2},   {"my", "Y", 2},
        {"MN<Space>", " ", 3}, {"mnmY", "Y", 4}, {"Y1M<Enter>N<Space>", " ", 3},
    };
    for (const auto& c : cases) {
        for (auto routine : {&Shell::askContinueOrMenu, &Shell::askContinueOrMenuBottom}) {
            start(c.keys);
            ASSERT_TRUE(run([&] { (shell().*routine)(); })) << c.keys;
            EXPECT_EQ(shell().answerText, c.answer) << c.keys;
            const std::string text = trace();
            int keysRead = 0;
            for (auto at = text.find("key "); at != std::string::npos; at = text.find("key ", at + 1))
                ++keysRead;
            EXPECT_EQ(keysRead - beeps(), c.questionsAsked) << c.keys;
        }
    }
}

TEST_F(PromptTest, ContinueQuestionStaysOnThePromptLineWithItsAnswer) {
    start("<Space>");
    ASSERT_TRUE(run([&] { shell().askContinueOrMenu(); }));
    EXPECT_EQ(rowText(23).substr(2, 76), " " + continueText + "     ");
    EXPECT_EQ(rowText(23).substr(3, continueText.size()), continueText);
}

TEST_F(PromptTest, PromptLineQuestionsEndBeforeTheAnswerCell) {
    // Each question as it stands from column 4 while it waits; the longest ends in column 75.
    struct Case {
        std::function<void(Shell&)> routine;
        std::string keys;
        std::string question;
    };
    const Case cases[] = {
        {&Shell::askContinueOrMenu, "",
         "      PRESS 'SPACE BAR' TO CONTINUE OR 'M' TO GO BACK TO THE MENU     "},
        {&Shell::askContinueOrMenu, "M", "ARE YOU SURE? PRESS Y OR N"},
        {&Shell::askEndOfUnit, "",
         "END OF THIS UNIT.PRESS 1 TO SEE IT AGAIN.PRESS M TO GO BACK TO THE MENU."},
        {[](Shell& asking) { asking.askSelectTopic(OneToFour); }, "",
         "SELECT THE TOPIC BY PRESSING THE NUMBER IN FRONT OF YOUR CHOICE"},
    };
    for (const auto& c : cases) {
        start(c.keys);
        EXPECT_FALSE(run([&] { c.routine(shell()); })) << c.question;
        // Columns 4 to 78: the question, blanks, and the field cursor in column 78.
        EXPECT_EQ(rowText(23).substr(3, 75),
                  c.question + std::string(74 - c.question.size(), ' ') + char(console::fieldCursorCode))
            << c.question;
    }
}

TEST_F(PromptTest, AQuestionGivesTheFieldItsColumnWidthAndKeys) {
    // While the answer is typed (all but its last key) the field shows it from the
    // question's column, over the question's width; its last key finishes it.
    struct Typing {
        std::string typed;
        std::string shown;  // the field's cells while it waits
        std::string finishing;
        std::string answer;
    };
    struct Case {
        void (Shell::*ask)(const Question&);
        int16_t row;
        Question question;
        Typing typing;
        int beeps;
    };
    const std::string cursor(1, char(console::fieldCursorCode));
    const Case cases[] = {
        {&Shell::askOnBottomLine,
         25,
         {"HOW MUCH ?", SignedDecimal, 74, 5},
         {"x-1.5", "-1.5" + cursor, "<Enter>", "-1.5 "},
         1},
        {&Shell::askOnPromptLine, 23, {"HOW MANY ?", WholeNumber, 77, 2}, {"4", "4" + cursor, "2", "42"}, 0},
        {&Shell::askHighlighted,
         23,
         {"WHERE ?", SignedDecimal, 71, 8},
         {"1.25", "1.25" + cursor + "   ", "<Enter>", "1.25    "},
         0},
        {&Shell::askOnBottomLine, 25, {"ONE KEY BY DEFAULT ?", NoOrYes}, {"1", cursor, "y", "Y"}, 1},
    };
    for (const auto& c : cases) {
        const std::string& what = c.question.promptText;
        // The prompt line's questions start in column 4, the bottom line's in column 1.
        const std::string question = std::string(c.row == 23 ? 3 : 0, ' ') + what;
        const auto fieldStart = std::size_t(c.question.fieldColumn - 1);
        start(c.typing.typed);
        EXPECT_FALSE(run([&] { (shell().*c.ask)(c.question); })) << what;
        EXPECT_EQ(rowText(c.row).substr(0, fieldStart + c.typing.shown.size()),
                  testing_support::padded(question).substr(0, fieldStart) + c.typing.shown)
            << what;
        start(c.typing.typed + c.typing.finishing);
        ASSERT_TRUE(run([&] { (shell().*c.ask)(c.question); })) << what;
        EXPECT_EQ(shell().answerText, c.typing.answer) << what;
        EXPECT_EQ(shell().promptText, what);
        EXPECT_EQ(beeps(), c.beeps) << what;
    }
}

TEST_F(PromptTest, ConfirmationReplacesTheContinueQuestion) {
    start("M");
    EXPECT_FALSE(run([&] { shell().askContinueOrMenu(); }));
    EXPECT_EQ(rowText(23).substr(2, 30), " ARE YOU SURE? PRESS Y OR N   ");
    EXPECT_EQ(screen().codeAt(23, 78), console::fieldCursorCode);
}

TEST_F(PromptTest, BottomLineIsBlankAgainAfterTheAnswer) {
    start("<Space>");
    console->printAt(25, 79, "XY");
    ASSERT_TRUE(run([&] { shell().askContinueOrMenuBottom(); }));
    EXPECT_EQ(rowText(25), std::string(78, ' ') + "XY") << "columns 79 and 80 are never written";
}

TEST_F(PromptTest, CreditLineAfterPromptLineQuestionsOnlyInTheNewtonUnit) {
    for (auto credit : {CreditAfterPrompt::Shown, CreditAfterPrompt::NotShown}) {
        start("1", defaultPackageState("C"), UnitProfile{"TITLE", credit});
        console->printAt(24, 1, std::string(80, '*'));
        ASSERT_TRUE(run([&] { shell().askEndOfUnit(); }));
        EXPECT_EQ(shell().answerText, "1");
        const std::string expected = credit == CreditAfterPrompt::Shown
                                         ? "****" + std::string(creditPromptForm) +
                                               std::string(76 - std::string(creditPromptForm).size(), '*')
                                         : std::string(80, '*');
        EXPECT_EQ(rowText(24), expected);
    }
}

TEST_F(PromptTest, HighlightedQuestionIsInTheHighlightColoursOnALineBlankedInTheOldOnes) {
    start("3");
    console->setColours(1, 7);
    ASSERT_TRUE(run([&] { shell().askSelectTopic(OneToFour); }));
    EXPECT_EQ(shell().answerText, "3");
    EXPECT_EQ(rowText(23).substr(3, 63), "SELECT THE TOPIC BY PRESSING THE NUMBER IN FRONT OF YOUR CHOICE");
    EXPECT_EQ(screen().cellAt(23, 4), (console::Cell{'S', 4, 7}));
    EXPECT_EQ(screen().cellAt(23, 3), (console::Cell{' ', 1, 7}));
    EXPECT_EQ(screen().cellAt(23, 78), (console::Cell{'3', 1, 7}));
    EXPECT_EQ(screen().foreground(), 1);
}

TEST_F(PromptTest, OneKeyQuestionsTakeOnlyTheirAnswers) {
    struct Case {
        void (Shell::*routine)();
        const char* keys;
        const char* answer;
        int16_t row;
        const char* question;
        int beeps;
    };
    const Case cases[] = {
        {&Shell::askEndOfUnit, "2<Space>m", "M", 23,
         "END OF THIS UNIT.PRESS 1 TO SEE IT AGAIN.PRESS M TO GO BACK TO THE MENU.", 2},
        {&Shell::askTryAnotherPolynomial, "y<Enter>1", "1", 25,
         "PRESS 1 TO TRY ANOTHER POLYNOMIAL. PRESS M TO GO BACK TO THE MENU.", 2},
    };
    for (const auto& c : cases) {
        start(c.keys);
        ASSERT_TRUE(run([&] { (shell().*c.routine)(); })) << c.question;
        EXPECT_EQ(shell().answerText, c.answer);
        EXPECT_EQ(beeps(), c.beeps) << c.question;
        if (c.row == 23) {
            EXPECT_EQ(rowText(23).substr(3, std::string(c.question).size()), c.question);
        }
    }
    start("");
    EXPECT_FALSE(run([&] { shell().askTryAnotherPolynomial(); }));
    EXPECT_EQ(rowText(25).substr(0, 66),
              "PRESS 1 TO TRY ANOTHER POLYNOMIAL. PRESS M TO GO BACK TO THE MENU.");
    EXPECT_EQ(screen().codeAt(25, 78), console::fieldCursorCode);
}

TEST_F(PromptTest, TakePromptKeyPrintsNoQuestion) {
    start("4");
    console->printAt(23, 4, "LEFT BY THE PACKAGE MENU");
    ASSERT_TRUE(run([&] { shell().takePromptKey({"SELECT", OneToFour}); }));
    EXPECT_EQ(shell().answerText, "4");
    EXPECT_EQ(rowText(23).substr(3, 24), "LEFT BY THE PACKAGE MENU");
    EXPECT_EQ(screen().codeAt(23, 78), '4');
}

}  // namespace
}  // namespace shell
