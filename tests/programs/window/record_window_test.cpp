// The screenshot key and recording in the window, on SDL's offscreen video driver: the
// window's test script pushes the keys through SDL's event queue.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "program_runner.h"

namespace programs {
namespace {

struct WindowSession {
    int status = -1;
    std::string errors;
    std::string recording;
    std::map<std::string, std::string> report;
    std::vector<std::string> pictures;  // the PNG files left in the current folder
    std::string folder;
};

// Runs the program in a folder of its own, which is where screenshots go.
WindowSession runInWindowRecording(const std::string& program, const std::string& script) {
    WindowSession session;
    session.folder = ::testing::TempDir() + "window_record_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    std::filesystem::remove_all(session.folder);
    std::filesystem::create_directories(session.folder);
    const std::string command = "cd '" + session.folder +
                                "' && timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen "
                                "SDL_AUDIODRIVER=dummy WINDOW_TEST_KEYS='" +
                                script + "' WINDOW_TEST_REPORT=report.txt '" + programFolder() + "/" +
                                program + "' --console=window --record=session.keys 2>errors.txt </dev/null";
    const int status = std::system(command.c_str());
    session.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    session.errors = readFile(session.folder + "errors.txt");
    session.recording = readFile(session.folder + "session.keys");
    std::istringstream lines(readFile(session.folder + "report.txt"));
    for (std::string line; std::getline(lines, line);)
        if (const auto blank = line.find(' '); blank != std::string::npos)
            session.report[line.substr(0, blank)] = line.substr(blank + 1);
    for (const auto& entry : std::filesystem::directory_iterator(session.folder))
        if (entry.path().extension() == ".png") session.pictures.push_back(entry.path().filename());
    return session;
}

TEST(RecordInTheWindow, TheScreenshotKeySavesTheHeadlessPictureAndNeverReachesTheProgram) {
    struct Case {
        const char* what;
        std::string before;  // the keys before F12, on their way to the screen pictured
        std::string after;
    };
    const Case cases[] = {{"the menu", "", "x"}, {"the lesson", "1", ""}};
    for (const Case& c : cases) {
        const WindowSession window = runInWindowRecording("newton-unit", c.before + "<F12>" + c.after);
        ASSERT_EQ(window.status, 0) << c.what << ": " << window.errors;
        ASSERT_EQ(window.pictures.size(), 1u) << c.what << ": " << window.errors;
        const std::string& picture = window.pictures.front();
        EXPECT_EQ(picture.substr(0, 12), "newton-unit-") << picture;
        EXPECT_EQ(window.errors, "newton-unit: screen saved as " + picture + "\n") << c.what;
        EXPECT_EQ(window.report.at("title"), "newton-unit: screen saved as " + picture) << c.what;
        const std::string headless = headlessPicture("newton-unit", c.before);
        ASSERT_NE(headless, "") << c.what;
        EXPECT_TRUE(readFile(window.folder + picture) == headless)
            << c.what << ": as the headless 4:3 picture";
        // Only the x after it is refused; F12 never arrived.
        EXPECT_EQ(window.report.at("beeps"), c.after.empty() ? "0" : "1") << c.what;
        EXPECT_EQ(window.recording, c.before + c.after) << c.what;
    }
}

}  // namespace
}  // namespace programs
