// Any byte string as a key script: either keys that write back to the same script, or a
// KeyScriptError naming where the script went wrong.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/key_script.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    std::vector<console::Key> keys;
    try {
        keys = console::parseKeyScript(script);
    } catch (const console::KeyScriptError& error) {
        const std::string_view message = error.what();
        fuzz::requireClearMessage(message, "key script: ");
        if (message.find(" at line ") == std::string_view::npos)
            fuzz::finding("refusal without its place", message);
        return 0;
    }
    // Line ends are the only characters that type nothing.
    std::size_t typing = 0;
    for (char c : script) typing += (c != '\n' && c != '\r');
    if (keys.size() > typing) fuzz::finding("more keys than characters", script);
    // The headless hand-over carries the remaining keys as a script, so writing them back
    // must give the same keys.
    const std::string written = console::keyScriptOf(keys);
    std::vector<console::Key> again;
    try {
        again = console::parseKeyScript(written);
    } catch (const console::KeyScriptError& error) {
        fuzz::finding("written script refused", error.what());
    }
    if (again != keys) fuzz::finding("written script types other keys", written);
    return 0;
}
