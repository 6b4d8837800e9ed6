// The keys of a session's key script not yet typed, which each program of a chain takes on
// from where the one before left off. Along a chain they stay in one unnamed file, four bytes
// a key, that the programs inherit: a hand-over carries the file and where the next key is,
// so that a chain costs the same however much of the script is left.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/key.h"
#include "session/carried_values.h"

namespace console {

class ScriptKeys {
public:
    ScriptKeys() = default;
    ScriptKeys(std::vector<Key> keys);  // NOLINT: a script's keys are its keys to type
    ScriptKeys(ScriptKeys&& other) noexcept;
    ScriptKeys& operator=(ScriptKeys&& other) noexcept;
    ScriptKeys(const ScriptKeys&) = delete;
    ScriptKeys& operator=(const ScriptKeys&) = delete;
    ~ScriptKeys();

    bool empty() const { return next_ == count_; }
    std::size_t left() const { return count_ - next_; }
    // The next key; only while there is one. A file damaged since the chain began ends the
    // program (ProgramEnd) with a bad input's status.
    Key take();
    // All the keys left, without taking them.
    std::vector<Key> rest();

    // As carried under NAME-file and NAME-at; or, as a hand-over may also give them, as the
    // script NAME. Nothing when neither is there. Throws HandoverError for a file that cannot
    // be read and KeyScriptError for a bad script.
    static std::optional<ScriptKeys> read(const CarriedValues& values, const std::string& name);
    // The first program of a chain writes the file, once; a program after it hands on the
    // file it was given. Where no file can be made, the keys left go as a script.
    void write(CarriedValues& values, const std::string& name);

private:
    bool inFile() const { return descriptor_ >= 0; }
    Key keyAt(std::size_t index);
    // The file's part, where there are files (script_keys_file.cpp).
    Key fileKeyAt(std::size_t index);
    static std::optional<ScriptKeys> readFile(const CarriedValues& values, const std::string& name);
    void writeFile();
    void closeFile();

    // In memory: the keys themselves. In the file: the block read last and where it begins.
    std::vector<Key> keys_;
    std::size_t blockStart_ = 0;
    std::size_t next_ = 0;
    std::size_t count_ = 0;
    int descriptor_ = -1;
    // Only the program that made the file closes it; it is not inherited by anything else,
    // since the program goes on only by starting the next one.
    bool ownsFile_ = false;
};

}  // namespace console
