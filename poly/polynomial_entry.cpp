// The polynomial entry dialogue: one question per power on the bottom line, while the
// polynomial grows term by term on row 22 with its exponents on row 21. Every length rule
// here exists to keep the whole polynomial on that one 80-column line.
#include <cstddef>
#include <string>

#include "number_text.h"
#include "workbench.h"

namespace poly {

namespace {

using shell::KeySetName;

struct BottomLineQuestion {
    std::string text;
    KeySetName keySet;
    int16_t fieldColumn;
    int16_t fieldWidth;
};

const BottomLineQuestion degreeQuestion{"WHAT IS THE DEGREE OF YOUR POLYNOMIAL ?", shell::WholeNumber, 77, 2};
const BottomLineQuestion constantQuestion{"WHAT IS THE CONSTANT TERM ?", shell::SignedDecimal, 74, 5};
const BottomLineQuestion misplacedSignNotice{"MISPLACEMENT OF THE SIGN.PRESS SPACE BAR FOR CORRECTION",
                                             shell::SpaceOnly, 78, 1};
const BottomLineQuestion nonZeroNotice{"PRESS SPACE BAR TO REENTER A NON ZERO NUMBER.", shell::SpaceOnly, 78,
                                       1};
const BottomLineQuestion termTooLongNotice{"TOO LONG.PRESS SPACE BAR TO ENTER A SHORTER TERM.",
                                           shell::SpaceOnly, 78, 1};
const BottomLineQuestion constantTooLongNotice{"TOO LONG. PRESS SPACE BAR TO ENTER SHORTER ONE.",
                                               shell::SpaceOnly, 78, 1};
const BottomLineQuestion limitedSpaceQuestion{
    "LIMITED SPACE.PRESS 1 TO ENTER + OR - X,SPACE BAR FOR CONST.TERM.", shell::SpaceOrOne, 78, 1};
const BottomLineQuestion signOfXQuestion{"ENTER + OR - FOR YOUR X.", shell::PlusOrMinus, 78, 1};
const BottomLineQuestion keepOrChangeQuestion{
    "THIS IS IT . PRESS 1 TO CHANGE IT . PRESS SPACE BAR TO KEEP IT .", shell::SpaceOrOne, 78, 1};
const BottomLineQuestion fullLineQuestion{
    "THIS IS IT.NO MORE SPACE.PRESS 1 TO CHANGE IT, SPACE BAR TO KEEP IT.", shell::SpaceOrOne, 78, 1};

BottomLineQuestion coefficientQuestion(const std::string& powerText) {
    return {"WHAT IS THE COEFFICIENT OF X^" + powerText + " ?", shell::SignedDecimal, 74, 5};
}

void ask(Workbench& bench, const BottomLineQuestion& question) {
    bench.promptText = question.text;
    bench.keySet = question.keySet;
    bench.fieldColumn = question.fieldColumn;
    bench.fieldWidth = question.fieldWidth;
    bench.askOnBottomLine();
}

// The named steps of the dialogue; each step decides which one follows.
enum class EntryStep {
    StartLine,
    AskDegree,
    AskCoefficient,
    TestTermLength,
    ShowTerm,
    TestSpace,
    ForceXTerm,
    AskConstant,
    ConfirmPolynomial,
    ConfirmFullLine,
    KeepOrChange,
    Kept,
};

// Named apart from the entry field's lastColumn, which a member routine would see first.
constexpr int16_t lastLineColumn = 80;
constexpr int16_t pastTheLine = 81;
// With three columns left only a sign, a blank and an X still fit: no room for an exponent.
constexpr int16_t threeColumnsLeft = 78;

}  // namespace

void Workbench::checkSignPosition() {
    // A "-" in the first character is the number's sign; anywhere later it is a typing slip.
    answerRefused = FALSE;
    if (answerText.find('-', 1) == std::string::npos) return;
    ask(*this, misplacedSignNotice);
    answerRefused = TRUE;
}

void Workbench::readPolynomial() {
    auto& coeff = polynomial.coeff;
    // The column after the text just printed on a row; the cursor shows 1 after column 80.
    const auto columnAfterPrinting = [this] {
        const int16_t column = console.cursorColumn();
        return column == 1 ? pastTheLine : column;
    };
    const auto zeroCoefficients = [&coeff](int16_t fromPower, int16_t downToPower) {
        for (int16_t power = fromPower; power >= downToPower; --power) coeff[std::size_t(power)] = 0.0F;
    };

    // A step that leaves `step` as it was runs again: that is how a refused answer is asked for anew.
    EntryStep step = EntryStep::StartLine;
    while (step != EntryStep::Kept) {
        switch (step) {
            case EntryStep::StartLine:
                console.printAt(21, 1, blank80);
                console.printAt(22, 1, blank80);
                console.printAt(22, 1, "P(X)= ");
                nextColumn = 7;
                step = EntryStep::AskDegree;
                break;

            case EntryStep::AskDegree:
                ask(*this, degreeQuestion);
                polynomial.degree = console::roundToInt16(console::textToNumber(answerText));
                if (polynomial.degree == 0) break;
                currentPower = polynomial.degree;
                step = EntryStep::AskCoefficient;
                break;

            case EntryStep::AskCoefficient: {
                powerText = console::integerText(currentPower).substr(1);
                ask(*this, coefficientQuestion(powerText));
                checkSignPosition();
                if (answerRefused == TRUE) break;
                const Single typed = console::textToNumber(answerText);
                if (currentPower == polynomial.degree && typed == 0.0F) {
                    ask(*this, nonZeroNotice);
                    break;
                }
                coeff[std::size_t(currentPower)] = typed;
                // A zero coefficient adds nothing to the line.
                step = typed == 0.0F ? EntryStep::TestSpace : EntryStep::TestTermLength;
                break;
            }

            case EntryStep::TestTermLength: {
                const Single magnitude = console::absoluteValue(coeff[std::size_t(currentPower)]);
                magnitudeText = console::numberText(magnitude).substr(1);
                signText = coeff[std::size_t(currentPower)] > 0.0F ? "+" : "-";
                termEnd = int16_t(nextColumn + 2);
                if (currentPower > 1) termEnd = int16_t(termEnd + int16_t(powerText.size()));
                if (magnitude != 1.0F) termEnd = int16_t(termEnd + int16_t(magnitudeText.size()) + 1);
                if (termEnd > lastLineColumn) {
                    ask(*this, termTooLongNotice);
                    step = EntryStep::AskCoefficient;
                } else {
                    step = EntryStep::ShowTerm;
                }
                break;
            }

            case EntryStep::ShowTerm: {
                // A leading "+" is left out: the blank before the number (or before the X) then
                // falls on the blank after "P(X)=".
                if (currentPower == polynomial.degree && signText == "+")
                    console.locate(22, int16_t(nextColumn - 1));
                else
                    console.printAt(22, nextColumn, signText);
                const Single magnitude = console::absoluteValue(coeff[std::size_t(currentPower)]);
                if (magnitude != 1.0F) console.print(console::numberText(magnitude));
                console.print(" X");
                nextColumn = columnAfterPrinting();
                if (nextColumn == pastTheLine) {
                    step = EntryStep::TestSpace;
                    break;
                }
                if (currentPower == 1) {
                    nextColumn = int16_t(nextColumn + 1);
                } else {
                    console.printAt(21, nextColumn, powerText);
                    nextColumn = columnAfterPrinting();
                }
                step = EntryStep::TestSpace;
                break;
            }

            case EntryStep::TestSpace:
                if (nextColumn > threeColumnsLeft) {
                    zeroCoefficients(int16_t(currentPower - 1), 0);
                    step = EntryStep::ConfirmFullLine;
                } else if (nextColumn == threeColumnsLeft && currentPower > 2) {
                    ask(*this, limitedSpaceQuestion);
                    if (answerText == "1") {
                        step = EntryStep::ForceXTerm;
                    } else {
                        zeroCoefficients(int16_t(currentPower - 1), 1);
                        step = EntryStep::AskConstant;
                    }
                } else if (currentPower == 1) {
                    step = EntryStep::AskConstant;
                } else {
                    currentPower = int16_t(currentPower - 1);
                    step = EntryStep::AskCoefficient;
                }
                break;

            case EntryStep::ForceXTerm:
                zeroCoefficients(int16_t(currentPower - 1), 2);
                ask(*this, signOfXQuestion);
                coeff[1] = answerText == "-" ? -1.0F : 1.0F;
                console.printAt(22, threeColumnsLeft, answerText == "-" ? "-" : "+");
                console.print(" X");
                coeff[0] = 0.0F;
                step = EntryStep::ConfirmPolynomial;
                break;

            case EntryStep::AskConstant: {
                ask(*this, constantQuestion);
                checkSignPosition();
                if (answerRefused == TRUE) break;
                coeff[0] = console::textToNumber(answerText);
                if (coeff[0] == 0.0F) {
                    step = EntryStep::ConfirmPolynomial;
                    break;
                }
                const Single magnitude = console::absoluteValue(coeff[0]);
                signText = coeff[0] > 0.0F ? "+" : "-";
                magnitudeText = console::numberText(magnitude).substr(1);
                termEnd = int16_t(int16_t(magnitudeText.size()) + nextColumn + 1);
                if (termEnd > lastLineColumn) {
                    ask(*this, constantTooLongNotice);
                    break;
                }
                console.printAt(22, nextColumn, signText + console::numberText(magnitude));
                step = EntryStep::ConfirmPolynomial;
                break;
            }

            case EntryStep::ConfirmPolynomial:
                ask(*this, keepOrChangeQuestion);
                step = EntryStep::KeepOrChange;
                break;

            case EntryStep::ConfirmFullLine:
                ask(*this, fullLineQuestion);
                step = EntryStep::KeepOrChange;
                break;

            case EntryStep::KeepOrChange:
                if (answerText == "1") {
                    // Starting again blanks rows 21 and 22; the old coefficients are overwritten
                    // as the new dialogue goes on.
                    step = EntryStep::StartLine;
                    break;
                }
                // The homework's introduction on rows 2 to 5 has served its purpose.
                for (int16_t row = 2; row <= 5; ++row) console.printAt(row, 2, blank78);
                step = EntryStep::Kept;
                break;

            case EntryStep::Kept:
                break;
        }
    }
}

}  // namespace poly
