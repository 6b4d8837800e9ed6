// What the tests that drive a program in a real terminal share: tmux servers of their own,
// shell quoting, waiting for a screen, and the screen as a person reads it.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace programs {

inline std::string shellQuoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

inline std::string commandOutput(const std::string& command) {
    std::string output;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}

inline bool tmuxInstalled() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

inline bool eventually(const std::function<bool()>& condition,
                       std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Rows as a person reads them: trailing blanks and blank rows at the bottom do not show.
inline std::string visibleRows(const std::string& text) {
    std::vector<std::string> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        line.erase(line.find_last_not_of(' ') + 1);
        rows.push_back(line);
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    std::string joined;
    for (const auto& row : rows) joined += row + "\n";
    return joined;
}

// A tmux command on a private server, in UTF-8 and without the person's own settings.
inline std::string tmuxOn(const std::string& socket, const std::string& arguments) {
    return commandOutput("env -u TMUX LANG=C.UTF-8 LC_ALL=C.UTF-8 tmux -u -f /dev/null -L " + socket + " " +
                         arguments + " 2>&1");
}

}  // namespace programs

#define SKIP_WITHOUT_TMUX() \
    if (!programs::tmuxInstalled()) GTEST_SKIP() << "tmux is not installed"
