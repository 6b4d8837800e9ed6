#include "session/script_keys.h"

#include <utility>

#include "core/key_script.h"
#include "core/printable_text.h"
#include "session/front_end.h"
#include "session/handover.h"

namespace console {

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
    if (ownsFile_) closeFile();
    keys_ = std::move(other.keys_);
    blockStart_ = other.blockStart_;
    next_ = std::exchange(other.next_, 0);
    count_ = std::exchange(other.count_, 0);
    descriptor_ = std::exchange(other.descriptor_, -1);
    ownsFile_ = std::exchange(other.ownsFile_, false);
    return *this;
}

ScriptKeys::~ScriptKeys() {
    if (ownsFile_) closeFile();
}

Key ScriptKeys::keyAt(std::size_t index) { return inFile() ? fileKeyAt(index) : keys_[index]; }
Key ScriptKeys::take() { return keyAt(next_++); }

std::vector<Key> ScriptKeys::rest() {
    std::vector<Key> keys;
    for (std::size_t i = next_; i < count_; ++i) keys.push_back(keyAt(i));
    return keys;
}

std::optional<ScriptKeys> ScriptKeys::read(const CarriedValues& values, const std::string& name) {
    if (const auto script = carriedText(values, name)) return ScriptKeys(parseKeyScript(*script));
    return readFile(values, name);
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
