// What the transcript reads off a row, and how it writes a key.
#include <gtest/gtest.h>

#include "core/key_script.h"
#include "wrappers/transcript.h"

namespace console {
namespace {

TEST(TranscriptRows, ARowReadsAsItsTextWithoutFrameCursorOrSurroundingBlanks) {
    struct Case {
        const char* what;
        std::string printed;  // at column 1
        std::string read;
    };
    const std::string side(1, char(186)), rule(78, char(205));
    const Case cases[] = {
        {"a frame line", char(201) + rule + char(187), ""},
        {"a framed title", side + "   N E W T O N ' S   " + std::string(50, ' ') + side, "N E W T O N ' S"},
        {"a label in the bottom frame line",
         char(200) + std::string(2, char(205)) + "TARVELIN PACKAGE" + rule.substr(20) + char(188),
         "TARVELIN PACKAGE"},
        {"a question with its field cursor", "WHAT IS THE DEGREE ?" + std::string(57, ' ') + char(2),
         "WHAT IS THE DEGREE ?"},
        {"a question with its answer", "GUESS ?" + std::string(10, ' ') + "-4" + char(2),
         "GUESS ?          -4"},
        {"blanks only", std::string(80, ' '), ""},
        {"a step report", " STEP 1  APPROXIMATE ROOT IS  2.166667 ", "STEP 1  APPROXIMATE ROOT IS  2.166667"},
        {"other characters of the code page", "X " + std::string(1, char(243)) + " 2" + char(253), "X ≤ 2²"},
    };
    for (const Case& c : cases) {
        Screen screen;
        screen.locate(4, 1);
        screen.print(c.printed);
        EXPECT_EQ(readableRowText(screen, 4), c.read) << c.what;
    }
}

TEST(TranscriptRows, OnTheGraphicsScreenOnlyPrintedCharactersAreRead) {
    Screen screen;
    screen.setGraphicsMode();
    screen.drawLine(0, 100, 639, 100);  // through text row 13
    screen.locate(13, 30);
    screen.print("-2");
    screen.locate(13, 70);
    screen.print("3");
    EXPECT_EQ(readableRowText(screen, 13), "-2" + std::string(38, ' ') + "3");
    EXPECT_EQ(readableRowText(screen, 12), "");
}

TEST(TranscriptRows, AKeyIsWrittenAsAPersonWouldSayIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"2", "> 2"},           {"y", "> y"},       {"-", "> -"},     {"<Enter>", "> Enter"},
        {"<Space>", "> Space"}, {"<lt>", "> <"},    {">", "> >"},     {"<Backspace>", "> Backspace"},
        {"<Esc>", "> Esc"},     {"<F12>", "> F12"}, {"<Up>", "> Up"},
    };
    for (const auto& [script, line] : cases)
        EXPECT_EQ(keyLineOf(parseKeyScript(script).front()), line) << script;
}

}  // namespace
}  // namespace console
