#include "session/chaining.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/key_script.h"
#include "core/printable_text.h"
#include "session/executable_folder.h"
#include "session/temporary_file.h"

namespace console {

namespace {

// Room for the keys left of the longest script a program takes, written back as names, and
// a mebibyte for the screen, the state and the other carried values.
constexpr std::size_t largestHandover = longestKeyScript * longestKeyNameOfOneByte + (std::size_t(1) << 20);

bool writeAll(int descriptor, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(descriptor, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        written += std::size_t(n);
    }
    return true;
}

}  // namespace

std::string executableOf(const std::string& program) {
    std::string name;
    for (char c : program) name += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    return executableFolder() + "/" + name;
}

ChainFailure chainTo(const std::string& program, const Handover& handover) {
    const std::string path = executableOf(program);
    const std::string shown = printableText(path);
    const auto cannotStart = [&program](const std::string& cause) {
        return ChainFailure{unstartableProgramStatus, "cannot start " + program + ": " + cause};
    };
    struct stat found {};
    if (stat(path.c_str(), &found) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {missingProgramStatus, "cannot start " + program + ": " + shown + " is missing"};
        return cannotStart(shown + ": " + std::strerror(errno));
    }
    if (!S_ISREG(found.st_mode)) return cannotStart(shown + " is not a program file");
    if (access(path.c_str(), X_OK) != 0)
        return cannotStart(shown + " cannot be run: " + std::strerror(errno));

    std::string folder;
    // The hand-over travels in an unnamed file, not inherited until the next program starts.
    const int descriptor = unnamedTemporaryFile(folder);
    if (descriptor < 0)
        return cannotStart("no temporary file for the hand-over in " + printableText(folder) + ": " +
                           std::strerror(errno));
    if (!writeAll(descriptor, serializeHandover(handover)) || lseek(descriptor, 0, SEEK_SET) != 0 ||
        fcntl(descriptor, F_SETFD, 0) != 0) {
        const int error = errno;
        close(descriptor);
        return cannotStart("the hand-over cannot be written: " + std::string(std::strerror(error)));
    }

    const std::string option = "--handover-fd=" + std::to_string(descriptor);
    std::fflush(nullptr);
    char* arguments[] = {const_cast<char*>(path.c_str()), const_cast<char*>(option.c_str()), nullptr};
    execv(path.c_str(), arguments);
    const int error = errno;
    close(descriptor);
    return cannotStart(shown + ": " + std::strerror(error));
}

std::optional<std::string> handedOverText(std::optional<int> givenDescriptor, const std::string&) {
    if (!givenDescriptor) return std::nullopt;
    const int descriptor = *givenDescriptor;
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(descriptor, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            throw HandoverError("hand-over: cannot be read from descriptor " + std::to_string(descriptor));
        if (n == 0) break;
        text.append(buffer, std::size_t(n));
        if (text.size() > largestHandover) throw HandoverError("hand-over: too large");
    }
    close(descriptor);
    return text;
}

}  // namespace console
