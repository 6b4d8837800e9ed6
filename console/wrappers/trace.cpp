#include "wrappers/trace.h"

namespace console {

namespace {

const char* const traceSetting = "trace";

}  // namespace

TraceSettings TraceSettings::read(const CarriedValues& values) { return {carriedText(values, traceSetting)}; }

void TraceSettings::write(CarriedValues& values) const {
    if (path) values[traceSetting] = *path;
}

std::string stateRecordText(const StateRecord& state) {
    std::string text;
    for (const auto& field : state) {
        if (!text.empty()) text += ' ';
        text += field.name + '=';
        if (const auto* number = std::get_if<int16_t>(&field.value)) {
            text += std::to_string(*number);
        } else {
            text += '"' + std::get<std::string>(field.value) + '"';
        }
    }
    return text;
}

Trace::Trace(std::unique_ptr<FrontEnd> inner, const std::string& path)
    : Trace(std::move(inner), OutputFile("the trace", path, FileStart::Appending)) {}

Trace::Trace(std::unique_ptr<FrontEnd> inner, OutputFile file)
    : PassingFrontEnd(std::move(inner)), path_(file.path()), file_(std::move(file)) {}

void Trace::line(const std::string& text) {
    // After a failure, which ended the program, nothing more is written or told.
    if (!file_ || !file_->failure().empty()) return;
    if (!file_->write(text + "\n")) throw ProgramEnd{fileFailureStatus, EndReason::Failed, file_->failure()};
}

void Trace::traceStart(const std::string& program, const StateRecord& state) {
    line("start " + program + " " + stateRecordText(state));
}

std::optional<Key> Trace::waitForKey() {
    const auto key = inner().waitForKey();
    line(key ? "key " + keyName(*key) : "wait");
    return key;
}

void Trace::beep() {
    line("beep");
    inner().beep();
}

void Trace::prepareHandover(const std::string& nextProgram, Handover& handover) {
    line("chain " + nextProgram + " " + stateRecordText(handover.state));
    inner().prepareHandover(nextProgram, handover);
    TraceSettings{path_}.write(handover.carried);
    // The next program opens the file itself.
    if (file_ && file_->failure().empty() && !file_->close())
        throw ProgramEnd{fileFailureStatus, EndReason::Failed, file_->failure()};
    file_.reset();
}

std::string Trace::finish(const Screen& screen, EndReason reason) {
    std::string failure;
    if (file_ && file_->failure().empty()) {
        // Running out of keys has been traced as a wait already.
        const bool written = (reason == EndReason::KeysRanOut || file_->write("end\n")) && file_->close();
        if (!written) failure = file_->failure();
    }
    return failureLines(failure, inner().finish(screen, reason));
}

}  // namespace console
