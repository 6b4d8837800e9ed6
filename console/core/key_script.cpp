#include "core/key_script.h"

#include "core/printable_text.h"

namespace console {

namespace {

// The refusal of a wrong pause names its shortest and its longest.
static_assert(longestPauseCentiseconds == 1000);

std::string positionText(std::string_view script, std::size_t offset) {
    int line = 1;
    int column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (script[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

void checkKeyScriptLength(std::size_t bytes, const std::string& source) {
    if (bytes > longestKeyScript)
        throw KeyScriptError("key script: " + source + " is longer than " + std::to_string(longestKeyScript) +
                             " bytes, the most a chain of programs hands on");
}

std::vector<Key> parseKeyScript(std::string_view script) {
    std::vector<Key> keys;
    for (std::size_t i = 0; i < script.size(); ++i) {
        const auto c = static_cast<unsigned char>(script[i]);
        if (c == '\n' || c == '\r') continue;
        if (c == '<') {
            const auto close = script.find('>', i + 1);
            const auto nextOpen = script.find('<', i + 1);
            if (close == std::string_view::npos || nextOpen < close)
                throw KeyScriptError("key script: unclosed '<' at " + positionText(script, i));
            const auto name = script.substr(i + 1, close - i - 1);
            const auto key = keyOfName(name);
            if (!key && isPauseName(name))
                throw KeyScriptError("key script: the pause <" + printableText(name) + "> at " +
                                     positionText(script, i) +
                                     " is not a length from 0.01 to 10 seconds with at most two decimals");
            if (!key)
                throw KeyScriptError("key script: unknown key name <" + printableText(name) + "> at " +
                                     positionText(script, i));
            keys.push_back(*key);
            i = close;
            continue;
        }
        if (c == '\t') {
            keys.push_back(keys::tab);
            continue;
        }
        if (c < 32 || c > 126)
            throw KeyScriptError("key script: character code " + std::to_string(c) + " is not a key, at " +
                                 positionText(script, i));
        keys.push_back(Key::plain(c));
    }
    return keys;
}

std::string keyScriptOf(const std::vector<Key>& keys) {
    std::string script;
    for (const Key& key : keys) script += keyName(key);
    return script;
}

}  // namespace console
