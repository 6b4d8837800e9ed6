#include "start/key_script_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/key_script.h"
#include "core/printable_text.h"
#include "session/start_failures.h"

namespace console {

namespace {

// All of a script up to one byte past the longest one taken, so that a longer one is told
// before it is read whole. name is the file's name as shown, or "standard input".
std::string scriptText(std::FILE* in, const std::string& name) {
    std::string text;
    char buffer[4096];
    std::size_t got = 0;
    while (text.size() <= longestKeyScript && (got = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        text.append(buffer, got);
    if (std::ferror(in) != 0)
        throw StartError("cannot read the key script from " + name + ": " + std::strerror(errno));
    checkKeyScriptLength(text.size(), name);
    return text;
}

}  // namespace

std::string keyScriptFileText(const std::string& file) {
    // Read through stdio, so that no program needs iostreams for it.
    if (file == "-") return scriptText(stdin, "standard input");
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr)
        throw StartError("cannot read the key script " + printableText(file) + ": " + std::strerror(errno));
    std::string text;
    try {
        text = scriptText(in, printableText(file));
    } catch (...) {
        std::fclose(in);
        throw;
    }
    std::fclose(in);
    return text;
}

std::vector<Key> keysOfScriptFile(const std::string& file) {
    const std::string text = keyScriptFileText(file);
    try {
        return parseKeyScript(text);
    } catch (const KeyScriptError& error) {
        throw KeyScriptError(std::string(error.what()) + " (--help and the manual page list the key names)");
    }
}

}  // namespace console
