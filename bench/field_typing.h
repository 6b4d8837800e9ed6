// The homework's 8-cell number field at row 25, column 71, on a console and a shell of its
// own, typed into with the keys the front end gives until it gives none.
#pragma once

#include "bench_front_end.h"
#include "session/console.h"
#include "shell/shell.h"

namespace bench {

inline void typeIntoField(BenchFrontEnd& frontEnd, console::ScreenMode mode) {
    console::Screen screen;
    console::Console console(frontEnd, screen);
    shell::Shell shell(console, shell::defaultPackageState("C"), shell::UnitProfile{});
    shell.buildBlanks();
    shell.buildKeySetTable();
    // The homework's fields are on the graphics screen, where every character is drawn.
    if (mode == console::ScreenMode::Graphics) console.setGraphicsScreen();
    shell.keySet = shell::SignedDecimal;
    shell.fieldRow = 25;
    shell.fieldColumn = 71;
    shell.fieldWidth = 8;
    try {
        shell.editField();
    } catch (const console::ProgramEnd&) {
        // The keys ran out.
    }
}

}  // namespace bench
