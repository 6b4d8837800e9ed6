// A picture taken with F12 that cannot be saved does not end the session: it is said at once
// where a saved picture is said, and again at the end, which then has status 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tmux_pane.h"

namespace programs {
namespace {

// A pane whose program runs in a folder that is gone: no file can be made there, not even
// by root. Its standard error and status go to the pane's own folder.
class GoneFolderPane : public TmuxPane {
public:
    GoneFolderPane(const std::string& program, int lines)
        : TmuxPane(Script{"export TERM=tmux-256color LANG=C.UTF-8\n"
                          "home=$PWD\n"
                          "printf 'READY\\n'\n"
                          "while [ ! -e go ]; do sleep 0.02; done\n"
                          "mkdir gone && cd gone && rmdir \"$home/gone\"\n" +
                              shellQuoted(programFolder() + "/" + program) +
                              " --console=terminal 2>\"$home/errors.txt\"\n"
                              "echo $? > \"$home/status.txt\"\n"
                              "exec sleep 60\n",
                          "READY"},
                   80, lines) {}
};

TEST(ScreenshotFailureInTheTerminal, APictureThatCannotBeSavedIsSaidAtOnceAndAgainAtTheEnd) {
    SKIP_WITHOUT_TMUX();
    struct Case {
        std::string program;
        std::string title;     // what the program shows first
        std::string keys;      // from there to the end, through a chain or not
        std::string onTheWay;  // what a screen on the way shows
    };
    const Case cases[] = {
        {"newton-unit", "N E W T O N", "1MY4", "COMPUTES THE REAL ROOTS"},
        {"tarvelin", "R O O T S", "14", "N E W T O N"},
    };
    for (const Case& c : cases) {
        GoneFolderPane pane(c.program, 26);
        const std::string title = pane.title();
        pane.start();
        ASSERT_TRUE(pane.showsSomewhere(c.title)) << pane.screen();
        pane.press("F12");
        const std::string said = c.program + ": cannot save the screen as " + c.program + "-";
        ASSERT_TRUE(eventually([&] { return pane.title().starts_with(said); })) << pane.title();
        EXPECT_TRUE(pane.title().ends_with(".png: No such file or directory\n")) << pane.title();
        const std::string note = pane.title().substr(0, pane.title().size() - 1);
        // Below the screen, as far as the line is wide.
        EXPECT_TRUE(pane.showsSomewhere("\n" + note.substr(0, 70))) << pane.screen();
        // The session goes on.
        pane.type(c.keys.substr(0, 1));
        EXPECT_TRUE(pane.showsSomewhere(c.onTheWay)) << c.program << "\n" << pane.screen();
        pane.type(c.keys.substr(1));
        ASSERT_TRUE(pane.ended()) << c.program << "\n" << pane.screen();
        EXPECT_EQ(pane.file("status.txt"), "1\n") << c.program;
        EXPECT_EQ(pane.title(), title) << c.program;
        const std::string errors = pane.file("errors.txt");
        // Once, as it was said at once, by the program that took the picture.
        EXPECT_EQ(errors, note + "\n") << c.program;
        EXPECT_EQ(pane.screen(), "READY\nEND OF EXECUTION\n") << c.program;
    }
}

}  // namespace
}  // namespace programs
