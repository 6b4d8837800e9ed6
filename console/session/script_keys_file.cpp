// The file of a key script's keys along a chain, on POSIX: see session/script_keys.h.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/printable_text.h"
#include "session/front_end.h"
#include "session/handover.h"
#include "session/script_keys.h"
#include "session/temporary_file.h"

namespace console {

namespace {

// Read a block at a time, so that a key costs a few instructions and no system call.
constexpr std::size_t keysPerBlock = 4096;
// A key's character, its scan code and a pause's hundredths, low byte first.
constexpr std::size_t bytesPerKey = 4;

// A decimal number of at most 18 digits into value; false for anything else.
bool readDecimal(const std::string& text, std::size_t& value) {
    if (text.empty() || text.size() > 18) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + std::size_t(c - '0');
    }
    return true;
}

// Whether the two bytes are a key some script names: its name reads back as it.
bool isScriptKey(Key key) {
    const std::string name = keyName(key);
    if (name.size() == 1) return Key::plain(std::uint8_t(name[0])) == key;
    const auto named = keyOfName(std::string_view(name).substr(1, name.size() - 2));
    return named && *named == key;
}

// A new unnamed file with these bytes, inherited by the programs started after this one, so
// that they read it in their turn; -1 when none can be made.
int newScriptFile(const unsigned char* bytes, std::size_t size) {
    std::string folder;
    const int descriptor = unnamedTemporaryFile(folder);
    if (descriptor < 0) return -1;
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = write(descriptor, bytes + written, size - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += std::size_t(n);
    }
    if (written < size || fcntl(descriptor, F_SETFD, 0) != 0) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

std::optional<std::size_t> scriptFileSize(int descriptor) {
    struct stat found {};
    if (fstat(descriptor, &found) != 0 || !S_ISREG(found.st_mode)) return std::nullopt;
    return std::size_t(found.st_size);
}

bool readScriptFile(int descriptor, unsigned char* bytes, std::size_t size, std::size_t offset) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = pread(descriptor, bytes + done, size - done, off_t(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

}  // namespace

Key ScriptKeys::fileKeyAt(std::size_t index) {
    if (index < blockStart_ || index >= blockStart_ + keys_.size()) {
        const std::size_t size = std::min(keysPerBlock, count_ - index);
        std::vector<unsigned char> bytes(size * bytesPerKey);
        keys_.clear();
        blockStart_ = index;
        if (readScriptFile(descriptor_, bytes.data(), bytes.size(), index * bytesPerKey))
            for (std::size_t i = 0; i < size; ++i)
                keys_.push_back(
                    Key{bytes[i * bytesPerKey], bytes[i * bytesPerKey + 1],
                        std::uint16_t(bytes[i * bytesPerKey + 2] | bytes[i * bytesPerKey + 3] << 8)});
    }
    if (index - blockStart_ >= keys_.size() || !isScriptKey(keys_[index - blockStart_]))
        throw ProgramEnd{badInputStatus, EndReason::Failed,
                         "hand-over: the key script's file is damaged at key " + std::to_string(index + 1)};
    return keys_[index - blockStart_];
}

std::optional<ScriptKeys> ScriptKeys::readFile(const CarriedValues& values, const std::string& name) {
    const auto file = carriedText(values, name + "-file");
    if (!file) return std::nullopt;
    const std::string at = carriedText(values, name + "-at").value_or("");
    std::size_t descriptor = 0, next = 0;
    if (!readDecimal(*file, descriptor) || descriptor > 65535 || !readDecimal(at, next))
        throw HandoverError("hand-over: the key script's file '" + printableText(*file) + "' or place '" +
                            printableText(at) + "' is not a number");
    const auto size = scriptFileSize(int(descriptor));
    if (!size || *size % bytesPerKey != 0 || next > *size / bytesPerKey)
        throw HandoverError("hand-over: the key script's file " + *file + " cannot be read");
    ScriptKeys keys;
    keys.descriptor_ = int(descriptor);
    keys.count_ = *size / bytesPerKey;
    keys.next_ = next;
    return keys;
}

void ScriptKeys::writeFile() {
    std::vector<unsigned char> bytes;
    bytes.reserve(left() * bytesPerKey);
    for (std::size_t i = next_; i < count_; ++i) {
        bytes.push_back(keys_[i].character);
        bytes.push_back(keys_[i].scanCode);
        bytes.push_back(std::uint8_t(keys_[i].pauseCentiseconds & 0xFF));
        bytes.push_back(std::uint8_t(keys_[i].pauseCentiseconds >> 8));
    }
    const int descriptor = newScriptFile(bytes.data(), bytes.size());
    if (descriptor < 0) return;
    keys_.clear();
    blockStart_ = 0;
    count_ -= next_;
    next_ = 0;
    descriptor_ = descriptor;
    ownsFile_ = true;
}

void ScriptKeys::closeFile() { close(descriptor_); }

}  // namespace console
