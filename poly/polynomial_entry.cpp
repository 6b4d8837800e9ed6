// The polynomial entry dialogue: one question per power on the bottom line, while the
// polynomial grows term by term on row 22 with its exponents on row 21. Every length rule
// here exists to keep the whole polynomial on that one 80-column line.
#include <cstddef>
#include <string>

#include "core/number_text.h"
#include "poly/flow.h"
#include "poly/workbench.h"
#include "shell/screen_layout.h"

namespace poly {

namespace {

using shell::Question;

const Question degreeQuestion{"WHAT IS THE DEGREE OF YOUR POLYNOMIAL ?", shell::WholeNumber, 77, 2};
const Question constantQuestion{"WHAT IS THE CONSTANT TERM ?", shell::SignedDecimal, 74, 5};
const Question misplacedSignNotice{"MISPLACEMENT OF THE SIGN.PRESS SPACE BAR FOR CORRECTION",
                                   shell::SpaceOnly};
const Question nonZeroNotice{"PRESS SPACE BAR TO REENTER A NON ZERO NUMBER.", shell::SpaceOnly};
const Question termTooLongNotice{"TOO LONG.PRESS SPACE BAR TO ENTER A SHORTER TERM.", shell::SpaceOnly};
const Question constantTooLongNotice{"TOO LONG. PRESS SPACE BAR TO ENTER SHORTER ONE.", shell::SpaceOnly};
const Question limitedSpaceQuestion{"LIMITED SPACE.PRESS 1 TO ENTER + OR - X,SPACE BAR FOR CONST.TERM.",
                                    shell::SpaceOrOne};
const Question signOfXQuestion{"ENTER + OR - FOR YOUR X.", shell::PlusOrMinus};
const Question keepOrChangeQuestion{"THIS IS IT . PRESS 1 TO CHANGE IT . PRESS SPACE BAR TO KEEP IT .",
                                    shell::SpaceOrOne};
const Question fullLineQuestion{"THIS IS IT.NO MORE SPACE.PRESS 1 TO CHANGE IT, SPACE BAR TO KEEP IT.",
                                shell::SpaceOrOne};

Question coefficientQuestion(const std::string& powerText) {
    return {"WHAT IS THE COEFFICIENT OF X^" + powerText + " ?", shell::SignedDecimal, 74, 5};
}

// The display line's last column; a term may end there but not beyond.
constexpr int16_t lastLineColumn = 80;
constexpr int16_t pastTheLine = 81;
// With three columns left only a sign, a blank and an X still fit: no room for an exponent.
constexpr int16_t threeColumnsLeft = 78;
// The first term starts after "P(X)= ".
constexpr int16_t firstTermColumn = int16_t(polynomialLabel.size() + 2);

// The routine of each point of the dialogue.
constexpr FlowSteps<EntryPoint, Workbench, 12> entrySteps{{
    {EntryPoint::StartLine, &Workbench::startLine},
    {EntryPoint::AskDegree, &Workbench::askDegree},
    {EntryPoint::AskCoefficient, &Workbench::askCoefficient},
    {EntryPoint::TestTermLength, &Workbench::testTermLength},
    {EntryPoint::ShowTerm, &Workbench::showTerm},
    {EntryPoint::TestSpace, &Workbench::testSpace},
    {EntryPoint::ForceXTerm, &Workbench::forceXTerm},
    {EntryPoint::AskConstant, &Workbench::askConstant},
    {EntryPoint::ShowConstant, &Workbench::showConstant},
    {EntryPoint::ConfirmPolynomial, &Workbench::confirmPolynomial},
    {EntryPoint::ConfirmFullLine, &Workbench::confirmFullLine},
    {EntryPoint::KeepOrChange, &Workbench::keepOrChange},
}};

// The column after the text just printed on a row; the cursor shows 1 after column 80.
int16_t columnAfterPrinting(const console::Console& console) {
    const int16_t column = console.cursorColumn();
    return column == 1 ? pastTheLine : column;
}

void zeroCoefficients(Polynomial& polynomial, int16_t fromPower, int16_t downToPower) {
    for (int16_t power = fromPower; power >= downToPower; --power)
        polynomial.coeff[std::size_t(power)] = 0.0F;
}

std::string signTextOf(Single value) { return value > 0.0F ? "+" : "-"; }

}  // namespace

void Workbench::checkSignPosition() {
    // A "-" in the first character is the number's sign; anywhere later it is a typing slip.
    entry.answerRefused = shell::Shell::FALSE;
    if (shell.answerText.find('-', 1) == std::string::npos) return;
    shell.askOnBottomLine(misplacedSignNotice);
    entry.answerRefused = shell::Shell::TRUE;
}

// A routine that names its own point runs again: that is how a refused answer is asked anew.
void Workbench::readPolynomial() {
    entry.entryPoint = EntryPoint::StartLine;
    runFlow(*this, entrySteps, entry.entryPoint, EntryPoint::Kept);
}

EntryPoint Workbench::startLine() {
    console.printAt(exponentRow, 1, shell.blank80);
    console.printAt(polynomialRow, 1, shell.blank80);
    console.printAt(polynomialRow, 1, std::string(polynomialLabel) + " ");
    entry.nextColumn = firstTermColumn;
    return EntryPoint::AskDegree;
}

EntryPoint Workbench::askDegree() {
    shell.askOnBottomLine(degreeQuestion);
    polynomial.degree = console::roundToInt16(console::textToNumber(shell.answerText));
    if (polynomial.degree == 0) return EntryPoint::AskDegree;
    entry.currentPower = polynomial.degree;
    return EntryPoint::AskCoefficient;
}

EntryPoint Workbench::askCoefficient() {
    entry.powerText = console::integerText(entry.currentPower).substr(1);
    shell.askOnBottomLine(coefficientQuestion(entry.powerText));
    checkSignPosition();
    if (entry.answerRefused == shell::Shell::TRUE) return EntryPoint::AskCoefficient;
    const Single typed = console::textToNumber(shell.answerText);
    if (entry.currentPower == polynomial.degree && typed == 0.0F) {
        shell.askOnBottomLine(nonZeroNotice);
        return EntryPoint::AskCoefficient;
    }
    polynomial.coeff[std::size_t(entry.currentPower)] = typed;
    // A zero coefficient adds nothing to the line.
    return typed == 0.0F ? EntryPoint::TestSpace : EntryPoint::TestTermLength;
}

EntryPoint Workbench::testTermLength() {
    const Single coefficient = polynomial.coeff[std::size_t(entry.currentPower)];
    const Single magnitude = console::absoluteValue(coefficient);
    entry.magnitudeText = console::numberText(magnitude).substr(1);
    entry.signText = signTextOf(coefficient);
    entry.termEnd = int16_t(entry.nextColumn + 2);
    if (entry.currentPower > 1) entry.termEnd = int16_t(entry.termEnd + int16_t(entry.powerText.size()));
    if (magnitude != 1.0F) entry.termEnd = int16_t(entry.termEnd + int16_t(entry.magnitudeText.size()) + 1);
    if (entry.termEnd <= lastLineColumn) return EntryPoint::ShowTerm;
    shell.askOnBottomLine(termTooLongNotice);
    return EntryPoint::AskCoefficient;
}

EntryPoint Workbench::showTerm() {
    // A leading "+" is left out: the blank before the number (or before the X) then falls
    // on the blank after "P(X)=".
    if (entry.currentPower == polynomial.degree && entry.signText == "+")
        console.locate(polynomialRow, int16_t(entry.nextColumn - 1));
    else
        console.printAt(polynomialRow, entry.nextColumn, entry.signText);
    const Single magnitude = console::absoluteValue(polynomial.coeff[std::size_t(entry.currentPower)]);
    if (magnitude != 1.0F) console.print(console::numberText(magnitude));
    console.print(" X");
    entry.nextColumn = columnAfterPrinting(console);
    if (entry.nextColumn == pastTheLine) return EntryPoint::TestSpace;
    if (entry.currentPower == 1) {
        entry.nextColumn = int16_t(entry.nextColumn + 1);
    } else {
        console.printAt(exponentRow, entry.nextColumn, entry.powerText);
        entry.nextColumn = columnAfterPrinting(console);
    }
    return EntryPoint::TestSpace;
}

EntryPoint Workbench::testSpace() {
    if (entry.nextColumn > threeColumnsLeft) {
        zeroCoefficients(polynomial, int16_t(entry.currentPower - 1), 0);
        return EntryPoint::ConfirmFullLine;
    }
    if (entry.nextColumn == threeColumnsLeft && entry.currentPower > 2) {
        shell.askOnBottomLine(limitedSpaceQuestion);
        if (shell.answerText == "1") return EntryPoint::ForceXTerm;
        zeroCoefficients(polynomial, int16_t(entry.currentPower - 1), 1);
        return EntryPoint::AskConstant;
    }
    if (entry.currentPower == 1) return EntryPoint::AskConstant;
    entry.currentPower = int16_t(entry.currentPower - 1);
    return EntryPoint::AskCoefficient;
}

EntryPoint Workbench::forceXTerm() {
    zeroCoefficients(polynomial, int16_t(entry.currentPower - 1), 2);
    shell.askOnBottomLine(signOfXQuestion);
    const bool minus = shell.answerText == "-";
    polynomial.coeff[1] = minus ? -1.0F : 1.0F;
    console.printAt(polynomialRow, threeColumnsLeft, minus ? "-" : "+");
    console.print(" X");
    polynomial.coeff[0] = 0.0F;
    return EntryPoint::ConfirmPolynomial;
}

EntryPoint Workbench::askConstant() {
    shell.askOnBottomLine(constantQuestion);
    checkSignPosition();
    if (entry.answerRefused == shell::Shell::TRUE) return EntryPoint::AskConstant;
    polynomial.coeff[0] = console::textToNumber(shell.answerText);
    // A zero constant term adds nothing to the line.
    return polynomial.coeff[0] == 0.0F ? EntryPoint::ConfirmPolynomial : EntryPoint::ShowConstant;
}

EntryPoint Workbench::showConstant() {
    const Single magnitude = console::absoluteValue(polynomial.coeff[0]);
    entry.signText = signTextOf(polynomial.coeff[0]);
    entry.magnitudeText = console::numberText(magnitude).substr(1);
    entry.termEnd = int16_t(int16_t(entry.magnitudeText.size()) + entry.nextColumn + 1);
    if (entry.termEnd > lastLineColumn) {
        shell.askOnBottomLine(constantTooLongNotice);
        return EntryPoint::AskConstant;
    }
    console.printAt(polynomialRow, entry.nextColumn, entry.signText + console::numberText(magnitude));
    return EntryPoint::ConfirmPolynomial;
}

EntryPoint Workbench::confirmPolynomial() {
    shell.askOnBottomLine(keepOrChangeQuestion);
    return EntryPoint::KeepOrChange;
}

EntryPoint Workbench::confirmFullLine() {
    shell.askOnBottomLine(fullLineQuestion);
    return EntryPoint::KeepOrChange;
}

EntryPoint Workbench::keepOrChange() {
    // Starting again blanks rows 21 and 22; the old coefficients are overwritten as the new
    // dialogue goes on.
    if (shell.answerText == "1") return EntryPoint::StartLine;
    // The homework's introduction on rows 2 to 5 has served its purpose.
    for (int16_t row = introTopRow; row <= introBottomRow; ++row)
        console.printAt(row, shell::insideColumn, shell.blank78);
    return EntryPoint::Kept;
}

}  // namespace poly
