// Whole-program runs of recording and the transcript: a recording replayed gives the same
// session, and a transcript tells a lesson or a homework in the order a person reads it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/key_script.h"
#include "program_runner.h"

namespace programs {
namespace {

std::string filePath(const std::string& name) {
    return ::testing::TempDir() + name + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::size_t keyLinesOf(const std::string& trace) {
    std::size_t count = 0;
    for (const auto& line : linesOf(trace)) count += line.compare(0, 4, "key ") == 0;
    return count;
}

// X^2 - 4, kept; the guess 3; four steps to the root; the other-zeros question; the closing
// question back to the menu, and QUIT.
const std::string newtonHomework =
    "2"
    "2<Enter>1<Enter>0<Enter>-4<Enter><Space><Space>"
    "Y3<Enter>"
    "<Space><Space><Space><Space><Space>"
    "EM4";
// X^2 - 2, kept; the subinterval 1 to 2, kept; two halving steps; back to the menu, and QUIT.
const std::string bisectionHomework =
    "2"
    "2<Enter>1<Enter>0<Enter>-2<Enter><Space><Space>"
    "Y1<Enter>2<Enter><Space><Space>"
    "EM4";

TEST(RecordSession, ARecordingReplayedGivesTheSameScreenPictureAndTrace) {
    struct Case {
        const char* program;
        std::string keys;
    };
    const Case cases[] = {
        {"newton-unit", newtonHomework},
        {"bisection-unit", bisectionHomework},
        // Refused keys, an edited field, and keys left over when the program ends.
        {"newton-unit", "x2 9<Backspace><Esc>3<Enter>10<Enter><F1><Backspace>4<Enter>"},
        {"bisection-unit", "1<Space><Space>"},
        // Through the package menu and both units: one recording for the whole chain.
        {"tarvelin", "1 3 2 4"},
    };
    for (const Case& c : cases) {
        const std::string recording = filePath("recording");
        const ProgramRun original = runProgram(c.program, c.keys, "--record='" + recording + "'");
        ASSERT_EQ(original.status, 0) << c.keys << "\n" << original.errors;
        const std::string originalPicture = readFile(original.pngPath);
        const std::string recorded = readFile(recording);
        EXPECT_EQ(console::parseKeyScript(recorded).size(), keyLinesOf(original.trace)) << recorded;

        const ProgramRun replayed = runProgram(c.program, recorded);
        ASSERT_EQ(replayed.status, 0) << recorded << "\n" << replayed.errors;
        EXPECT_EQ(replayed.text, original.text) << c.keys;
        EXPECT_EQ(readFile(replayed.pngPath), originalPicture) << c.keys;
        EXPECT_EQ(replayed.trace, original.trace) << c.keys;
    }
}

TEST(RecordSession, OnlyTheKeysTheProgramTookAreRecorded) {
    const std::string recording = filePath("recording");
    // QUIT ends the unit; the keys after it are never read.
    const ProgramRun run = runProgram("newton-unit", "4123", "--record='" + recording + "'");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(readFile(recording), "4");
}

TEST(RecordSession, AFileThatCannotBeWrittenEndsTheStartWithStatus1) {
    for (const std::string option : {"--record", "--transcript"}) {
        const ProgramRun run = runProgram("newton-unit", "4", option + "='" + filePath("none") + "/x/y'");
        EXPECT_EQ(run.status, 1) << option;
        EXPECT_NE(run.errors.find("/x/y: No such file or directory"), std::string::npos)
            << option << ": " << run.errors;
        EXPECT_EQ(run.trace, "") << option << ": nothing ran";
    }
}

std::string menuLines(const std::string& title) {
    return title +
           "\n"
           "1   EXPLANATION\n"
           "2   HOMEWORK\n"
           "3   MAIN MENU\n"
           "4   QUIT\n"
           "SELECT THE TOPIC BY PRESSING THE NUMBER IN FRONT OF YOUR CHOICE\n"
           "TARVELIN TEACHING PACKAGE: ROOTS OF POLYNOMIALS\n";
}

std::string introductionLines(const std::string& method) {
    return "IN THIS UNIT YOU ARE GOING TO APPLY THE " + method +
           " METHOD TO FIND  ALL THE REAL\n"
           "ROOTS. YOUR POLYNOMIAL HAS TO HAVE REAL COEFFICIENTS AND CAN BE ENTERED ON ONE\n"
           "LINE ONLY BY ANSWERING THE QUESTIONS BELOW. KEEP IN MIND THAT  X^n  MEANS X TO\n"
           "THE POWER n.\n";
}

// A number field's question is read once, then each key, then the finished answer after
// its question.
std::string answered(const std::string& question, const std::string& keys) {
    std::string lines = question + "\n";
    for (char key : keys) lines += "> " + std::string(1, key) + "\n";
    return lines + "> Enter\n" + question + " " + keys + "\n";
}

// The degree 2, the leading coefficient 1, no X term and a constant term, kept.
std::string quadraticLines(const std::string& constant) {
    return "P(X)=\n" + answered("WHAT IS THE DEGREE OF YOUR POLYNOMIAL ?", "2") +
           answered("WHAT IS THE COEFFICIENT OF X^2 ?", "1") + "P(X)= X^2\n" +
           answered("WHAT IS THE COEFFICIENT OF X^1 ?", "0") +
           answered("WHAT IS THE CONSTANT TERM ?", constant) + "P(X)= X^2 - " + constant.substr(1) +
           "\n"
           "THIS IS IT . PRESS 1 TO CHANGE IT . PRESS SPACE BAR TO KEEP IT .\n"
           "> Space\n"
           "PRESS 'SPACE BAR' TO CONTINUE OR 'M' TO GO BACK TO THE MENU\n"
           "> Space\n";
}

const std::string quitLines =
    "> 4\n"
    // END OF EXECUTION goes on where the menu's answer left the cursor.
    "SELECT THE TOPIC BY PRESSING THE NUMBER IN FRONT OF YOUR CHOICE           4EN\n"
    "D OF EXECUTIONEACHING PACKAGE: ROOTS OF POLYNOMIALS\n";

ProgramRun runWithTranscript(const std::string& program, const std::string& keys,
                             const std::string& transcript) {
    return runProgram(program, keys, "--transcript='" + transcript + "'");
}

TEST(TranscriptOfAHomework, NewtonTellsTheQuestionsAndTheStepsInOrder) {
    const std::string transcript = filePath("transcript");
    const ProgramRun run = runWithTranscript("newton-unit", newtonHomework, transcript);
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string title = "N E W T O N ' S       M E T H O D";
    // The graph over the guesses 2 to 3 is widened to 1.9 to 3.11; the label of its upper end
    // covers the last digit of the label before it.
    const std::string expected = menuLines(title) + "> 2\n" + introductionLines("NEWTON'S ") +
                                 quadraticLines("-4") +
                                 "CAN YOU GIVE A VALUE OF X CLOSE ENOUGH TO A ROOT OF P(X), Y OR N ?\n"
                                 "> Y\n" +
                                 answered("WHAT IS YOUR GUESS OF A ROOT OF P(X) ?", "3") +
                                 "X AXIS: 1.9 2.021 2.142 2.263 2.384 2.505 2.626 2.747 2.868 2.98 3.11\n"
                                 "P(X) AXIS: 4.849679 3.63726 2.42484 1.21242\n"
                                 "STEP 1  APPROXIMATE ROOT IS  2.166667\n"
                                 "PRESS SP.BAR FOR ONE MORE STEP,1 TO LOOK FOR OTHER ZEROS,E FOR ELSE\n"
                                 "> Space\n"
                                 "STEP 2  APPROXIMATE ROOT IS  2.00641\n"
                                 "> Space\n"
                                 "STEP 3  APPROXIMATE ROOT IS  2.00001\n"
                                 "> Space\n"
                                 "STEP 4  APPROXIMATE ROOT IS  2\n"
                                 "> Space\n"
                                 "YOU HAVE REACHED A ROOT AT   2\n"
                                 "PRESS SPACE BAR TO CONTINUE.\n"
                                 "> Space\n"
                                 "PRESS SP.BAR TO LOOK FOR OTHER ZEROS, E FOR ELSE\n"
                                 "> E\n"
                                 "PRESS 1 TO TRY ANOTHER POLYNOMIAL. PRESS M TO GO BACK TO THE MENU.\n"
                                 "> M\n" +
                                 menuLines(title) + quitLines;
    EXPECT_EQ(readFile(transcript), expected);
}

TEST(TranscriptOfAHomework, BisectionTellsTheQuestionsAndTheStepsInOrder) {
    const std::string transcript = filePath("transcript");
    const ProgramRun run = runWithTranscript("bisection-unit", bisectionHomework, transcript);
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string title = "B I S E C T I O N     M E T H O D";
    const std::string expected =
        menuLines(title) + "> 2\n" + introductionLines("BISECTION") + quadraticLines("-2") +
        "CAN YOU GIVE 2 VALUES OF X AT WHICH P(X) HAS OPPOSITE SIGNS, Y OR N ?\n"
        "> Y\n" +
        answered("WHAT IS THE LOWER BOUND OF YOUR SUBINTERVAL ?", "1") +
        answered("WHAT IS THE UPPER BOUND OF YOUR SUBINTERVAL ?", "2") +
        "INTERVAL IS [1, 2] PRESS SPACE BAR TO KEEP IT,1 TO CHANGE IT\n"
        "> Space\n"
        // The graph over 1 to 2, where P runs from -1 to 2.
        "X AXIS: 1 1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9 2\n"
        "P(X) AXIS: 1.8 1.2 .6 -.6\n"
        "STEP 1   A ZERO IS IN THE INTERVAL [ 1 , 1.5 ]\n"
        "PRESS SP.BAR FOR ONE MORE STEP,1 TO LOOK FOR 0THER ZEROS,E TO END THIS UNIT\n"
        "> Space\n"
        // The same question stands on for the next step, so only the report is new.
        "STEP 2   A ZERO IS IN THE INTERVAL [ 1.25 , 1.5 ]\n"
        "> E\n"
        "PRESS 1 TO TRY ANOTHER POLYNOMIAL. PRESS M TO GO BACK TO THE MENU.\n"
        "> M\n" +
        menuLines(title) + quitLines;
    EXPECT_EQ(readFile(transcript), expected);
}

TEST(TranscriptOfALesson, TheFirstPieceOfEachLessonIsReadBeforeTheSpaceBar) {
    struct Case {
        const char* program;
        std::string title;
        std::string piece;
    };
    const Case cases[] = {
        {"bisection-unit", "B I S E C T I O N     M E T H O D",
         // The signs between X1, X and X2 are drawn, not printed; each image stands for its
         // character and is read in the cell nearest it.
         "THIS  METHOD  FINDS THE REAL ROOTS OF A\n"
         "CONTINUOUS FUNCTION F(X)  ASSUMING THAT\n"
         "AN INTERVAL X1 ≤ X ≤ X2  HAS BEEN FOUND\n"
         "SUCH THAT  F(X1)F(X2) < 0 .\n"},
        {"newton-unit", "N E W T O N ' S       M E T H O D",
         "F(X)               THIS METHOD  COMPUTES THE REAL ROOTS OF\n"
         "A FUNCTION USING SUCCESSIVE APPROXIMAT-\n"
         "IONS.LET X0 BE ONE ROOT OF F(X)=0.\n"
         "X0\n"},
    };
    for (const Case& c : cases) {
        const std::string transcript = filePath("transcript");
        const ProgramRun run = runWithTranscript(c.program, "1<Space>", transcript);
        ASSERT_EQ(run.status, 0) << run.errors;
        const std::string lesson = menuLines(c.title) + "> 1\n" +
                                   // The lesson's own screen: its title is read again.
                                   c.title + "\n" + c.piece +
                                   "PRESS 'SPACE BAR' TO CONTINUE OR 'M' TO GO BACK TO THE MENU\n"
                                   "> Space\n";
        EXPECT_EQ(readFile(transcript).substr(0, lesson.size()), lesson) << c.program;
    }
}

TEST(TranscriptOfAChain, ThePackageMenuAndTheUnitsWriteOneTranscript) {
    const std::string transcript = filePath("transcript");
    const ProgramRun run = runWithTranscript("tarvelin", "14", transcript);
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto lines = linesOf(readFile(transcript));
    ASSERT_GE(lines.size(), 4u) << readFile(transcript);
    EXPECT_EQ(lines[0], "R O O T S    O F    P O L Y N O M I A L S");
    std::vector<std::string> keys;
    for (const auto& line : lines)
        if (line.compare(0, 2, "> ") == 0) keys.push_back(line);
    EXPECT_EQ(keys, (std::vector<std::string>{"> 1", "> 4"}));
    // The unit keeps the frame and the prompt box the menu drew: they are not read twice.
    std::size_t credits = 0;
    for (const auto& line : lines) credits += line == "TARVELIN TEACHING PACKAGE: ROOTS OF POLYNOMIALS";
    EXPECT_EQ(credits, 1u) << readFile(transcript);
    // The answer shown as the menu hands over, then the unit's own menu.
    EXPECT_NE(readFile(transcript)
                  .find("> 1\nSELECT THE TOPIC BY PRESSING THE NUMBER IN FRONT OF YOUR CHOICE" +
                        std::string(11, ' ') + "1\nN E W T O N ' S       M E T H O D\n"),
              std::string::npos)
        << readFile(transcript);
}

TEST(TranscriptOnStandardOutput, ADashWritesItThereThroughAChain) {
    const std::string output = filePath("output");
    const ProgramRun run = runProgram("tarvelin", "14", "--transcript=- >'" + output + "'");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string transcript = filePath("transcript");
    ASSERT_EQ(runWithTranscript("tarvelin", "14", transcript).status, 0);
    EXPECT_EQ(readFile(output), readFile(transcript));
}

TEST(TranscriptOnStandardOutput, TheTerminalFrontEndRefusesADashWithAClearMessage) {
    for (const std::string option : {"--transcript=-", "--keys=-"}) {
        const std::string errors = filePath("errors");
        const std::string command = "'" + programFolder() + "/newton-unit' --console=terminal " + option +
                                    " 2>'" + errors + "' </dev/null >/dev/null";
        const int status = std::system(command.c_str());
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2) << option;
        EXPECT_NE(readFile(errors).find(option + " cannot share"), std::string::npos) << readFile(errors);
    }
}

}  // namespace
}  // namespace programs
