// A terminal smaller than the screen, as the 80 x 24 most terminal windows open at, is asked
// once to grow to 80 x 25 with the window-size request; the last program of the chain gives
// the size back. Where the request is not carried out, the message of a too small terminal
// stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tmux_pane.h"

namespace programs {
namespace {

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

const std::string growTo80By25 = "\x1b[8;25;80t";

// tmux does not carry the request out: it is sent once, by the first program alone, and
// nothing is given back, since nothing grew.
TEST(TerminalSizeRequest, ATerminalThatDoesNotGrowIsAskedOnceAndKeepsTheMessage) {
    SKIP_WITHOUT_TMUX();
    struct Case {
        int columns, lines;
        std::size_t requests;
        std::string request;
    };
    const Case cases[] = {
        {80, 24, 1, growTo80By25},
        {70, 20, 1, growTo80By25},
        {100, 20, 1, "\x1b[8;25;100t"},
        {80, 25, 0, growTo80By25},
    };
    for (const auto& [columns, lines, requests, request] : cases) {
        TmuxPane pane("tarvelin", "export LANG=C.UTF-8", columns, lines);
        pane.recordOutput("output");
        pane.start();
        if (requests > 0) {
            ASSERT_TRUE(pane.showsSomewhere("The screen needs 80 x 25.")) << columns << " x " << lines;
            pane.resize(std::max(columns, 80), 25);
        }
        ASSERT_TRUE(pane.showsSomewhere("R O O T S")) << pane.screen();
        pane.type("1");
        ASSERT_TRUE(pane.showsSomewhere("N E W T O N")) << pane.screen();
        pane.type("4");
        ASSERT_TRUE(pane.ended()) << columns << " x " << lines;
        pane.stopRecording();
        const std::string sent = pane.file("output");
        EXPECT_EQ(countOf(sent, request), requests) << columns << " x " << lines;
        const std::string giveBack = "\x1b[8;" + std::to_string(lines) + ";" + std::to_string(columns) + "t";
        EXPECT_EQ(countOf(sent, giveBack), 0u) << columns << " x " << lines << ": nothing given back";
    }
}

bool installed(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// An xterm with its window operations allowed grows; a script that waits while the screen is
// hidden goes on through the chain, and the shell has its 80 x 24 again at the end.
TEST(TerminalSizeRequest, AnXtermThatGrowsIsGivenItsSizeBackAtTheEndOfTheChain) {
    if (!installed("xterm") || !installed("Xvfb")) GTEST_SKIP() << "needs the Debian packages xterm and xvfb";
    const std::string folder = ::testing::TempDir() + "xterm_size/";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    writeFile(folder + "tour.keys", "14");
    writeFile(folder + "in.sh", "stty size > before\n" + shellQuoted(programFolder() + "/tarvelin") +
                                    " --console=terminal --keys=tour.keys --key-delay=0 2>errors.txt\n"
                                    "echo $? > status\n"
                                    // The terminal follows the request as it gets to it.
                                    "for i in $(seq 100); do [ \"$(stty size)\" = '24 80' ] && break; "
                                    "sleep 0.02; done\n"
                                    "stty size > after\n");
    // Xvfb writes the display it chose once it takes connections.
    const std::string script = "cd " + shellQuoted(folder) +
                               " && { Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>display "
                               "2>/dev/null & server=$!; }; "
                               "while [ ! -s display ]; do sleep 0.02; done; "
                               "DISPLAY=:$(cat display) LANG=C.UTF-8 timeout 30 xterm -xrm "
                               "'XTerm*allowWindowOps: true' -geometry 80x24 -e sh in.sh 2>/dev/null; "
                               "kill $server";
    std::system(("bash -c " + shellQuoted(script)).c_str());
    EXPECT_EQ(readFile(folder + "status"), "0\n") << readFile(folder + "errors.txt");
    EXPECT_EQ(readFile(folder + "before"), "24 80\n");
    EXPECT_EQ(readFile(folder + "after"), "24 80\n");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace programs
