// A bare X server (Debian's xvfb) for the window tests that need a real display: Xvfb on a
// display of its own choosing, the program spawned on it, and xdotool (Debian's xdotool) to
// type to it and ask it about its windows.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "program_runner.h"

extern char** environ;

namespace programs {

inline bool installed(const char* tool) {
    return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0;
}

// The extra variables take the place of any of the same name in the test's own environment, whose
// first would otherwise be the one a program reads.
inline pid_t spawn(const std::vector<std::string>& arguments,
                   const std::vector<std::string>& extraEnvironment,
                   const posix_spawn_file_actions_t* actions = nullptr) {
    std::vector<std::string> environment;
    const auto overridden = [&](const std::string& variable) {
        for (const auto& extra : extraEnvironment)
            if (variable.compare(0, extra.find('=') + 1, extra, 0, extra.find('=') + 1) == 0) return true;
        return false;
    };
    for (char** variable = environ; *variable != nullptr; ++variable)
        if (!overridden(*variable)) environment.emplace_back(*variable);
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    std::vector<char*> argv, envp;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    for (const auto& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

// The exit status, or -1 when the process did not end in time (it is then stopped).
inline int waitFor(pid_t pid, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(pid, &status, WNOHANG) == pid) return testing_support::exitStatus(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

// SDL never lets go of the session bus connection it opens on X; under the leak checker of a
// sanitizer build that would count as the program's leak. The variable that says so, with its
// file written at this path; the leak checker then says nothing of it on standard error.
inline std::string dbusLeakAllowed(const std::string& suppressions) {
    writeFile(suppressions, "leak:libdbus-1.so\n");
    return "LSAN_OPTIONS=suppressions=" + suppressions + ":print_suppressions=0";
}

class DesktopTest : public ::testing::Test {
protected:
    // The display's size and depth, as Xvfb's -screen takes them.
    explicit DesktopTest(std::string screen = "1366x768x24") : screen_(std::move(screen)) {}

    void SetUp() override {
        if (!installed("Xvfb") || !installed("xdotool"))
            GTEST_SKIP() << "needs the Debian packages xvfb and xdotool";
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 3);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        // Xvfb picks a free display itself and writes its number to descriptor 3.
        server_ =
            spawn({"Xvfb", "-displayfd", "3", "-screen", "0", screen_, "-nolisten", "tcp"}, {}, &actions);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        ASSERT_GT(server_, 0);
        std::string number;
        char c;
        while (read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
        close(pipeEnds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        display_ = ":" + number;
    }

    void TearDown() override {
        if (program_ > 0) waitFor(program_, std::chrono::milliseconds(0));
        if (windowManager_ > 0) {
            kill(windowManager_, SIGTERM);
            waitFor(windowManager_, std::chrono::seconds(5));
        }
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitFor(server_, std::chrono::seconds(5));
        }
    }

    std::string path(const std::string& suffix) const {
        return ::testing::TempDir() + "desktop_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + suffix;
    }

    // Starts the program in a window on the display, its standard error to a file that errors()
    // reads. The extra variables come last and so outweigh the others, SDL_AUDIODRIVER too.
    void start(const std::string& executable, const std::string& scaling = "nearest",
               const std::vector<std::string>& extraEnvironment = {},
               const std::vector<std::string>& extraArguments = {}) {
        std::remove(path(".png").c_str());
        std::remove(path(".report").c_str());
        std::vector<std::string> environment = {
            "DISPLAY=" + display_, "SDL_AUDIODRIVER=dummy", "WINDOW_TEST_PICTURE=" + path(".png"),
            "WINDOW_TEST_REPORT=" + path(".report"), dbusLeakAllowed(path(".lsan"))};
        for (const auto& extra : extraEnvironment) {
            const auto name = extra.substr(0, extra.find('=') + 1);
            std::erase_if(environment, [&](const std::string& given) { return given.starts_with(name); });
            environment.push_back(extra);
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, path(".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        std::vector<std::string> arguments = {programFolder() + "/" + executable, "--console=window",
                                              "--scaling=" + scaling};
        arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
        program_ = spawn(arguments, environment, &actions);
        posix_spawn_file_actions_destroy(&actions);
        ASSERT_GT(program_, 0);
    }

    // What the program wrote to standard error.
    std::string errors() const { return readFile(path(".err")); }

    // Runs xdotool on the test's display; true when it succeeded.
    bool xdotool(const std::string& arguments) const {
        return std::system(("DISPLAY=" + display_ + " timeout 10 xdotool " + arguments + " >/dev/null 2>&1")
                               .c_str()) == 0;
    }

    std::string output(const std::string& command) const {
        const std::string file = path(".out");
        std::system(
            ("DISPLAY=" + display_ + " timeout 10 " + command + " >'" + file + "' 2>/dev/null").c_str());
        return readFile(file);
    }

    // The id of the window named exactly so, once it is shown; empty when none is in ten
    // seconds. (xdotool's own --sync looks only every half second.)
    std::string shownWindow(const std::string& name) const {
        for (int attempt = 0; attempt < 500; ++attempt) {
            const std::string id = output("xdotool search --onlyvisible --name '^" + name + "$'");
            if (!id.empty()) return id.substr(0, id.find('\n'));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return {};
    }

    // True once no window is named exactly so, within ten seconds.
    bool windowGone(const std::string& name) const {
        for (int attempt = 0; attempt < 500; ++attempt) {
            if (output("xdotool search --name '^" + name + "$'").empty()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // Starts a window manager (Debian's openbox) on the display; true once it manages the
    // desktop, which it says by the number of desktops it keeps on the root window.
    bool startWindowManager() {
        if (!installed("openbox")) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        windowManager_ = spawn({"openbox", "--sm-disable"}, {"DISPLAY=" + display_}, &actions);
        posix_spawn_file_actions_destroy(&actions);
        for (int attempt = 0; attempt < 500 && windowManager_ > 0; ++attempt) {
            if (xdotool("get_num_desktops")) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    bool sendSignal(int number) const { return program_ > 0 && kill(program_, number) == 0; }

    bool waitForGeometry(const std::string& title, const std::string& size) const {
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (output("xdotool search --name " + title + " getwindowgeometry").find("Geometry: " + size) !=
                std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // Sends the signal every millisecond until the program has ended: its exit status, or -1
    // when a signal itself ended it or it did not end within ten seconds.
    int finishUnderSignals(int number) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int status = 0;
        while (std::chrono::steady_clock::now() < until) {
            if (waitpid(program_, &status, WNOHANG) == program_) {
                program_ = -1;
                return testing_support::exitStatus(status);
            }
            kill(program_, number);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return finish();
    }

    int finish() {
        const int status = waitFor(program_, std::chrono::seconds(10));
        program_ = -1;
        return status;
    }

    std::string reportLine(const std::string& name) const {
        std::istringstream lines(readFile(path(".report")));
        std::string line;
        while (std::getline(lines, line))
            if (line.compare(0, name.size() + 1, name + " ") == 0) return line.substr(name.size() + 1);
        return "(none)";
    }

    std::string screen_;
    pid_t server_ = -1;
    pid_t program_ = -1;
    pid_t windowManager_ = -1;
    std::string display_;
};

}  // namespace programs
