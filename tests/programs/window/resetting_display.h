// A display of the test's own in front of a real X server, which passes every connection
// through to it but behaves as a bare X server does while it resets after its last client has
// left: the first connection made when none is open is closed at once.
#pragma once

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace programs {

class ResettingDisplay {
public:
    // In front of the real display, ":N"; name() is ":" alone when no free number was found.
    explicit ResettingDisplay(const std::string& realDisplay) : real_(realDisplay.substr(1)) {
        for (int number = 900; number < 1000 && listener_ < 0; ++number) {
            const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const auto [address, length] = abstractAddress(std::to_string(number));
            if (bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 && listen(fd, 16) == 0) {
                listener_ = fd;
                number_ = std::to_string(number);
            } else {
                close(fd);
            }
        }
        if (listener_ < 0 || pipe(stop_) != 0) return;
        thread_ = std::thread([this] { run(); });
    }
    ~ResettingDisplay() {
        if (thread_.joinable()) {
            (void)!write(stop_[1], "x", 1);
            thread_.join();
        }
        for (const auto& [client, server] : pairs_) close(client), close(server);
        for (const int fd : {listener_, stop_[0], stop_[1]})
            if (fd >= 0) close(fd);
    }
    ResettingDisplay(const ResettingDisplay&) = delete;
    ResettingDisplay& operator=(const ResettingDisplay&) = delete;

    std::string name() const { return ":" + number_; }
    // Read once the programs are done: how many connections were closed as they came.
    int dropped() const { return dropped_; }

private:
    static std::pair<sockaddr_un, socklen_t> abstractAddress(const std::string& number) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = "/tmp/.X11-unix/X" + number;
        path.copy(address.sun_path + 1, path.size());
        return {address, socklen_t(offsetof(sockaddr_un, sun_path) + 1 + path.size())};
    }

    // Copies what one end has to the other; false once it has closed.
    static bool pass(int from, int to) {
        char buffer[65536];
        const ssize_t got = read(from, buffer, sizeof buffer);
        if (got <= 0) return false;
        for (ssize_t sent = 0; sent < got;) {
            // An end that has gone since must not raise SIGPIPE in the test.
            const ssize_t n = send(to, buffer + sent, std::size_t(got - sent), MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += n;
        }
        return true;
    }

    void run() {
        bool everConnected = false;
        for (;;) {
            std::vector<pollfd> watched = {{stop_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
            for (const auto& [client, server] : pairs_) {
                watched.push_back({client, POLLIN, 0});
                watched.push_back({server, POLLIN, 0});
            }
            if (poll(watched.data(), watched.size(), -1) < 0) continue;
            if (watched[0].revents != 0) return;
            // Connections that ended are let go before a new one is taken, as the server does.
            std::vector<std::pair<int, int>> open;
            for (std::size_t i = 0; i < pairs_.size(); ++i) {
                const auto [client, server] = pairs_[i];
                const short fromClient = watched[2 + 2 * i].revents, fromServer = watched[3 + 2 * i].revents;
                const bool ended =
                    (fromClient != 0 && !pass(client, server)) || (fromServer != 0 && !pass(server, client));
                if (ended) {
                    close(client);
                    close(server);
                } else {
                    open.emplace_back(client, server);
                }
            }
            pairs_ = std::move(open);
            if (watched[1].revents == 0) continue;
            const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            if (everConnected && pairs_.empty() && dropped_ == 0) {
                ++dropped_;
                close(client);
                continue;
            }
            const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const auto [address, length] = abstractAddress(real_);
            if (connect(server, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
                close(server);
                close(client);
                continue;
            }
            everConnected = true;
            pairs_.emplace_back(client, server);
        }
    }

    std::string real_;
    std::string number_;
    int listener_ = -1;
    int stop_[2] = {-1, -1};
    std::vector<std::pair<int, int>> pairs_;  // each connection and its way on to the real server
    int dropped_ = 0;
    std::thread thread_;
};

}  // namespace programs
