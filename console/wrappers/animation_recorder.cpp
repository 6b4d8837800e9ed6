#include "wrappers/animation_recorder.h"

#include <algorithm>

#include "core/decimal_digits.h"
#include "core/key_script.h"
#include "core/pixel_runs.h"
#include "core/printable_text.h"
#include "session/handover.h"

namespace console {

namespace {

const char* const animationSetting = "animation";
const char* const keyDelaySetting = "animation-key-delay";
const char* const scriptKeysSetting = "animation-script-keys";
const char* const shownSetting = "animation-shown";
const char* const shownMillisecondsSetting = "animation-shown-milliseconds";
const char* const picturedSetting = "animation-pictured";

// A carried count from 0 to most, or nothing.
std::optional<std::size_t> countOf(const std::string& text, std::size_t most) {
    const auto count = decimalValue(text, 9);
    if (!count || std::size_t(*count) > most) return std::nullopt;
    return std::size_t(*count);
}

HandoverError badValue(const std::string& what, const std::string& text) {
    return HandoverError("hand-over: the animation's " + what + " '" + printableText(text.substr(0, 40)) +
                         "' is not what a program of the package carries");
}

}  // namespace

AnimationSettings AnimationSettings::read(const CarriedValues& values) {
    AnimationSettings settings;
    settings.path = carriedText(values, animationSetting);
    if (!settings.path) return settings;
    if (const auto delay = carriedText(values, keyDelaySetting)) {
        const auto milliseconds = keyDelayOf(*delay);
        if (!milliseconds) throw badValue("key delay", *delay);
        settings.keyDelayMilliseconds = *milliseconds;
    }
    if (const auto keys = carriedText(values, scriptKeysSetting)) {
        const auto count = countOf(*keys, longestKeyScript);
        if (!count) throw badValue("count of script keys", *keys);
        settings.scriptKeys = *count;
    }
    if (const auto shown = carriedText(values, shownSetting)) {
        if (!pixelsOfRuns(*shown)) throw badValue("frame", *shown);
        settings.shownRuns = *shown;
        const auto milliseconds = carriedText(values, shownMillisecondsSetting).value_or("");
        const auto count = countOf(milliseconds, longestFrameMilliseconds);
        if (!count) throw badValue("time of the frame", milliseconds);
        settings.shownMilliseconds = int(*count);
    }
    if (const auto pictured = carriedText(values, picturedSetting)) {
        if (!pixelsOfRuns(*pictured)) throw badValue("picture", *pictured);
        settings.picturedRuns = *pictured;
    }
    return settings;
}

void AnimationSettings::write(CarriedValues& values) const {
    if (!path) return;
    values[animationSetting] = *path;
    values[keyDelaySetting] = std::to_string(keyDelayMilliseconds);
    values[scriptKeysSetting] = std::to_string(scriptKeys);
    if (!shownRuns.empty()) {
        values[shownSetting] = shownRuns;
        values[shownMillisecondsSetting] = std::to_string(shownMilliseconds);
    }
    if (!picturedRuns.empty()) values[picturedSetting] = picturedRuns;
}

OutputFile AnimationRecorder::openFile(const std::string& path, SessionFile start) {
    return OutputFile("the animation", path, fileStartOf(start));
}

AnimationRecorder::AnimationRecorder(std::unique_ptr<FrontEnd> inner, OutputFile file,
                                     const AnimationSettings& settings, SessionFile start, Clock clock)
    : PassingFrontEnd(std::move(inner)),
      path_(file.path()),
      file_(std::move(file)),
      gif_(start == SessionFile::Started ? AnimationStart::Afresh : AnimationStart::GoingOn),
      timeline_([this](const ScreenPixels& screen, int milliseconds) { writeFrame(screen, milliseconds); }),
      keyDelayMilliseconds_(settings.keyDelayMilliseconds),
      scriptKeysLeft_(settings.scriptKeys),
      clock_(std::move(clock)) {
    if (!file_->begin()) throw FileError(file_->failure());
    try {
        write(gif_.head());
    } catch (const ProgramEnd& ended) {
        throw FileError(ended.message);
    }
    if (const auto shown = pixelsOfRuns(settings.shownRuns))
        timeline_.goOnFrom(*shown, settings.shownMilliseconds);
    if (const auto pictured = pixelsOfRuns(settings.picturedRuns)) images_.goOnFrom(*pictured);
}

void AnimationRecorder::write(const std::optional<std::string>& bytes) {
    if (!bytes) failure_ = "cannot write the animation " + printableText(path_) + ": " + gif_.failure();
    if (!failure_.empty()) throw ProgramEnd{fileFailureStatus, EndReason::Failed, failure_};
    if (!file_->write(*bytes)) throw ProgramEnd{fileFailureStatus, EndReason::Failed, file_->failure()};
}

void AnimationRecorder::writeFrame(const ScreenPixels& screen, int milliseconds) {
    write(gif_.image(images_.next(screen, milliseconds, timeline_.shownChange())));
}

void AnimationRecorder::present(const Screen& screen) {
    inner().present(screen);
    // After a failure, which ended the program, nothing more is written or told.
    if (!writing()) return;
    const PixelRect changed = shown_.update(screen);
    timeline_.show(shown_.pixels(), pictureAreaOf(changed));
}

std::optional<Key> AnimationRecorder::waitForKey() {
    const auto asked = clock_();
    const auto key = inner().waitForKey();
    if (!key) return key;
    if (scriptKeysLeft_ > 0) {
        --scriptKeysLeft_;
        timeline_.stood(key->isPause() ? key->pauseMilliseconds() : keyDelayMilliseconds_);
    } else {
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(clock_() - asked).count();
        timeline_.stood(int(std::clamp<long long>(waited, 0, longestFrameMilliseconds)));
    }
    return key;
}

void AnimationRecorder::prepareHandover(const std::string& nextProgram, Handover& handover) {
    inner().prepareHandover(nextProgram, handover);
    AnimationSettings carried;
    carried.path = path_;
    carried.keyDelayMilliseconds = keyDelayMilliseconds_;
    carried.scriptKeys = scriptKeysLeft_;
    if (const ScreenPixels* shown = timeline_.shown()) {
        carried.shownRuns = pixelRunsOf(*shown);
        carried.shownMilliseconds = timeline_.shownMilliseconds();
    }
    if (const ScreenPixels* pictured = images_.pictured()) carried.picturedRuns = pixelRunsOf(*pictured);
    carried.write(handover.carried);
    // The file stays open: the next program opens it itself, and should it not start, this
    // one still ends the file when it finishes.
}

std::string AnimationRecorder::finish(const Screen& screen, EndReason reason) {
    std::string failure;
    if (writing()) {
        try {
            const PixelRect changed = shown_.update(screen);
            timeline_.end(shown_.pixels(), pictureAreaOf(changed));
            write(gif_.end());
            if (!file_->close()) failure = file_->failure();
        } catch (const ProgramEnd& ended) {
            failure = ended.message;
        }
    }
    return failureLines(failure, inner().finish(screen, reason));
}

std::unique_ptr<FrontEnd> recordingAnimation(std::unique_ptr<FrontEnd> inner, OutputFile file,
                                             const AnimationSettings& settings, SessionFile start) {
    return std::make_unique<AnimationRecorder>(std::move(inner), std::move(file), settings, start);
}

}  // namespace console
