#include "wrappers/transcript.h"

#include "session/handover.h"

namespace console {

namespace {

const char* const transcriptSetting = "transcript";

}  // namespace

TranscriptSettings TranscriptSettings::read(const CarriedValues& values) {
    return {carriedText(values, transcriptSetting)};
}

void TranscriptSettings::write(CarriedValues& values) const {
    if (path) values[transcriptSetting] = *path;
}

std::string keyLineOf(Key key, bool refused) {
    std::string name = keyName(key);
    if (name == "<lt>")
        name = "<";
    else if (name.size() > 2 && name.front() == '<')
        name = name.substr(1, name.size() - 2);
    return "> " + name + (refused ? " (refused)" : "");
}

Transcript::Transcript(std::unique_ptr<FrontEnd> inner, const std::string& path, SessionFile start,
                       const Screen& startScreen)
    : Transcript(std::move(inner), openFile(path, start), startScreen) {}

Transcript::Transcript(std::unique_ptr<FrontEnd> inner, OutputFile file, const Screen& startScreen)
    : PassingFrontEnd(std::move(inner)), path_(file.path()), file_(std::move(file)), reading_(startScreen) {
    if (!file_->begin()) throw FileError(file_->failure());
}

Transcript::Transcript(std::unique_ptr<FrontEnd> inner, LineSink sink, const Screen& startScreen)
    : PassingFrontEnd(std::move(inner)), sink_(std::move(sink)), reading_(startScreen) {}

OutputFile Transcript::openFile(const std::string& path, SessionFile start) {
    return OutputFile("the transcript", path, fileStartOf(start));
}

void Transcript::writeLine(const std::string& line) {
    if (sink_) {
        sink_(line);
        return;
    }
    // After a failure, which ended the program, nothing more is written or told. A reader
    // follows the file while the student thinks: each line is flushed as it is written.
    if (!file_ || !file_->failure().empty()) return;
    if (!file_->write(line + "\n")) throw ProgramEnd{fileFailureStatus, EndReason::Failed, file_->failure()};
}

void Transcript::writeKeyLine(bool refused) {
    if (!unwrittenKey_) return;
    const Key key = *unwrittenKey_;
    unwrittenKey_.reset();
    writeLine(keyLineOf(key, refused));
}

// Anything but a beep after a key, the screen shown again or the end, means it was taken.
void Transcript::writeNewLines(const Screen& screen) {
    writeKeyLine(false);
    for (const std::string& line : reading_.newLines(screen)) writeLine(line);
}

// The screen is shown first: what is read off it follows at once, but a person sees it
// without waiting for the reading.
void Transcript::present(const Screen& screen) {
    inner().present(screen);
    writeNewLines(screen);
}

std::optional<Key> Transcript::waitForKey() {
    writeKeyLine(false);
    const auto key = inner().waitForKey();
    // A pause of the script is nothing a person reads.
    if (!key || key->isPause()) return key;
    reading_.keyTyped(*key);
    unwrittenKey_ = key;
    return key;
}

void Transcript::beep() {
    writeKeyLine(true);
    inner().beep();
}

void Transcript::prepareHandover(const std::string& nextProgram, Handover& handover) {
    Screen handedOver;
    handedOver.restore(handover.screen);
    writeNewLines(handedOver);
    inner().prepareHandover(nextProgram, handover);
    if (sink_) return;
    TranscriptSettings{path_}.write(handover.carried);
    // The next program opens the file itself.
    if (file_ && file_->failure().empty() && !file_->close())
        throw ProgramEnd{fileFailureStatus, EndReason::Failed, file_->failure()};
    file_.reset();
}

std::string Transcript::finish(const Screen& screen, EndReason reason) {
    if (sink_) writeNewLines(screen);
    std::string failure;
    if (file_ && file_->failure().empty()) {
        try {
            writeNewLines(screen);
            if (!file_->close()) failure = file_->failure();
        } catch (const ProgramEnd& ended) {
            failure = ended.message;
        }
    }
    return failureLines(failure, inner().finish(screen, reason));
}

}  // namespace console
