// The units' texts as tests expect them on the screen, and the rows that show a question
// waiting for its answer.
#pragma once

#include <string>

#include "core/cp437.h"
#include "shell/shell.h"
#include "support/screen_rows.h"

namespace testing_support {

// A row that nothing is printed on.
inline const std::string blankRow(80, ' ');

// Row 25 (or 23) while a question waits for its first key: the question, then the field
// cursor alone in the field's first cell.
inline std::string awaiting(const std::string& question, int fieldColumn = 78) {
    std::string row = padded(question);
    row[std::size_t(fieldColumn - 1)] = char(console::fieldCursorCode);
    return row;
}

// The questions both units ask.
inline const std::string selectTopicQuestion =
    "SELECT THE TOPIC BY PRESSING THE NUMBER IN FRONT OF YOUR CHOICE";
inline const std::string continueOrMenuQuestion =
    "      PRESS 'SPACE BAR' TO CONTINUE OR 'M' TO GO BACK TO THE MENU     ";
inline const std::string endOfUnitQuestion =
    "END OF THIS UNIT.PRESS 1 TO SEE IT AGAIN.PRESS M TO GO BACK TO THE MENU.";
inline const std::string degreeQuestion = "WHAT IS THE DEGREE OF YOUR POLYNOMIAL ?";
inline const std::string anotherPolynomialQuestion =
    "PRESS 1 TO TRY ANOTHER POLYNOMIAL. PRESS M TO GO BACK TO THE MENU.";
inline const std::string graphOfferFirstRow =
    "I WILL GRAPH YOUR POLYNOMIAL IF YOU GIVE ME AN INTERVAL LARGE ENOUGH TO INCLUDE";
inline const std::string lowerBoundQuestion = "WHAT IS THE LOWER BOUND OF YOUR INTERVAL ?";
inline const std::string emptyIntervalNotice = "YOUR INTERVAL IS EMPTY!PRESS SPACE BAR TO REENTER.";
// What follows the interval on the interval line.
inline const std::string intervalKeepOrChange = " PRESS SPACE BAR TO KEEP IT,1 TO CHANGE IT";

// The texts of one unit's homework opening.
struct UnitTexts {
    const char* name;
    std::string introFirstRow;
    std::string startingPointQuestion;
    std::string graphOfferSecondRow;
    std::string overflowQuestion;
};

inline const UnitTexts newtonTexts{
    "newton",
    "IN THIS UNIT YOU ARE GOING TO APPLY THE NEWTON'S  METHOD TO FIND  ALL THE REAL",
    "CAN YOU GIVE A VALUE OF X CLOSE ENOUGH TO A ROOT OF P(X), Y OR N ?",
    "ALL THE ZEROS.THIS WILL HELP YOU FIND A GUESS OF A ROOT OF P(X).",
    "OVERFLOW.PRESS SPACE BAR FOR A NEW INTERVAL,OR 1 FOR ANOTHER POLYNOMIAL.",
};
inline const UnitTexts bisectionTexts{
    "bisection",
    "IN THIS UNIT YOU ARE GOING TO APPLY THE BISECTION METHOD TO FIND  ALL THE REAL",
    "CAN YOU GIVE 2 VALUES OF X AT WHICH P(X) HAS OPPOSITE SIGNS, Y OR N ?",
    "ALL THE ZEROS.THIS WILL HELP YOU FIND THE SUBINTERVALS FOR THE BISECTION METHOD",
    "OVERFLOW. PRESS SPACE BAR FOR A NEW INTERVAL, OR E FOR ELSE.",
};

// The Newton iteration's questions and messages.
namespace newton_texts {
inline const std::string guessQuestion = "WHAT IS YOUR GUESS OF A ROOT OF P(X) ?";
inline const std::string noConvergenceQuestion =
    "NO CONVERGENCE.1: TO SEE WHY,2: ANOTHER GUESS,3: ANOTHER POLYNOMIAL,4: MENU.";
inline const std::string continueQuestion = "PRESS SPACE BAR TO CONTINUE.";
inline const std::string anotherStepQuestion =
    "PRESS SP.BAR FOR ONE MORE STEP,1 TO LOOK FOR OTHER ZEROS,E FOR ELSE";
inline const std::string otherZerosQuestion = "PRESS SP.BAR TO LOOK FOR OTHER ZEROS, E FOR ELSE";
inline const std::string overflowQuestion = "OVERFLOW. PRESS SPACE BAR FOR A NEW GUESS, OR E FOR ELSE.";
}  // namespace newton_texts

// The bisection iteration's questions.
namespace bisection_texts {
inline const std::string lowerSubintervalQuestion = "WHAT IS THE LOWER BOUND OF YOUR SUBINTERVAL ?";
inline const std::string upperSubintervalQuestion = "WHAT IS THE UPPER BOUND OF YOUR SUBINTERVAL ?";
inline const std::string sameSignQuestion = "SAME SIGN AT ENDPOINTS. PRESS SPACE BAR TO REENTER, E FOR ELSE.";
inline const std::string otherZerosQuestion = "PRESS SPACE BAR TO LOOK FOR OTHER ZEROS, E FOR ELSE.";
inline const std::string anotherStepQuestion =
    "PRESS SP.BAR FOR ONE MORE STEP,1 TO LOOK FOR 0THER ZEROS,E TO END THIS UNIT";
inline const std::string overflowQuestion = "OVERFLOW. PRESS SPACE BAR FOR A NEW SUBINTERVAL, OR E FOR ELSE.";
}  // namespace bisection_texts

}  // namespace testing_support
