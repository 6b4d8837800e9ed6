// A graph whose vertical labels are numbers in exponent form beside an axis at the right
// edge, as a student meets it: 99999X - 1 over [-8765432, 0], whose values reach
// -8.765344E+11. The labels stand at column 72 unless they would not fit.
#include <gtest/gtest.h>

#include <string>

#include "program_runner.h"

namespace programs {
namespace {

TEST(GraphLabelsRun, ExponentLabelsByTheRightEdgeEndInColumn80OnTheirOwnRows) {
    const ProgramRun run = runProgram(
        "newton-unit", "21<Enter>99999<Enter>-1<Enter><Space><Space>N-8765432<Enter>0<Enter><Space>");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string blanks67(67, ' ');
    const std::pair<int, std::string> labels[] = {
        {4, "-1.753069E+11"},  {8, "-3.506138E+11"},  {12, "-5.259206E+11"},
        {16, "-7.012275E+11"}, {20, "-8.765344E+11"},
    };
    for (const auto& [row, label] : labels) {
        EXPECT_EQ(run.row(row), blanks67 + label) << "row " << row;
        EXPECT_EQ(run.row(row + 1).find_first_not_of(' '), std::string::npos) << "row " << row + 1;
    }
    EXPECT_EQ(run.row(22), "P(X)= 99999 X - 1" + std::string(63, ' '));
}

// The horizontal labels sit in fields of 8 characters (6 for the lower end): a number in
// exponent form keeps its exponent there and gives up digits, so that no label reads as
// another number; and the long interval line of such bounds leaves no letter on row 25.
TEST(GraphLabelsRun, ExponentLabelsOnTheHorizontalAxisKeepTheirExponent) {
    const ProgramRun tenths =
        runProgram("newton-unit", "21<Enter>1<Enter>0<Enter><Space><Space>N0<Enter>.1234567<Enter><Space>");
    ASSERT_EQ(tenths.status, 0) << tenths.errors;
    EXPECT_EQ(tenths.row(19),
              "0      1.2E-02 2.5E-02 3.7E-02 4.9E-02 6.2E-02 7.4E-02 8.6E-02 9.9E-02 .111111  ");

    const ProgramRun millions = runProgram(
        "newton-unit", "21<Enter>1<Enter>0<Enter><Space><Space>N12345678<Enter>23456789<Enter><Space>");
    ASSERT_EQ(millions.status, 0) << millions.errors;
    EXPECT_EQ(millions.row(19),
              "1E+07  1.3E+07 1.5E+07 1.6E+07 1.7E+07 1.8E+07 1.9E+07 2E+07   2.1E+07 2.2E+07  ");
    const std::string bottom = millions.row(25);
    EXPECT_EQ(bottom.substr(0, 7), "CAN YOU");
    EXPECT_EQ(bottom.substr(bottom.size() - 2), "  ") << "columns 79 and 80 of: " << bottom;
}

}  // namespace
}  // namespace programs
