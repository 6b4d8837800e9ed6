// Writes well-formed hand-overs into a folder, as seeds for the hand-over fuzzer: the
// states the programs really hand each other, on a text and on a graphics screen.
#include <cstdio>
#include <fstream>
#include <string>

#include "core/screen.h"
#include "session/carried_values.h"
#include "session/handover.h"
#include "shell/package_state.h"
#include "wrappers/trace.h"

namespace {

console::Screen::State textScreen() {
    console::Screen screen;
    screen.setForeground(1);
    screen.setBackground(7);
    screen.setBorder(4);
    screen.clear();
    screen.locate(2, 16);
    screen.print("    R O O T S    O F    P O L Y N O M I A L S   ");
    screen.locate(23, 78);
    screen.print("1");
    screen.setCursorVisibility(console::CursorVisibility::Hidden);
    return screen.state();
}

console::Screen::State graphicsScreen() {
    console::Screen screen;
    screen.setGraphicsMode();
    screen.drawLine(0, 79, 639, 79);
    screen.locate(25, 80);
    screen.print("Z");
    return screen.state();
}

void write(const std::string& folder, const std::string& name, const console::Handover& handover) {
    std::ofstream out(folder + "/" + name, std::ios::binary | std::ios::trunc);
    out << console::serializeHandover(handover);
    if (!out) std::fprintf(stderr, "cannot write %s/%s\n", folder.c_str(), name.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    // The keys as a script, which a hand-over may carry in place of a file of them.
    console::Handover colour{shell::defaultPackageState("C").record(), textScreen(), {}};
    console::carryFrontEndName(colour.carried, "headless");
    colour.carried["keys"] = "2 1<Enter>1<Enter>-2<Enter> <F1>N<lt>";
    console::TraceSettings{"/tmp/trace with blank%.txt"}.write(colour.carried);
    write(folder, "colour-text", colour);

    shell::PackageState monochrome = shell::defaultPackageState("M");
    monochrome.selectPromptShown = "N";
    console::Handover graphics{monochrome.record(), graphicsScreen(), {}};
    graphics.carried = {{"console", "headless"}, {"keys", ""}};
    write(folder, "monochrome-graphics", graphics);

    console::Handover terminal{shell::defaultPackageState("").record(),
                               textScreen(),
                               {{"console", "terminal"}, {"replay-keys", "1<Enter>"}, {"key-delay", "250"}}};
    write(folder, "plain-terminal", terminal);

    // Well formed as a hand-over, but with front-end values that hold control characters,
    // which a refusal must not echo to the terminal.
    terminal.carried["key-delay"] = "2\x1b[2J";
    write(folder, "terminal-escape-in-delay", terminal);
    colour.carried["keys"] = "1<Ent\x1b[2Jer>";
    write(folder, "headless-escape-in-keys", colour);
    return 0;
}
