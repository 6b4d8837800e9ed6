// A program of the package in its terminal front end on a pty of 80 x 25, as a person's
// terminal would run it: what it writes is read back, and keys are typed into it.
#pragma once

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace bench {

// Output that pauses this long is taken as complete.
inline constexpr int quietMilliseconds = 300;

class PtySession {
public:
    // The locale decides what the front end sends: UTF-8, or ASCII alone.
    explicit PtySession(const char* program, const char* locale = "C.UTF-8") {
        winsize size{};
        size.ws_row = 25;
        size.ws_col = 80;
        child_ = forkpty(&master_, nullptr, nullptr, &size);
        if (child_ == 0) {
            setenv("TERM", "xterm-256color", 1);
            // The figures are those of the locale given, whatever the locale of the run.
            setenv("LC_ALL", locale, 1);
            execl(program, program, "--console=terminal", static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~PtySession() {
        if (child_ <= 0) return;
        kill(child_, SIGTERM);
        waitpid(child_, nullptr, 0);
        close(master_);
    }
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    bool started() const { return child_ > 0; }
    pid_t child() const { return child_; }

    // Everything the program writes until it falls quiet.
    std::string drain() {
        std::string output;
        char buffer[65536];
        pollfd ready{master_, POLLIN, 0};
        while (poll(&ready, 1, quietMilliseconds) > 0) {
            const ssize_t n = read(master_, buffer, sizeof buffer);
            if (n <= 0) break;
            output.append(buffer, std::size_t(n));
        }
        return output;
    }

    // Types the keys and gives back what the program answered.
    std::string type(const std::string& keys) {
        if (write(master_, keys.data(), keys.size()) != ssize_t(keys.size())) return {};
        return drain();
    }

    // Types the bytes and reads until the wanted byte comes; false if it does not within
    // limitMilliseconds.
    bool typeAndWaitFor(const std::string& bytes, char wanted, int limitMilliseconds) {
        if (write(master_, bytes.data(), bytes.size()) != ssize_t(bytes.size())) return false;
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMilliseconds);
        char buffer[4096];
        pollfd ready{master_, POLLIN, 0};
        while (std::chrono::steady_clock::now() < until) {
            if (poll(&ready, 1, 50) <= 0) continue;
            const ssize_t n = read(master_, buffer, sizeof buffer);
            if (n <= 0) return false;
            if (std::string(buffer, std::size_t(n)).find(wanted) != std::string::npos) return true;
        }
        return false;
    }

private:
    pid_t child_ = -1;
    int master_ = -1;
};

}  // namespace bench
