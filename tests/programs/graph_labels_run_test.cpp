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

}  // namespace
}  // namespace programs
