// A whole homework as the transcript reads it, compared with the text a person reading the
// screen aloud would say: the polynomial as it is written, each typed answer once, and each
// graph as one line for each of its axes.
#include <gtest/gtest.h>

#include <string>

#include "program_runner.h"

namespace programs {
namespace {

std::string transcriptOf(const std::string& program, const std::string& keys) {
    const std::string path = ::testing::TempDir() + "transcript_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const ProgramRun run = runProgram(program, keys, "--transcript='" + path + "'");
    EXPECT_EQ(run.status, 0) << run.errors;
    return readFile(path);
}

// 3X^4 - X^2 + 2X + 5, graphed over -3 to 3, then the guess 1 and three Newton steps.
// The polynomial has no real zero: the guesses wander between -2.979167 and 3.256449 in
// their thirty steps, and the graph of the steps spans that, widened to -3.602728 to 3.942367.
TEST(TranscriptOfTheHomework, NewtonFromThePolynomialThroughTheGraphToThreeSteps) {
    const std::string keys =
        "2"
        "4<Enter>3<Enter>0<Enter>-1<Enter>2<Enter>5<Enter><Space>"
        "<Space>"
        "N-3<Enter>3<Enter><Space>"
        "Y1<Enter><Space><Space>"
        "EM4";
    // On the graph of the steps the labels left of the vertical axis have nine characters
    // eight columns apart, so each covers the minus sign of the one to its right; to the
    // right each one's leading blank covers the last digit of the one before. The screen
    // shows them so, and they are read so.
    const std::string expected = R"(N E W T O N ' S       M E T H O D
1   EXPLANATION
2   HOMEWORK
3   MAIN MENU
4   QUIT
SELECT THE TOPIC BY PRESSING THE NUMBER IN FRONT OF YOUR CHOICE
TARVELIN TEACHING PACKAGE: ROOTS OF POLYNOMIALS
> 2
IN THIS UNIT YOU ARE GOING TO APPLY THE NEWTON'S  METHOD TO FIND  ALL THE REAL
ROOTS. YOUR POLYNOMIAL HAS TO HAVE REAL COEFFICIENTS AND CAN BE ENTERED ON ONE
LINE ONLY BY ANSWERING THE QUESTIONS BELOW. KEEP IN MIND THAT  X^n  MEANS X TO
THE POWER n.
P(X)=
WHAT IS THE DEGREE OF YOUR POLYNOMIAL ?
> 4
> Enter
WHAT IS THE DEGREE OF YOUR POLYNOMIAL ? 4
WHAT IS THE COEFFICIENT OF X^4 ?
> 3
> Enter
WHAT IS THE COEFFICIENT OF X^4 ? 3
P(X)= 3 X^4
WHAT IS THE COEFFICIENT OF X^3 ?
> 0
> Enter
WHAT IS THE COEFFICIENT OF X^3 ? 0
WHAT IS THE COEFFICIENT OF X^2 ?
> -
> 1
> Enter
WHAT IS THE COEFFICIENT OF X^2 ? -1
P(X)= 3 X^4 - X^2
WHAT IS THE COEFFICIENT OF X^1 ?
> 2
> Enter
WHAT IS THE COEFFICIENT OF X^1 ? 2
P(X)= 3 X^4 - X^2 + 2 X
WHAT IS THE CONSTANT TERM ?
> 5
> Enter
WHAT IS THE CONSTANT TERM ? 5
P(X)= 3 X^4 - X^2 + 2 X + 5
THIS IS IT . PRESS 1 TO CHANGE IT . PRESS SPACE BAR TO KEEP IT .
> Space
PRESS 'SPACE BAR' TO CONTINUE OR 'M' TO GO BACK TO THE MENU
> Space
CAN YOU GIVE A VALUE OF X CLOSE ENOUGH TO A ROOT OF P(X), Y OR N ?
> N
I WILL GRAPH YOUR POLYNOMIAL IF YOU GIVE ME AN INTERVAL LARGE ENOUGH TO INCLUDE
ALL THE ZEROS.THIS WILL HELP YOU FIND A GUESS OF A ROOT OF P(X).
WHAT IS THE LOWER BOUND OF YOUR INTERVAL ?
> -
> 3
> Enter
WHAT IS THE LOWER BOUND OF YOUR INTERVAL ? -3
WHAT IS THE UPPER BOUND OF YOUR INTERVAL ?
> 3
> Enter
WHAT IS THE UPPER BOUND OF YOUR INTERVAL ? 3
INTERVAL IS [-3, 3] PRESS SPACE BAR TO KEEP IT,1 TO CHANGE IT
> Space
X AXIS: -2.4 -1.8 -1.2 -.6 .6 1.2 1.8 2.4 3
P(X) AXIS: 245 196 147 98 49
CAN YOU GIVE A VALUE OF X CLOSE ENOUGH TO A ROOT OF P(X), Y OR N ?
> Y
WHAT IS YOUR GUESS OF A ROOT OF P(X) ?
> 1
> Enter
WHAT IS YOUR GUESS OF A ROOT OF P(X) ? 1
X AXIS: -3.0180382.2635291.509019.7545096 .754509 1.50901 2.26352 3.018038
P(X) AXIS: 722.0278 577.6223 433.2167 288.8111 144.4056
STEP 1  APPROXIMATE ROOT IS  .25
PRESS SP.BAR FOR ONE MORE STEP,1 TO LOOK FOR OTHER ZEROS,E FOR ELSE
> Space
STEP 2  APPROXIMATE ROOT IS -2.979167
> Space
STEP 3  APPROXIMATE ROOT IS -2.247004
> E
PRESS 1 TO TRY ANOTHER POLYNOMIAL. PRESS M TO GO BACK TO THE MENU.
> M
N E W T O N ' S       M E T H O D
1   EXPLANATION
2   HOMEWORK
3   MAIN MENU
4   QUIT
SELECT THE TOPIC BY PRESSING THE NUMBER IN FRONT OF YOUR CHOICE
TARVELIN TEACHING PACKAGE: ROOTS OF POLYNOMIALS
> 4
SELECT THE TOPIC BY PRESSING THE NUMBER IN FRONT OF YOUR CHOICE           4EN
D OF EXECUTIONEACHING PACKAGE: ROOTS OF POLYNOMIALS
)";
    EXPECT_EQ(transcriptOf("newton-unit", keys), expected);
}

// X^3 - 2X - 5 on the subinterval 2 to 3, where P runs from -1 up to 16, and three halvings.
TEST(TranscriptOfTheHomework, BisectionFromThePolynomialThroughTheGraphToThreeSteps) {
    const std::string keys =
        "2"
        "3<Enter>1<Enter>0<Enter>-2<Enter>-5<Enter><Space>"
        "<Space>"
        "Y2<Enter>3<Enter><Space>"
        "<Space><Space>"
        "EM4";
    const std::string expected = R"(B I S E C T I O N     M E T H O D
1   EXPLANATION
2   HOMEWORK
3   MAIN MENU
4   QUIT
SELECT THE TOPIC BY PRESSING THE NUMBER IN FRONT OF YOUR CHOICE
TARVELIN TEACHING PACKAGE: ROOTS OF POLYNOMIALS
> 2
IN THIS UNIT YOU ARE GOING TO APPLY THE BISECTION METHOD TO FIND  ALL THE REAL
ROOTS. YOUR POLYNOMIAL HAS TO HAVE REAL COEFFICIENTS AND CAN BE ENTERED ON ONE
LINE ONLY BY ANSWERING THE QUESTIONS BELOW. KEEP IN MIND THAT  X^n  MEANS X TO
THE POWER n.
P(X)=
WHAT IS THE DEGREE OF YOUR POLYNOMIAL ?
> 3
> Enter
WHAT IS THE DEGREE OF YOUR POLYNOMIAL ? 3
WHAT IS THE COEFFICIENT OF X^3 ?
> 1
> Enter
WHAT IS THE COEFFICIENT OF X^3 ? 1
P(X)= X^3
WHAT IS THE COEFFICIENT OF X^2 ?
> 0
> Enter
WHAT IS THE COEFFICIENT OF X^2 ? 0
WHAT IS THE COEFFICIENT OF X^1 ?
> -
> 2
> Enter
WHAT IS THE COEFFICIENT OF X^1 ? -2
P(X)= X^3 - 2 X
WHAT IS THE CONSTANT TERM ?
> -
> 5
> Enter
WHAT IS THE CONSTANT TERM ? -5
P(X)= X^3 - 2 X - 5
THIS IS IT . PRESS 1 TO CHANGE IT . PRESS SPACE BAR TO KEEP IT .
> Space
PRESS 'SPACE BAR' TO CONTINUE OR 'M' TO GO BACK TO THE MENU
> Space
CAN YOU GIVE 2 VALUES OF X AT WHICH P(X) HAS OPPOSITE SIGNS, Y OR N ?
> Y
WHAT IS THE LOWER BOUND OF YOUR SUBINTERVAL ?
> 2
> Enter
WHAT IS THE LOWER BOUND OF YOUR SUBINTERVAL ? 2
WHAT IS THE UPPER BOUND OF YOUR SUBINTERVAL ?
> 3
> Enter
WHAT IS THE UPPER BOUND OF YOUR SUBINTERVAL ? 3
INTERVAL IS [2, 3] PRESS SPACE BAR TO KEEP IT,1 TO CHANGE IT
> Space
X AXIS: 2 2.1 2.2 2.3 2.4 2.5 2.6 2.7 2.8 2.9 3
P(X) AXIS: 13.6 10.2 6.8 3.4
STEP 1   A ZERO IS IN THE INTERVAL [ 2 , 2.5 ]
PRESS SP.BAR FOR ONE MORE STEP,1 TO LOOK FOR 0THER ZEROS,E TO END THIS UNIT
> Space
STEP 2   A ZERO IS IN THE INTERVAL [ 2 , 2.25 ]
> Space
STEP 3   A ZERO IS IN THE INTERVAL [ 2 , 2.125 ]
> E
PRESS 1 TO TRY ANOTHER POLYNOMIAL. PRESS M TO GO BACK TO THE MENU.
> M
B I S E C T I O N     M E T H O D
1   EXPLANATION
2   HOMEWORK
3   MAIN MENU
4   QUIT
SELECT THE TOPIC BY PRESSING THE NUMBER IN FRONT OF YOUR CHOICE
TARVELIN TEACHING PACKAGE: ROOTS OF POLYNOMIALS
> 4
SELECT THE TOPIC BY PRESSING THE NUMBER IN FRONT OF YOUR CHOICE           4EN
D OF EXECUTIONEACHING PACKAGE: ROOTS OF POLYNOMIALS
)";
    EXPECT_EQ(transcriptOf("bisection-unit", keys), expected);
}

// Number fields typed as a person may type them: each key is said, and the answer once, with
// its question, when the field is finished; a field's row is not read again on the way.
TEST(TranscriptOfAField, TheAnswerIsReadOnceWhenTheFieldIsFinished) {
    const std::string degree = "WHAT IS THE DEGREE OF YOUR POLYNOMIAL ?\n";
    struct Case {
        const char* what;
        std::string keys;  // after HOMEWORK, until they run out
        std::string read;  // after the polynomial line's start
    };
    const Case cases[] = {
        {"two digits fill the field, which ends by itself; 00 is asked again", "002<Enter>",
         degree + "> 0\n> 0\nWHAT IS THE DEGREE OF YOUR POLYNOMIAL ? 00\n" + degree +
             "> 2\n> Enter\nWHAT IS THE DEGREE OF YOUR POLYNOMIAL ? 2\nWHAT IS THE COEFFICIENT OF X^2 ?\n"},
        {"Enter first is refused, as Backspace in an empty field is; a character taken back",
         "<Enter><Backspace>7<Backspace>3<Enter>",
         degree + "> Enter (refused)\n> Backspace (refused)\n> 7\n> Backspace\n> 3\n> Enter\n"
                  "WHAT IS THE DEGREE OF YOUR POLYNOMIAL ? 3\nWHAT IS THE COEFFICIENT OF X^3 ?\n"},
        {"Esc throws away what was typed; a refused letter or function key adds nothing",
         "9<Esc>x<F1>1<Enter>",
         degree + "> 9\n> Esc\n> x (refused)\n> F1 (refused)\n> 1\n> Enter\n"
                  "WHAT IS THE DEGREE OF YOUR POLYNOMIAL ? 1\nWHAT IS THE COEFFICIENT OF X^1 ?\n"},
        {"Enter later in an empty field is no refusal: it is passed over without a beep",
         "7<Backspace><Enter>2", degree + "> 7\n> Backspace\n> Enter\n> 2\n"},
        {"five characters fill a coefficient's field", "2<Enter>-1.50",
         degree +
             "> 2\n> Enter\nWHAT IS THE DEGREE OF YOUR POLYNOMIAL ? 2\nWHAT IS THE COEFFICIENT OF X^2 ?\n"
             "> -\n> 1\n> .\n> 5\n> 0\nWHAT IS THE COEFFICIENT OF X^2 ? -1.50\nP(X)= - 1.5 X^2\n"
             "WHAT IS THE COEFFICIENT OF X^1 ?\n"},
        {"a refused answer, a one-key message, and the same question again", "2<Enter>5-<Enter><Space>",
         degree +
             "> 2\n> Enter\nWHAT IS THE DEGREE OF YOUR POLYNOMIAL ? 2\nWHAT IS THE COEFFICIENT OF X^2 ?\n"
             "> 5\n> -\n> Enter\nWHAT IS THE COEFFICIENT OF X^2 ? 5-\n"
             "MISPLACEMENT OF THE SIGN.PRESS SPACE BAR FOR CORRECTION\n> Space\n"
             "WHAT IS THE COEFFICIENT OF X^2 ?\n"},
    };
    for (const Case& c : cases) {
        const std::string transcript = transcriptOf("newton-unit", "2" + c.keys);
        const std::string start = "P(X)=\n";
        const std::size_t at = transcript.find(start);
        ASSERT_NE(at, std::string::npos) << c.what << "\n" << transcript;
        EXPECT_EQ(transcript.substr(at + start.size()), c.read) << c.what;
    }
}

}  // namespace
}  // namespace programs
