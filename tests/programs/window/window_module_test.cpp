// The window front end as a module opened at run time: what a program does when the module
// is missing or broken, and that what the module throws still reaches the program.
#include "frontends/window/window_module.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "program_runner.h"
#include "session/handover.h"

namespace programs {
namespace {

using testing_support::exitStatus;

// A copy of newton-unit in a folder of its own, where no module lies beside it.
class LonelyProgram : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = ::testing::TempDir() + "lonely_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::filesystem::copy_file(programFolder() + "/newton-unit", folder_ + "/newton-unit");
        std::filesystem::permissions(folder_ + "/newton-unit", std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
    }

    // Runs a program with an offscreen display named, standard error kept; status and errors.
    std::pair<int, std::string> runWithDisplay(const std::string& program,
                                               const std::string& arguments) const {
        const std::string errors = folder_ + "/errors";
        const std::string command =
            "timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen "
            "SDL_AUDIODRIVER=dummy WINDOW_TEST_KEYS=4 '" +
            program + "' " + arguments + " 2>'" + errors + "' </dev/null >/dev/null";
        const int status = exitStatus(std::system(command.c_str()));
        return {status, readFile(errors)};
    }

    std::string folder_;
};

TEST_F(LonelyProgram, AWindowAskedForWithoutItsModuleNamesTheFile) {
    const auto [status, errors] = runWithDisplay(folder_ + "/newton-unit", "--console=window");
    EXPECT_EQ(status, 2);
    EXPECT_NE(errors.find(console::windowModuleFileName), std::string::npos) << errors;
    EXPECT_NE(errors.find(folder_ + "/../lib/tarvelin-units"), std::string::npos) << errors;
}

TEST_F(LonelyProgram, AModuleThatCannotBeOpenedIsNamedWithTheReason) {
    const std::string module = folder_ + "/" + console::windowModuleFileName;
    writeFile(module, "not a shared object");
    const auto [status, errors] = runWithDisplay(folder_ + "/newton-unit", "--console=window");
    EXPECT_EQ(status, 2);
    EXPECT_NE(errors.find("cannot be loaded from " + module), std::string::npos) << errors;
}

TEST_F(LonelyProgram, TheInstalledPlaceIsFoundBesideTheProgramsFolder) {
    const std::string programs = folder_ + "/bin", modules = folder_ + "/lib/tarvelin-units/front-ends";
    std::filesystem::create_directories(programs);
    std::filesystem::create_directories(modules);
    std::filesystem::rename(folder_ + "/newton-unit", programs + "/newton-unit");
    std::filesystem::copy_file(programFolder() + "/" + console::windowModuleFileName,
                               modules + "/" + console::windowModuleFileName);
    const auto [status, errors] = runWithDisplay(programs + "/newton-unit", "--console=window");
    EXPECT_EQ(status, 0) << errors;
    EXPECT_EQ(errors, "");
}

TEST_F(LonelyProgram, AutoGoesOnInTheTerminalWhenNoWindowOpens) {
    if (std::system("command -v script >/dev/null 2>&1") != 0) GTEST_SKIP() << "needs script (util-linux)";
    struct FallbackCase {
        const char* what;
        std::string program;
        const char* display;
    };
    const FallbackCase cases[] = {
        {"no module", folder_ + "/newton-unit", "SDL_VIDEODRIVER=offscreen"},
        {"a display that does not answer", programFolder() + "/newton-unit", "DISPLAY=:9999"},
    };
    writeFile(folder_ + "/keys", "4");
    // SDL never lets go of the session bus connection it opens while looking for a display;
    // under the leak checker of a sanitizer build that would count as the program's leak.
    writeFile(folder_ + "/lsan", "leak:libdbus-1.so\n");
    for (const auto& [what, program, display] : cases) {
        const std::string errors = folder_ + "/errors", screen = folder_ + "/screen";
        // script gives the program a terminal of its own, of a size that shows the screen: keys
        // from a script wait while the screen is hidden.
        const std::string command = "timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                    std::string(display) + " LSAN_OPTIONS=suppressions='" + folder_ +
                                    "/lsan' TERM=xterm LINES=30 COLUMNS=100 script -qec \"'" + program +
                                    "' --keys='" + folder_ + "/keys' --key-delay=0 2>'" + errors +
                                    "'\" /dev/null >'" + screen + "' </dev/null";
        EXPECT_EQ(exitStatus(std::system(command.c_str())), 0) << what << ": " << readFile(errors);
        // SDL may say why the display did not answer; the program itself has nothing to say.
        EXPECT_EQ(readFile(errors).find("NEWTON-UNIT"), std::string::npos)
            << what << ": " << readFile(errors);
        EXPECT_NE(readFile(screen).find("END OF EXECUTION"), std::string::npos) << what;
    }
}

// The window comes before the terminal: a person at a desktop who starts a program from a
// terminal window gets the program's own window.
TEST_F(LonelyProgram, AutoOpensTheWindowWhereATerminalAndADisplayAreBothThere) {
    if (std::system("command -v script >/dev/null 2>&1") != 0) GTEST_SKIP() << "needs script (util-linux)";
    writeFile(folder_ + "/keys", "4");
    writeFile(folder_ + "/lsan", "leak:libdbus-1.so\n");
    const std::string errors = folder_ + "/errors", screen = folder_ + "/screen",
                      picture = folder_ + "/window.png";
    const std::string command =
        "timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen "
        "SDL_AUDIODRIVER=dummy WINDOW_TEST_PICTURE='" +
        picture + "' LSAN_OPTIONS=suppressions='" + folder_ +
        "/lsan' TERM=xterm LINES=30 COLUMNS=100 script -qec \"'" + programFolder() +
        "/newton-unit' --console=auto --keys='" + folder_ + "/keys' --key-delay=0 2>'" + errors +
        "'\" /dev/null >'" + screen + "' </dev/null";
    EXPECT_EQ(exitStatus(std::system(command.c_str())), 0) << readFile(errors);
    EXPECT_TRUE(std::filesystem::exists(picture)) << "the window showed no picture";
    EXPECT_EQ(readFile(screen).find("END OF EXECUTION"), std::string::npos) << "the terminal was used";
}

TEST(WindowModule, ABadCarriedPlaceThrownInTheModuleEndsTheStartAsBadInput) {
    console::StateRecord state;
    for (const char* name :
         {"normalForeground", "normalBackground", "highlightForeground", "highlightBackground",
          "borderColour", "lastChoice", "unitsStarted", "soundOn", "packageVersion"})
        state.push_back({name, int16_t(1)});
    state.push_back({"displayKind", std::string("C")});
    state.push_back({"selectPromptShown", std::string("Y")});
    state.push_back({"returnCount", int16_t(0)});
    state.push_back({"packageName", std::string("TARVELIN")});
    console::Handover handover;
    handover.state = state;
    handover.screen = console::Screen().state();
    handover.carried = {{"console", "window"}, {"window-x", "10"},       {"window-y", "10"},
                        {"window-width", "0"}, {"window-height", "480"}, {"window-mode", "windowed"}};
    const std::string path = ::testing::TempDir() + "bad_window_place.handover";
    writeFile(path, console::serializeHandover(handover));
    const std::string errors = ::testing::TempDir() + "bad_window_place.err";
    const std::string command =
        "timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen "
        "SDL_AUDIODRIVER=dummy '" +
        programFolder() + "/newton-unit' --handover-fd=3 3<'" + path + "' 2>'" + errors +
        "' </dev/null >/dev/null";
    EXPECT_EQ(exitStatus(std::system(command.c_str())), 2);
    EXPECT_NE(readFile(errors).find("hand-over: window-width '0' is not a number from 1"), std::string::npos)
        << readFile(errors);
}

}  // namespace
}  // namespace programs
