#include "wrappers/key_recorder.h"

#include "session/handover.h"

namespace console {

namespace {

const char* const recordSetting = "record";

}  // namespace

RecordSettings RecordSettings::read(const CarriedValues& values) {
    return {carriedText(values, recordSetting)};
}

void RecordSettings::write(CarriedValues& values) const {
    if (path) values[recordSetting] = *path;
}

KeyRecorder::KeyRecorder(std::unique_ptr<FrontEnd> inner, std::string path, SessionFile start)
    : KeyRecorder(std::move(inner), OutputFile("the recording", std::move(path), fileStartOf(start))) {}

KeyRecorder::KeyRecorder(std::unique_ptr<FrontEnd> inner, OutputFile file)
    : PassingFrontEnd(std::move(inner)), path_(file.path()), file_(std::move(file)) {
    if (!file_->begin()) throw FileError(file_->failure());
}

std::optional<Key> KeyRecorder::waitForKey() {
    const auto key = inner().waitForKey();
    if (!key || !file_ || !file_->failure().empty()) return key;
    // One answer a line, so that the recording reads like the session; line ends are no keys.
    if (!file_->write(keyName(*key) + (*key == keys::enter ? "\n" : "")))
        throw ProgramEnd{fileFailureStatus, EndReason::Failed, file_->failure()};
    return key;
}

void KeyRecorder::prepareHandover(const std::string& nextProgram, Handover& handover) {
    inner().prepareHandover(nextProgram, handover);
    RecordSettings{path_}.write(handover.carried);
    // The next program opens the file itself.
    if (file_ && file_->failure().empty() && !file_->close())
        throw ProgramEnd{fileFailureStatus, EndReason::Failed, file_->failure()};
    file_.reset();
}

std::string KeyRecorder::finish(const Screen& screen, EndReason reason) {
    const bool told = !file_ || !file_->failure().empty();
    const std::string failure = told || file_->close() ? "" : file_->failure();
    return failureLines(failure, inner().finish(screen, reason));
}

}  // namespace console
