#include "session/script_keys.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "core/key_script.h"
#include "core/printable_text.h"
#include "session/front_end.h"
#include "session/handover.h"
#include "session/temporary_file.h"

namespace console {

namespace {

// Read a block at a time, so that a key costs a few instructions and no system call.
constexpr std::size_t keysPerBlock = 4096;
constexpr std::size_t bytesPerKey = 2;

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

bool preadAll(int descriptor, unsigned char* bytes, std::size_t size, std::size_t offset) {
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

ScriptKeys::ScriptKeys(std::vector<Key> keys) : keys_(std::move(keys)), count_(keys_.size()) {}

ScriptKeys::ScriptKeys(ScriptKeys&& other) noexcept
    : keys_(std::move(other.keys_)),
      blockStart_(other.blockStart_),
      next_(other.next_),
      count_(other.count_),
      descriptor_(std::exchange(other.descriptor_, -1)),
      ownsFile_(std::exchange(other.ownsFile_, false)) {
    other.next_ = other.count_ = 0;
}

ScriptKeys& ScriptKeys::operator=(ScriptKeys&& other) noexcept {
    if (this == &other) return *this;
    if (ownsFile_) close(descriptor_);
    keys_ = std::move(other.keys_);
    blockStart_ = other.blockStart_;
    next_ = std::exchange(other.next_, 0);
    count_ = std::exchange(other.count_, 0);
    descriptor_ = std::exchange(other.descriptor_, -1);
    ownsFile_ = std::exchange(other.ownsFile_, false);
    return *this;
}

ScriptKeys::~ScriptKeys() {
    if (ownsFile_) close(descriptor_);
}

Key ScriptKeys::keyAt(std::size_t index) {
    if (!inFile()) return keys_[index];
    if (index < blockStart_ || index >= blockStart_ + keys_.size()) {
        const std::size_t size = std::min(keysPerBlock, count_ - index);
        std::vector<unsigned char> bytes(size * bytesPerKey);
        keys_.clear();
        blockStart_ = index;
        if (preadAll(descriptor_, bytes.data(), bytes.size(), index * bytesPerKey))
            for (std::size_t i = 0; i < size; ++i)
                keys_.push_back(Key{bytes[i * bytesPerKey], bytes[i * bytesPerKey + 1]});
    }
    if (index - blockStart_ >= keys_.size() || !isScriptKey(keys_[index - blockStart_]))
        throw ProgramEnd{badInputStatus, EndReason::Failed,
                         "hand-over: the key script's file is damaged at key " + std::to_string(index + 1)};
    return keys_[index - blockStart_];
}

Key ScriptKeys::take() { return keyAt(next_++); }

std::vector<Key> ScriptKeys::rest() {
    std::vector<Key> keys;
    for (std::size_t i = next_; i < count_; ++i) keys.push_back(keyAt(i));
    return keys;
}

std::optional<ScriptKeys> ScriptKeys::read(const CarriedValues& values, const std::string& name) {
    if (const auto script = carriedText(values, name)) return ScriptKeys(parseKeyScript(*script));
    const auto file = carriedText(values, name + "-file");
    if (!file) return std::nullopt;
    const std::string at = carriedText(values, name + "-at").value_or("");
    std::size_t descriptor = 0, next = 0;
    if (!readDecimal(*file, descriptor) || descriptor > 65535 || !readDecimal(at, next))
        throw HandoverError("hand-over: the key script's file '" + printableText(*file) + "' or place '" +
                            printableText(at) + "' is not a number");
    struct stat found {};
    if (fstat(int(descriptor), &found) != 0 || !S_ISREG(found.st_mode) || found.st_size % bytesPerKey != 0 ||
        next > std::size_t(found.st_size) / bytesPerKey)
        throw HandoverError("hand-over: the key script's file " + *file + " cannot be read");
    ScriptKeys keys;
    keys.descriptor_ = int(descriptor);
    keys.count_ = std::size_t(found.st_size) / bytesPerKey;
    keys.next_ = next;
    return keys;
}

void ScriptKeys::writeFile() {
    std::string folder;
    const int descriptor = unnamedTemporaryFile(folder);
    if (descriptor < 0) return;
    std::vector<unsigned char> bytes;
    bytes.reserve(left() * bytesPerKey);
    for (std::size_t i = next_; i < count_; ++i) {
        bytes.push_back(keys_[i].character);
        bytes.push_back(keys_[i].scanCode);
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += std::size_t(n);
    }
    // Inherited by the programs the chain goes on to, which read it in their turn.
    if (written < bytes.size() || fcntl(descriptor, F_SETFD, 0) != 0) {
        close(descriptor);
        return;
    }
    keys_.clear();
    blockStart_ = 0;
    count_ -= next_;
    next_ = 0;
    descriptor_ = descriptor;
    ownsFile_ = true;
}

void ScriptKeys::write(CarriedValues& values, const std::string& name) {
    if (!inFile() && !empty()) writeFile();
    if (!inFile()) {
        values[name] = keyScriptOf(rest());
        return;
    }
    values[name + "-file"] = std::to_string(descriptor_);
    values[name + "-at"] = std::to_string(next_);
}

}  // namespace console
