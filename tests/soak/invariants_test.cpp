// The soak's checks must see the faults they stand guard against, or a clean soak says
// nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "screen_invariants.h"
#include "support/scripted_console.h"

namespace soak {
namespace {

class InvariantsTest : public ::testing::Test {
protected:
    InvariantsTest()
        : scripted(""), unit(scripted.console(), shell::defaultPackageState("C"), shell::UnitProfile{}) {
        unit.shell.buildBlanks();
        unit.shell.buildKeySetTable();
    }

    testing_support::ScriptedConsole scripted;
    poly::Workbench unit;
};

TEST_F(InvariantsTest, ScreenFaultFindsTheCursorOffTheScreenAndColoursOutOfRange) {
    struct Case {
        const char* name;
        std::function<void(console::Screen::State&)> spoil;
        std::string fault;
    };
    const Case cases[] = {
        {"sound", [](console::Screen::State&) {}, ""},
        {"row 26", [](console::Screen::State& state) { state.row = 26; }, "cursor at row 26, column 1"},
        {"row 0", [](console::Screen::State& state) { state.row = 0; }, "cursor at row 0, column 1"},
        {"column 0", [](console::Screen::State& state) { state.column = 0; }, "cursor at row 1, column 0"},
        {"cell foreground 16", [](console::Screen::State& state) { state.cells[2 * 80 + 3].foreground = 16; },
         "cell 3,4 has colours 16 on 0"},
        {"cell background 200",
         [](console::Screen::State& state) { state.cells[24 * 80 + 79].background = 200; },
         "cell 25,80 has colours 7 on 200"},
        {"border 16", [](console::Screen::State& state) { state.border = 16; },
         "screen colours 7 on 0, border 16"},
    };
    for (const auto& [name, spoil, fault] : cases) {
        console::Screen screen;
        auto state = screen.state();
        spoil(state);
        screen.restore(state);
        EXPECT_EQ(screenFault(screen), fault) << name;
    }
}

TEST_F(InvariantsTest, FieldFaultFindsAFieldOutOfItsPlace) {
    struct Case {
        int16_t row, column, width, cursor;
        std::string fault;
    };
    const Case cases[] = {
        {25, 71, 8, 71, ""},
        {23, 78, 1, 78, ""},
        {25, 71, 8, 78, ""},
        {24, 78, 1, 78, "a question waits on row 24"},
        {25, 70, 8, 70, "the field's last column is 77, outside 78 to 78"},
        {25, 71, 8, 79, "the field's cursor column is 79, outside 71 to 78"},
        {25, 71, 8, 70, "the field's cursor column is 70, outside 71 to 78"},
    };
    for (const auto& [row, column, width, cursor, fault] : cases) {
        unit.shell.keySet = shell::SignedDecimal;
        unit.shell.fieldRow = row;
        unit.shell.fieldColumn = column;
        unit.shell.fieldWidth = width;
        unit.shell.lastColumn = int16_t(column + width - 1);
        unit.shell.cursorColumn = cursor;
        EXPECT_EQ(fieldFault(unit), fault)
            << row << "," << column << " width " << width << " cursor " << cursor;
    }
    unit.shell.fieldRow = 25;
    unit.shell.fieldColumn = 71;
    unit.shell.cursorColumn = 71;
    unit.shell.keySet = shell::KeySetName(12);
    EXPECT_EQ(fieldFault(unit), "key set 12 is not one of the eleven");
}

TEST_F(InvariantsTest, PlotFaultFindsARowOrColumnOffThePlot) {
    struct Case {
        const char* name;
        std::function<void(poly::Workbench&)> spoil;
        std::string fault;
    };
    const Case cases[] = {
        {"sound", [](poly::Workbench& bench) { bench.sampleTable.plotRow[639] = 159; }, ""},
        {"plotRow 160", [](poly::Workbench& bench) { bench.sampleTable.plotRow[639] = 160; },
         "plotRow[639] is 160, outside 0 to 159"},
        {"plotRow -1", [](poly::Workbench& bench) { bench.sampleTable.plotRow[0] = -1; },
         "plotRow[0] is -1, outside 0 to 159"},
        {"axisRow", [](poly::Workbench& bench) { bench.plotter.axisRow = 32767; },
         "axisRow is 32767, outside 0 to 159"},
        {"axisColumn", [](poly::Workbench& bench) { bench.plotter.axisColumn = 640; },
         "axisColumn is 640, outside 0 to 639"},
        {"tickColumn", [](poly::Workbench& bench) { bench.plotter.tickColumn = -2; },
         "tickColumn is -2, outside 0 to 639"},
    };
    for (const auto& [name, spoil, fault] : cases) {
        poly::Workbench bench(scripted.console(), shell::defaultPackageState("C"), shell::UnitProfile{});
        spoil(bench);
        EXPECT_EQ(plotFault(bench), fault) << name;
    }
}

TEST_F(InvariantsTest, PolynomialRowsMustStayOnceTheHomeworkIsPastThePolynomial) {
    auto& console = scripted.console();
    console.setGraphicsScreen();
    console.printAt(22, 1, "P(X)= 3 X - 2 X + 5");
    console.printAt(21, 10, "2");
    PolynomialRows rows;
    unit.homeworkPoint = poly::HomeworkPoint::OfferGraph;
    EXPECT_EQ(rows.check(scripted.screen, unit), "");
    // The graph and the messages around it are free to change.
    console.printAt(20, 1, std::string(80, 'X'));
    console.printAt(23, 1, "STEP 1");
    console.drawLine(0, 0, 639, 159);
    unit.homeworkPoint = poly::HomeworkPoint::BeginIteration;
    EXPECT_EQ(rows.check(scripted.screen, unit), "");

    console.setPixel(100, 170);
    EXPECT_EQ(rows.check(scripted.screen, unit), "the pixel (100, 170) of the polynomial's rows changed");
    console.printAt(21, 79, "7");
    EXPECT_EQ(rows.check(scripted.screen, unit), "the polynomial's row 21 changed at column 79");

    // A new polynomial may be typed: from there the rows are kept afresh.
    unit.homeworkPoint = poly::HomeworkPoint::EnterPolynomial;
    EXPECT_EQ(rows.check(scripted.screen, unit), "");
    unit.homeworkPoint = poly::HomeworkPoint::OfferGraph;
    EXPECT_EQ(rows.check(scripted.screen, unit), "");
    EXPECT_EQ(rows.check(scripted.screen, unit), "");
}

}  // namespace
}  // namespace soak
