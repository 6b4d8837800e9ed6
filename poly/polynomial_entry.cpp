// The polynomial entry dialogue: one question per power on the bottom line, while the
// polynomial grows term by term on row 22 with its exponents on row 21. Every length rule
// here exists to keep the whole polynomial on that one 80-column line.
#include <cstddef>
#include <string>

#include "core/number_text.h"
#include "poly/workbench.h"
#include "shell/screen_layout.h"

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
                                             shell::SpaceOnly, shell::oneKeyColumn, 1};
const BottomLineQuestion nonZeroNotice{"PRESS SPACE BAR TO REENTER A NON ZERO NUMBER.", shell::SpaceOnly,
                                       shell::oneKeyColumn, 1};
const BottomLineQuestion termTooLongNotice{"TOO LONG.PRESS SPACE BAR TO ENTER A SHORTER TERM.",
                                           shell::SpaceOnly, shell::oneKeyColumn, 1};
const BottomLineQuestion constantTooLongNotice{"TOO LONG. PRESS SPACE BAR TO ENTER SHORTER ONE.",
                                               shell::SpaceOnly, shell::oneKeyColumn, 1};
const BottomLineQuestion limitedSpaceQuestion{
    "LIMITED SPACE.PRESS 1 TO ENTER + OR - X,SPACE BAR FOR CONST.TERM.", shell::SpaceOrOne,
    shell::oneKeyColumn, 1};
const BottomLineQuestion signOfXQuestion{"ENTER + OR - FOR YOUR X.", shell::PlusOrMinus, shell::oneKeyColumn,
                                         1};
const BottomLineQuestion keepOrChangeQuestion{
    "THIS IS IT . PRESS 1 TO CHANGE IT . PRESS SPACE BAR TO KEEP IT .", shell::SpaceOrOne,
    shell::oneKeyColumn, 1};
const BottomLineQuestion fullLineQuestion{
    "THIS IS IT.NO MORE SPACE.PRESS 1 TO CHANGE IT, SPACE BAR TO KEEP IT.", shell::SpaceOrOne,
    shell::oneKeyColumn, 1};

BottomLineQuestion coefficientQuestion(const std::string& powerText) {
    return {"WHAT IS THE COEFFICIENT OF X^" + powerText + " ?", shell::SignedDecimal, 74, 5};
}

void ask(shell::Shell& shell, const BottomLineQuestion& question) {
    shell.promptText = question.text;
    shell.keySet = question.keySet;
    shell.fieldColumn = question.fieldColumn;
    shell.fieldWidth = question.fieldWidth;
    shell.askOnBottomLine();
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

// The display line's last column; a term may end there but not beyond.
constexpr int16_t lastLineColumn = 80;
constexpr int16_t pastTheLine = 81;
// With three columns left only a sign, a blank and an X still fit: no room for an exponent.
constexpr int16_t threeColumnsLeft = 78;

}  // namespace

void Workbench::checkSignPosition() {
    // A "-" in the first character is the number's sign; anywhere later it is a typing slip.
    answerRefused = shell::Shell::FALSE;
    if (shell.answerText.find('-', 1) == std::string::npos) return;
    ask(shell, misplacedSignNotice);
    answerRefused = shell::Shell::TRUE;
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
                console.printAt(exponentRow, 1, shell.blank80);
                console.printAt(polynomialRow, 1, shell.blank80);
                console.printAt(polynomialRow, 1, "P(X)= ");
                nextColumn = 7;
                step = EntryStep::AskDegree;
                break;

            case EntryStep::AskDegree:
                ask(shell, degreeQuestion);
                polynomial.degree = console::roundToInt16(console::textToNumber(shell.answerText));
                if (polynomial.degree == 0) break;
                currentPower = polynomial.degree;
                step = EntryStep::AskCoefficient;
                break;

            case EntryStep::AskCoefficient: {
                powerText = console::integerText(currentPower).substr(1);
                ask(shell, coefficientQuestion(powerText));
                checkSignPosition();
                if (answerRefused == shell::Shell::TRUE) break;
                const Single typed = console::textToNumber(shell.answerText);
                if (currentPower == polynomial.degree && typed == 0.0F) {
                    ask(shell, nonZeroNotice);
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
                    ask(shell, termTooLongNotice);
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
                    console.locate(polynomialRow, int16_t(nextColumn - 1));
                else
                    console.printAt(polynomialRow, nextColumn, signText);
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
                    console.printAt(exponentRow, nextColumn, powerText);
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
                    ask(shell, limitedSpaceQuestion);
                    if (shell.answerText == "1") {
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
                ask(shell, signOfXQuestion);
                coeff[1] = shell.answerText == "-" ? -1.0F : 1.0F;
                console.printAt(polynomialRow, threeColumnsLeft, shell.answerText == "-" ? "-" : "+");
                console.print(" X");
                coeff[0] = 0.0F;
                step = EntryStep::ConfirmPolynomial;
                break;

            case EntryStep::AskConstant: {
                ask(shell, constantQuestion);
                checkSignPosition();
                if (answerRefused == shell::Shell::TRUE) break;
                coeff[0] = console::textToNumber(shell.answerText);
                if (coeff[0] == 0.0F) {
                    step = EntryStep::ConfirmPolynomial;
                    break;
                }
                const Single magnitude = console::absoluteValue(coeff[0]);
                signText = coeff[0] > 0.0F ? "+" : "-";
                magnitudeText = console::numberText(magnitude).substr(1);
                termEnd = int16_t(int16_t(magnitudeText.size()) + nextColumn + 1);
                if (termEnd > lastLineColumn) {
                    ask(shell, constantTooLongNotice);
                    break;
                }
                console.printAt(polynomialRow, nextColumn, signText + console::numberText(magnitude));
                step = EntryStep::ConfirmPolynomial;
                break;
            }

            case EntryStep::ConfirmPolynomial:
                ask(shell, keepOrChangeQuestion);
                step = EntryStep::KeepOrChange;
                break;

            case EntryStep::ConfirmFullLine:
                ask(shell, fullLineQuestion);
                step = EntryStep::KeepOrChange;
                break;

            case EntryStep::KeepOrChange:
                if (shell.answerText == "1") {
                    // Starting again blanks rows 21 and 22; the old coefficients are overwritten
                    // as the new dialogue goes on.
                    step = EntryStep::StartLine;
                    break;
                }
                // The homework's introduction on rows 2 to 5 has served its purpose.
                for (int16_t row = introTopRow; row <= introBottomRow; ++row)
                    console.printAt(row, shell::insideColumn, shell.blank78);
                step = EntryStep::Kept;
                break;

            case EntryStep::Kept:
                break;
        }
    }
}

}  // namespace poly
