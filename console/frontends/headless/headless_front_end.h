// A front end without a screen: types a key script as the program asks for keys and writes
// the screen to files at the end.
#pragma once

#include <optional>
#include <string>

#include "session/carried_values.h"
#include "session/front_end.h"
#include "session/script_keys.h"

namespace console {

struct HeadlessSettings {
    ScriptKeys keys;
    std::optional<std::string> dumpTextFile;
    std::optional<std::string> dumpPngFile;
    std::optional<std::string> dumpPictureFile;

    // As carried in a hand-over. Throws KeyScriptError for bad keys and HandoverError for a
    // script's file that cannot be read.
    static HeadlessSettings read(const CarriedValues& values);
    // The keys not yet typed go on with the next program.
    void write(CarriedValues& values);
};

class HeadlessFrontEnd : public FrontEnd {
public:
    explicit HeadlessFrontEnd(HeadlessSettings settings);

    void present(const Screen&) override {}
    std::optional<Key> waitForKey() override;
    // The script is typed only as the program asks, so there is never anything typed ahead.
    void discardTypeAhead() override {}
    void beep() override {}
    void prepareHandover(const std::string& nextProgram, Handover& handover) override;
    std::string finish(const Screen& screen, EndReason reason) override;

private:
    HeadlessSettings settings_;
};

}  // namespace console
