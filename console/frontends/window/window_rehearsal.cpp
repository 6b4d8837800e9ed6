#include "frontends/window/window_rehearsal.h"

#include <charconv>
#include <cstdlib>
#include <sstream>

#include "core/key_script.h"
#include "core/printable_text.h"
#include "frontends/window/window_keys.h"
#include "png/png_file.h"
#include "session/output_file.h"

namespace console {

namespace {

const char* const scriptVariable = "WINDOW_TEST_KEYS";
const char* const pictureVariable = "WINDOW_TEST_PICTURE";
const char* const reportVariable = "WINDOW_TEST_REPORT";
const char* const flashVariable = "WINDOW_TEST_FLASH_MS";
const char* const carriedScript = "window-test-keys";

// A variable that is set, even to the empty text; an empty script is a script of no keys.
std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::optional<std::string> pathVariable(const char* name) {
    auto value = variable(name);
    if (value && value->empty()) return std::nullopt;
    return value;
}

// "800x600" or "100,50"; false unless both numbers fit.
bool readPair(std::string_view text, char separator, int16_t& first, int16_t& second) {
    const auto split = text.find(separator);
    if (split == std::string_view::npos) return false;
    const auto one = std::from_chars(text.data(), text.data() + split, first);
    const auto two = std::from_chars(text.data() + split + 1, text.data() + text.size(), second);
    return one.ec == std::errc() && one.ptr == text.data() + split && two.ec == std::errc() &&
           two.ptr == text.data() + text.size();
}

std::optional<RehearsalStep> windowStepOf(std::string_view name) {
    if (name == "Close") return rehearsal::CloseWindow{};
    if (name == "Quit") return rehearsal::Quit{};
    if (name == "Alt+Enter") return rehearsal::AltEnter{};
    int16_t first = 0, second = 0;
    if (name.substr(0, 5) == "Size=" && readPair(name.substr(5), 'x', first, second) && first > 0 &&
        second > 0)
        return rehearsal::Resize{first, second};
    if (name.substr(0, 6) == "Place=" && readPair(name.substr(6), ',', first, second))
        return rehearsal::Move{first, second};
    return std::nullopt;
}

void pushKeyPress(SDL_Window* window, SDL_Keysym keysym) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(window);
    event.key.state = SDL_PRESSED;
    event.key.keysym = keysym;
    SDL_PushEvent(&event);
    // The character of a printable key follows as text input, as SDL sends it.
    if (fromSdl(event.key).meaning == KeyPressMeaning::TextFollows) {
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        text.text.windowID = event.key.windowID;
        text.text.text[0] = char(keysym.mod & KMOD_SHIFT ? keysym.sym - 'a' + 'A' : keysym.sym);
        SDL_PushEvent(&text);
    }
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

void pushKey(SDL_Window* window, Key key) {
    if (const auto keysym = sdlKeysymOf(key)) {
        pushKeyPress(window, *keysym);
        return;
    }
    // A key no SDL key press gives arrives as text, as from an input method.
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = SDL_GetWindowID(window);
    text.text.text[0] = char(key.character);
    SDL_PushEvent(&text);
}

struct StepPusher {
    SDL_Window* window;
    void operator()(Key key) const { pushKey(window, key); }
    void operator()(rehearsal::CloseWindow) const {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(window);
        event.window.event = SDL_WINDOWEVENT_CLOSE;
        SDL_PushEvent(&event);
    }
    void operator()(rehearsal::Quit) const {
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }
    void operator()(rehearsal::AltEnter) const {
        SDL_Keysym keysym{};
        keysym.sym = SDLK_RETURN;
        keysym.scancode = SDL_SCANCODE_RETURN;
        keysym.mod = KMOD_LALT;
        pushKeyPress(window, keysym);
    }
    void operator()(rehearsal::Resize size) const { SDL_SetWindowSize(window, size.width, size.height); }
    void operator()(rehearsal::Move place) const { SDL_SetWindowPosition(window, place.x, place.y); }
};

struct StepNamer {
    std::string operator()(Key key) const { return keyName(key); }
    std::string operator()(rehearsal::CloseWindow) const { return "<Close>"; }
    std::string operator()(rehearsal::Quit) const { return "<Quit>"; }
    std::string operator()(rehearsal::AltEnter) const { return "<Alt+Enter>"; }
    std::string operator()(rehearsal::Resize size) const {
        return "<Size=" + std::to_string(size.width) + "x" + std::to_string(size.height) + ">";
    }
    std::string operator()(rehearsal::Move place) const {
        return "<Place=" + std::to_string(place.x) + "," + std::to_string(place.y) + ">";
    }
};

bool writePicture(SDL_Renderer* renderer, const std::string& path, std::string& reason) {
    int width = 0, height = 0;
    reason = "the window's picture cannot be read";
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) return false;
    std::vector<std::uint8_t> bytes(std::size_t(width) * std::size_t(height) * 3);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, bytes.data(), width * 3) != 0)
        return false;
    return writeRgbPng(width, height, bytes, path, &reason);
}

}  // namespace

std::vector<RehearsalStep> parseRehearsalScript(const std::string& script) {
    std::vector<RehearsalStep> steps;
    std::size_t plainFrom = 0;
    const auto takePlain = [&](std::size_t upTo) {
        for (const Key key : parseKeyScript(std::string_view(script).substr(plainFrom, upTo - plainFrom)))
            steps.emplace_back(key);
    };
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (script[i] != '<') continue;
        const auto close = script.find('>', i + 1);
        if (close == std::string::npos) break;  // the key script's own parser names the fault
        if (const auto step = windowStepOf(std::string_view(script).substr(i + 1, close - i - 1))) {
            takePlain(i);
            steps.push_back(*step);
            plainFrom = close + 1;
        }
        i = close;
    }
    takePlain(script.size());
    return steps;
}

std::string rehearsalScriptOf(const std::vector<RehearsalStep>& steps) {
    std::string script;
    for (const auto& step : steps) script += std::visit(StepNamer{}, step);
    return script;
}

std::optional<WindowRehearsal> WindowRehearsal::fromEnvironment(const CarriedValues& carried) {
    WindowRehearsal rehearsal;
    rehearsal.picturePath_ = pathVariable(pictureVariable);
    rehearsal.reportPath_ = pathVariable(reportVariable);
    if (const auto flash = variable(flashVariable)) {
        Uint32 milliseconds = 0;
        const auto [end, error] = std::from_chars(flash->data(), flash->data() + flash->size(), milliseconds);
        if (error == std::errc() && end == flash->data() + flash->size())
            rehearsal.flashMilliseconds_ = milliseconds;
    }
    if (const auto script = carried.find(carriedScript); script != carried.end()) {
        rehearsal.script_ = parseRehearsalScript(script->second);
    } else if (carried.empty()) {
        if (const auto given = variable(scriptVariable)) rehearsal.script_ = parseRehearsalScript(*given);
    }
    if (!rehearsal.script_ && !rehearsal.picturePath_ && !rehearsal.reportPath_ &&
        !rehearsal.flashMilliseconds_)
        return std::nullopt;
    return rehearsal;
}

bool WindowRehearsal::pushNextStep(SDL_Window* window) {
    if (!script_ || next_ >= script_->size()) return false;
    std::visit(StepPusher{window}, (*script_)[next_++]);
    return true;
}

void WindowRehearsal::write(CarriedValues& values) const {
    if (!script_) return;
    values[carriedScript] = rehearsalScriptOf(
        std::vector<RehearsalStep>(script_->begin() + std::ptrdiff_t(next_), script_->end()));
}

std::string WindowRehearsal::writeAtEnd(SDL_Renderer* renderer, const WindowReport& report) const {
    std::string failure;
    std::string reason = "the window is closed";
    if (picturePath_ && (renderer == nullptr || !writePicture(renderer, *picturePath_, reason)))
        failure = "cannot write the window's picture " + printableText(*picturePath_) + ": " + reason;
    if (reportPath_) {
        std::ostringstream out;
        out << "place " << report.place.x << " " << report.place.y << "\n"
            << "size " << report.place.width << " " << report.place.height << "\n"
            << "mode " << windowModeName(report.place.mode) << "\n"
            << "output " << report.outputWidth << " " << report.outputHeight << "\n"
            << "beeps " << report.beeps << "\n"
            << "pictures " << report.pictures << "\n"
            << "flashes " << report.flashes << "\n"
            << "key-to-picture-ms " << report.longestKeyToPictureMilliseconds << "\n"
            << "title " << report.title << "\n";
        const std::string written = writeWholeFile("the window report", *reportPath_, out.str());
        if (!written.empty()) failure += (failure.empty() ? "" : "\n") + written;
    }
    return failure;
}

}  // namespace console
