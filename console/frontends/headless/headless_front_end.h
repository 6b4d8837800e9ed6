// A front end without a screen: types a key script as the program asks for keys and writes
// the screen to files at the end.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "session/carried_values.h"
#include "session/front_end.h"

namespace console {

struct HeadlessSettings {
    std::vector<Key> keys;
    std::optional<std::string> dumpTextFile;
    std::optional<std::string> dumpPngFile;
    std::optional<std::string> dumpPictureFile;

    // As carried in a hand-over. Throws KeyScriptError for bad keys.
    static HeadlessSettings read(const CarriedValues& values);
    void write(CarriedValues& values) const;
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
    std::deque<Key> pending_;
};

}  // namespace console
