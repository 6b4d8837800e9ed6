/*
 * Draws the screen's fixed surroundings: the outer frame with its title row and body, the prompt
 * box and the credit line. displayKind chooses the colours, and each print uses the colours set
 * last, so the order of colour changes and prints matters. The clearing routines blank only the
 * inside of the frame, letting title and body change without a redraw.
 */
#include "shell/screen_layout.h"
#include "shell/shell.h"

namespace shell {

namespace {
constexpr char topLeft = char(201), topRight = char(187), bottomLeft = char(200), bottomRight = char(188);
constexpr char separatorLeft = char(204), separatorRight = char(185), side = char(186), rule = char(205);
constexpr std::uint8_t blue = 1, green = 2, red = 4, magenta = 5, white = 7;
}  // namespace

const char* const creditTitleForm = "TARVELIN TEACHING PACKAGE: ROOTS OF POLYNOMIALS";
const char* const creditPromptForm = "...TARVELIN TEACHING PACKAGE: ROOTS OF POLYNOMIALS";

// The package state holds plain numbers; the casts fit them to the console's colour type.
void Shell::setNormalColours() {
    console.setColours(std::uint8_t(packageState.normalForeground),
                       std::uint8_t(packageState.normalBackground));
}

void Shell::setHighlightColours() {
    console.setColours(std::uint8_t(packageState.highlightForeground),
                       std::uint8_t(packageState.highlightBackground));
}

// Prints from the cursor onwards, so the caller must place it first. In the outer frame a corner,
// 78 rule characters and a corner make 80 columns.
void Shell::drawRule() { console.print(std::string(78, rule)); }

void Shell::drawSides(int16_t row) {
    console.printAt(row, frameLeftColumn, std::string(1, side));
    console.printAt(row, frameRightColumn, std::string(1, side));
}

void Shell::printCreditLine() { console.printAt(creditLineRow, creditColumn, creditTitleForm); }

void Shell::drawFrame() {
    // For any kind but "C" the screen is not cleared here, and the outer frame takes whatever
    // colours are current on entry.
    const bool colour = packageState.displayKind == "C";
    if (colour) {
        console.setColours(blue, white);
        console.setBorder(red);
        console.clearScreen();
        // This has to come before the frame: the scroll would carry anything already drawn up a
        // row.
        console.setColours(blue, red);
        // The line end on the last row scrolls, leaving rows 24 and 25 blue on red.
        console.locate(bottomLineRow, 1);
        console.printLine(blank80);
        console.setColours(green, white);
    }
    console.locate(frameTopRow, frameLeftColumn);
    console.print(std::string(1, topLeft));
    drawRule();
    console.print(std::string(1, topRight));
    drawSides(titleRow);
    console.locate(titleRuleRow, frameLeftColumn);
    console.print(std::string(1, separatorLeft));
    drawRule();
    console.print(std::string(1, separatorRight));
    for (int16_t row = firstBodyRow; row <= lastBodyRow; ++row) drawSides(row);
    console.locate(frameBottomRow, frameLeftColumn);
    console.print(std::string(1, bottomLeft));
    drawRule();
    console.print(std::string(1, bottomRight));

    // The "C" display takes the second branch too; only "M" uses the highlight colours from the
    // package state.
    if (packageState.displayKind == "M") {
        setHighlightColours();
    } else {
        console.setColours(magenta, white);
    }
    console.locate(promptBoxTopRow, promptBoxLeftColumn);
    // The rule starts in the box's left corner cell, so the corners are printed after it; in the
    // other order it would overwrite the left one.
    drawRule();
    console.printAt(promptBoxTopRow, promptBoxLeftColumn, std::string(1, topLeft));
    console.printAt(promptBoxTopRow, promptBoxRightColumn, std::string(1, topRight));
    console.printAt(promptLineRow, promptBoxLeftColumn, std::string(1, side));
    console.printAt(promptLineRow, promptBoxRightColumn, std::string(1, side));
    console.locate(promptBoxBottomRow, promptBoxLeftColumn);
    drawRule();
    console.printAt(promptBoxBottomRow, promptBoxLeftColumn, std::string(1, bottomLeft));
    console.printAt(promptBoxBottomRow, promptBoxRightColumn, std::string(1, bottomRight));
    setNormalColours();

    if (colour) {
        // A blank shows only its background, so the cells at the frame's two side columns turn red
        // on these two rows.
        console.setColours(blue, red);
        for (int16_t row : {promptBoxTopRow, promptLineRow}) {
            console.printAt(row, frameLeftColumn, " ");
            console.printAt(row, frameRightColumn, " ");
        }
        // Back to the normal colours, so that the credit line is not printed blue on red.
        setNormalColours();
    }
    printCreditLine();
}

void Shell::clearTitleAndBody() {
    console.printAt(titleRow, insideColumn, blank78);
    clearBody();
}

// Printing starts at insideColumn to leave the frame's sides standing, and the blanks take the
// colours current at the call.
void Shell::clearBody() {
    for (int16_t row = firstBodyRow; row <= lastBodyRow; ++row) console.printAt(row, insideColumn, blank78);
}

}  // namespace shell
