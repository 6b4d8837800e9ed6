#include "frontends/headless/headless_front_end.h"

#include "core/key_script.h"
#include "core/printable_text.h"
#include "core/text_dump.h"
#include "png/png_file.h"
#include "session/output_file.h"

namespace console {

namespace {

const char* const keysSetting = "keys";
const char* const dumpTextSetting = "dump-text";
const char* const dumpPngSetting = "dump-png";
const char* const dumpPictureSetting = "dump-picture";

}  // namespace

HeadlessSettings HeadlessSettings::read(const CarriedValues& values) {
    HeadlessSettings settings;
    if (const auto keys = carriedText(values, keysSetting)) settings.keys = parseKeyScript(*keys);
    settings.dumpTextFile = carriedText(values, dumpTextSetting);
    settings.dumpPngFile = carriedText(values, dumpPngSetting);
    settings.dumpPictureFile = carriedText(values, dumpPictureSetting);
    return settings;
}

void HeadlessSettings::write(CarriedValues& values) const {
    carryFrontEndName(values, "headless");
    values[keysSetting] = keyScriptOf(keys);
    if (dumpTextFile) values[dumpTextSetting] = *dumpTextFile;
    if (dumpPngFile) values[dumpPngSetting] = *dumpPngFile;
    if (dumpPictureFile) values[dumpPictureSetting] = *dumpPictureFile;
}

HeadlessFrontEnd::HeadlessFrontEnd(HeadlessSettings settings)
    : settings_(std::move(settings)), pending_(settings_.keys.begin(), settings_.keys.end()) {}

std::optional<Key> HeadlessFrontEnd::waitForKey() {
    if (pending_.empty()) return std::nullopt;
    const Key key = pending_.front();
    pending_.pop_front();
    return key;
}

void HeadlessFrontEnd::prepareHandover(const std::string&, Handover& handover) {
    HeadlessSettings rest = settings_;
    rest.keys.assign(pending_.begin(), pending_.end());
    rest.write(handover.carried);
}

std::string HeadlessFrontEnd::finish(const Screen& screen, EndReason) {
    std::string failures;
    auto told = [&failures](const std::string& failure) {
        if (!failure.empty()) failures += (failures.empty() ? "" : "\n") + failure;
    };
    if (settings_.dumpTextFile)
        told(writeWholeFile("the text dump", *settings_.dumpTextFile, textDump(screen)));
    std::string reason;
    if (settings_.dumpPngFile && !writePng(screen, *settings_.dumpPngFile, &reason))
        told("cannot write the picture dump " + printableText(*settings_.dumpPngFile) + ": " + reason);
    if (settings_.dumpPictureFile && !writePicturePng(screen, *settings_.dumpPictureFile, &reason))
        told("cannot write the 4:3 picture " + printableText(*settings_.dumpPictureFile) + ": " + reason);
    return failures;
}

}  // namespace console
