// A pane of a private tmux server that runs one program of the package in the terminal
// front end, in a folder of its own, under a locale and a terminal type of the test's
// choice: standard error to a file, the exit status noted when the program ends. A test
// that needs the shell around the program to do more gives a script of its own.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "program_runner.h"
#include "tmux_support.h"

namespace programs {

class TmuxPane {
public:
    // The environment is shell text run before the program, such as "export LANG=C"; the
    // arguments are shell words after --console=terminal. The program starts once start()
    // is called, so that its output can be recorded from the first byte.
    TmuxPane(const std::string& program, const std::string& environment, int columns = 80, int lines = 25,
             const std::string& arguments = "")
        : TmuxPane(Script{programScript(program, environment, arguments), "READY"}, columns, lines) {}
    ~TmuxPane() {
        tmux("kill-server");
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    TmuxPane(const TmuxPane&) = delete;
    TmuxPane& operator=(const TmuxPane&) = delete;

    std::string tmux(const std::string& arguments) const { return tmuxOn(socket_, arguments); }
    // Everything the program writes to the terminal from now on goes to that file.
    void recordOutput(const std::string& name) const {
        tmux("pipe-pane -t pane " + shellQuoted("cat > " + shellQuoted(folder + name)));
    }
    void stopRecording() const { tmux("pipe-pane -t pane"); }
    void start() const { writeFile(folder + "go", ""); }

    std::string screen() const { return visibleRows(tmux("capture-pane -p -t pane")); }
    std::string screenWithColours() const { return tmux("capture-pane -e -p -t pane"); }
    // Row 1 to the pane's last, as captured with its colours and attributes.
    std::string rowWithColours(int row) const {
        std::istringstream rows(screenWithColours());
        std::string line;
        for (int i = 0; i < row; ++i) std::getline(rows, line);
        return line;
    }
    std::string title() const { return tmux("display-message -p -t pane '#{pane_title}'"); }
    void type(const std::string& text) const { tmux("send-keys -t pane -l -- " + shellQuoted(text)); }
    void press(const std::string& keyName) const { tmux("send-keys -t pane " + keyName); }
    void resize(int columns, int lines) const {
        tmux("resize-window -t pane -x " + std::to_string(columns) + " -y " + std::to_string(lines));
    }

    bool shows(const std::string& expected,
               std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) const {
        return eventually([&] { return screen() == expected; }, limit);
    }
    bool showsSomewhere(const std::string& text) const {
        return eventually([&] { return screen().find(text) != std::string::npos; });
    }
    std::string file(const std::string& name) const { return readFile(folder + name); }
    bool waitForFile(const std::string& name) const {
        return eventually([&] { return !file(name).empty(); });
    }
    // A program built with the sanitizers may take seconds to check its memory on the way
    // out, on a busy machine more.
    bool ended() const {
        return eventually([&] { return !file("status.txt").empty(); }, std::chrono::milliseconds(30000));
    }
    // The program sleeps where the kernel's name for its wait has one of these in it: "poll"
    // in its wait for input, which only a key or a signal ends, "sleep" in a pause.
    bool sleepsIn(const std::vector<std::string>& waits) const {
        return eventually([&] {
            const std::string pid = file("program.pid");
            if (pid.empty()) return false;
            const std::string wait = readFile("/proc/" + pid.substr(0, pid.find('\n')) + "/wchan");
            return std::any_of(waits.begin(), waits.end(),
                               [&](const std::string& name) { return wait.find(name) != std::string::npos; });
        });
    }
    bool waitsForInput() const { return sleepsIn({"poll"}); }
    void signalProgram(const std::string& signal) const {
        std::system(("kill -" + signal + " " + file("program.pid")).c_str());
    }

    std::vector<std::string> pictures() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".png") names.push_back(entry.path().filename());
        return names;
    }

    std::string folder;

protected:
    struct Script {
        std::string body;   // shell text run in the pane's folder
        std::string ready;  // what the pane shows once the body waits for start()
    };
    TmuxPane(const Script& script, int columns, int lines) {
        static int count = 0;
        socket_ = "pane-" + std::to_string(getpid()) + "-" + std::to_string(++count);
        folder = ::testing::TempDir() + socket_ + "/";
        std::filesystem::remove_all(folder);
        mkdir(folder.c_str(), 0700);
        // Job control gives the program a process group of its own, as an interactive shell
        // would, so that Ctrl+C reaches the program alone.
        writeFile(folder + "run.sh", "set -m\ncd " + shellQuoted(folder) + "\n" + script.body);
        tmux("new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(lines) + " -s pane " +
             shellQuoted("sh " + shellQuoted(folder + "run.sh")));
        eventually([&] { return screen().find(script.ready) != std::string::npos; });
    }

private:
    // The server's own locale reaches the pane; the test's choice replaces it.
    static std::string programScript(const std::string& program, const std::string& environment,
                                     const std::string& arguments) {
        return "unset LC_ALL LC_CTYPE LANG\n"
               "export TERM=xterm-256color\n" +
               environment +
               "\n"
               "printf 'READY\\n'\n"
               "while [ ! -e go ]; do sleep 0.02; done\n"
               "sh -c 'echo $$ > program.pid; exec \"$0\" --console=terminal \"$@\"' " +
               shellQuoted(programFolder() + "/" + program) + " " + arguments +
               " 2>errors.txt\n"
               "echo $? > status.txt\n"
               "exec sleep 60\n";
    }

    std::string socket_;
};

}  // namespace programs
