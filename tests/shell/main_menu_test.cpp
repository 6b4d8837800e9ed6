#include "core/cp437.h"
#include "shell/package_screen.h"
#include "support/unit_fixture.h"
#include "support/unit_texts.h"

namespace shell {
namespace {

// The unit's two items of work, which return to the menu at once.
struct ReturningWork : UnitWork {
    void showLesson() override {}
    void doHomework() override {}
};

// Items of work that end on the graphics screen, as the lesson and the homework do.
struct GraphicsWork : UnitWork {
    console::Console* console = nullptr;
    void showLesson() override { console->setGraphicsScreen(); }
    void doHomework() override { console->setGraphicsScreen(); }
};

class MainMenuTest : public testing_support::UnitFixture<Shell> {
protected:
    ReturningWork work;

    void expectMenuBody() {
        EXPECT_EQ(rowText(2).substr(15, 48), "       N E W T O N ' S       M E T H O D        ");
        EXPECT_EQ(rowText(6).substr(25, 15), "1   EXPLANATION");
        EXPECT_EQ(rowText(8).substr(25, 12), "2   HOMEWORK");
        EXPECT_EQ(rowText(10).substr(25, 13), "3   MAIN MENU");
        EXPECT_EQ(rowText(12).substr(25, 8), "4   QUIT");
    }
};

const std::string& selectPrompt = testing_support::selectTopicQuestion;

TEST_F(MainMenuTest, StartedByThePackageMenuKeepsItsPromptAndTakesOneKey) {
    start("", stateForUnit(defaultPackageState("C"), '1'));
    shell().drawInheritedScreen('1');
    EXPECT_FALSE(run([&] { shell().startUp(work); }));
    expectMenuBody();
    EXPECT_EQ(rowText(23).substr(3, selectPrompt.size()), selectPrompt);
    EXPECT_EQ(screen().codeAt(23, 78), console::fieldCursorCode);
    EXPECT_TRUE(shell().packageState.selectPromptShown.empty());
    EXPECT_EQ(rowText(4).substr(1, 78), std::string(78, ' ')) << "start-up blanked the package menu's body";
}

TEST_F(MainMenuTest, ColoursOfTitleNumbersAndNames) {
    start("", stateForUnit(defaultPackageState("C"), '1'));
    shell().drawInheritedScreen('1');
    EXPECT_FALSE(run([&] { shell().startUp(work); }));
    EXPECT_EQ(screen().cellAt(2, 20).foreground, 4);
    EXPECT_EQ(screen().cellAt(6, 26), (console::Cell{'1', 4, 7}));
    EXPECT_EQ(screen().cellAt(6, 30), (console::Cell{'E', 1, 7}));
    EXPECT_EQ(screen().cellAt(12, 26), (console::Cell{'4', 4, 7}));
    EXPECT_EQ(screen().cellAt(12, 30), (console::Cell{'Q', 1, 7}));
}

TEST_F(MainMenuTest, TheNormalColoursFollowTheLastItem) {
    // The package menu's prompt is kept, so no question sets the colours before the answer:
    // it, and what is printed after it, show the colours the items left.
    start("4", stateForUnit(defaultPackageState("C"), '1'));
    shell().drawInheritedScreen('1');
    EXPECT_FALSE(run([&] { shell().startUp(work); }));
    EXPECT_EQ(screen().cellAt(23, 78), (console::Cell{'4', 1, 7}));
    EXPECT_EQ(screen().cellAt(23, 79), (console::Cell{'E', 1, 7})) << "END OF EXECUTION";
    EXPECT_EQ(screen().cellAt(24, 1), (console::Cell{'D', 1, 7}));
}

TEST_F(MainMenuTest, MonochromeScreenAfterAnItemIsInTheNormalColours) {
    // Leaving the graphics screen blanks the text screen in the colours then in force, and
    // on a monochrome display the frame takes them too: white on black.
    for (const char* item : {"1", "2"}) {
        start(item, stateForUnit(defaultPackageState("M"), '1'));
        shell().drawInheritedScreen('1');
        GraphicsWork graphicsWork;
        graphicsWork.console = console;
        EXPECT_FALSE(run([&] { shell().startUp(graphicsWork); })) << item;
        EXPECT_EQ(screen().cellAt(1, 1), (console::Cell{201, 7, 0})) << item;
        EXPECT_EQ(screen().cellAt(15, 40), (console::Cell{' ', 7, 0})) << item;
        EXPECT_EQ(screen().cellAt(25, 1), (console::Cell{' ', 7, 0})) << item;
        EXPECT_EQ(screen().cellAt(6, 30), (console::Cell{'E', 7, 0})) << item;
    }
}

TEST_F(MainMenuTest, WithoutTheMarkerTheSelectPromptIsPrintedAtOnce) {
    start("");
    shell().drawFrame();
    EXPECT_FALSE(run([&] { shell().startUp(work); }));
    EXPECT_EQ(rowText(23).substr(3, selectPrompt.size()), selectPrompt);
}

TEST_F(MainMenuTest, RefusesEverythingButOneToFour) {
    start("05aM<F1><Enter><Space>", stateForUnit(defaultPackageState("C"), '1'));
    shell().drawInheritedScreen('1');
    EXPECT_FALSE(run([&] { shell().startUp(work); }));
    EXPECT_EQ(beeps(), 7);
}

TEST_F(MainMenuTest, ItemsOneAndTwoComeBackToARedrawnFrameAndTheSelectPrompt) {
    for (const char* item : {"1", "2"}) {
        start(item, stateForUnit(defaultPackageState("C"), '1'));
        shell().drawInheritedScreen('1');
        EXPECT_FALSE(run([&] { shell().startUp(work); }));
        expectMenuBody();
        EXPECT_EQ(rowText(23).substr(3, selectPrompt.size()), selectPrompt) << item;
        EXPECT_EQ(rowText(24).substr(4, std::string(creditTitleForm).size()), std::string(creditTitleForm));
        EXPECT_TRUE(shell().answerText.empty()) << "the menu empties the answer when an item returns";
    }
}

TEST_F(MainMenuTest, QuitPrintsEndOfExecutionAtTheCursorAndEnds) {
    start("4", stateForUnit(defaultPackageState("C"), '1'));
    shell().drawInheritedScreen('1');
    try {
        shell().startUp(work);
        FAIL() << "start-up returned";
    } catch (const console::ProgramEnd& end) {
        EXPECT_EQ(end.status, 0);
        EXPECT_EQ(end.reason, console::EndReason::Ended);
    }
    // Printed from row 23, column 79: it runs on into row 24, whose line end leaves the cursor on row 25.
    EXPECT_EQ(rowText(23).substr(78, 2), "EN");
    EXPECT_EQ(rowText(24).substr(0, 14), "D OF EXECUTION");
    EXPECT_EQ(screen().cursorRow(), 25);
}

}  // namespace
}  // namespace shell
