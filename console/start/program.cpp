#include "start/program.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "core/key_script.h"
#include "session/chaining.h"
#include "session/output_file.h"
#include "start/command_line.h"
#include "start/front_end_registry.h"
#include "wrappers/key_recorder.h"
#include "wrappers/key_replay_front_end.h"
#include "wrappers/trace.h"
#include "wrappers/transcript.h"

namespace console {

namespace {

// Through stdio rather than iostreams, which would add their locale machinery to every
// program, the web pages' too.
void writeText(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

std::unique_ptr<FrontEnd> made(const FrontEndEntry& entry, const FrontEndStart& start) {
    if (entry.make == nullptr)
        throw StartError("the " + std::string(entry.name) + " front end is not built into this program");
    return entry.make(start);
}

// A front end on standard output and input leaves neither to the transcript or the script.
void checkStandardStreamsFree(const FrontEndEntry& entry, const CommandLine& line) {
    if (entry.standardStreams != StandardStreams::Taken) return;
    if (line.transcriptFile == "-")
        throw CommandLineError("--transcript=- cannot share standard output with the " +
                               std::string(entry.name) + " front end; give a file name");
    if (line.keysFile == "-")
        throw CommandLineError("--keys=- cannot share standard input with the " + std::string(entry.name) +
                               " front end; give a file name");
}

// For --console=auto, those that can run here, the first to try first.
std::vector<const FrontEndEntry*> automaticCandidates() {
    std::vector<const FrontEndEntry*> candidates;
    for (const auto& entry : frontEndRegistry())
        if (entry.make != nullptr && entry.automaticRank > 0 && entry.runsHere != nullptr && entry.runsHere())
            candidates.push_back(&entry);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto* a, const auto* b) { return a->automaticRank < b->automaticRank; });
    if (candidates.empty()) throw StartError(nothingToRunInMessage());
    return candidates;
}

std::unique_ptr<FrontEnd> withReplay(std::unique_ptr<FrontEnd> frontEnd,
                                     std::optional<ReplaySettings> replay) {
    if (replay) frontEnd = std::make_unique<KeyReplayFrontEnd>(std::move(frontEnd), std::move(*replay));
    return frontEnd;
}

// The front ends to try, the first first, for a program started on its own.
std::vector<const FrontEndEntry*> frontEndCandidates(const CommandLine& line) {
    std::vector<const FrontEndEntry*> candidates;
    if (line.console == automaticConsole) {
        candidates = automaticCandidates();
    } else {
        candidates = {registeredFrontEnd(line.console)};
    }
    if (candidates.front()->keysGiven == KeysGiven::AsReplayed)
        checkStandardStreamsFree(*candidates.front(), line);
    return candidates;
}

std::unique_ptr<FrontEnd> frontEndOf(const CommandLine& line,
                                     const std::vector<const FrontEndEntry*>& candidates,
                                     const std::vector<Key>& scriptKeys) {
    const CarriedValues nothingCarried;
    const FrontEndStart start{line, nothingCarried, scriptKeys};
    const FrontEndEntry& first = *candidates.front();
    if (first.keysGiven == KeysGiven::AsInput) return made(first, start);
    std::optional<ReplaySettings> replay;
    if (line.keysFile)
        replay = ReplaySettings{scriptKeys, line.keyDelayMilliseconds.value_or(defaultKeyDelayMilliseconds)};
    // Whether a display answers is only known once the window opens; chosen automatically,
    // a front end that cannot start gives way to the next.
    for (std::size_t i = 0;; ++i) {
        std::unique_ptr<FrontEnd> frontEnd;
        try {
            frontEnd = made(*candidates[i], start);
        } catch (const FrontEndUnavailable&) {
            if (i + 1 == candidates.size()) throw;
            checkStandardStreamsFree(*candidates[i + 1], line);
            continue;
        }
        return withReplay(std::move(frontEnd), std::move(replay));
    }
}

std::unique_ptr<FrontEnd> frontEndOfHandover(const CommandLine& line, const Handover& handover) {
    const auto name = carriedFrontEndName(handover.carried);
    if (!name) throw HandoverError("hand-over: the front end is missing");
    const FrontEndEntry* entry = registeredFrontEnd(*name);
    if (entry == nullptr) throw unregisteredFrontEndError(*name);
    std::optional<ReplaySettings> replay;
    if (entry->keysGiven == KeysGiven::AsReplayed) replay = ReplaySettings::read(handover.carried);
    const std::vector<Key> noScript;
    auto frontEnd = made(*entry, {line, handover.carried, noScript});
    return withReplay(std::move(frontEnd), std::move(replay));
}

// Where the keys are recorded, the transcript written and the trace kept; all go on along a chain.
struct SessionFiles {
    RecordSettings record;
    TranscriptSettings transcript;
    TraceSettings trace;
    SessionFile start = SessionFile::Started;
};

// The session's files, open before anything is shown. Throws FileError for the first that
// cannot be opened.
struct OpenSessionFiles {
    std::optional<OutputFile> record;
    std::optional<OutputFile> transcript;
    std::optional<OutputFile> trace;

    explicit OpenSessionFiles(const SessionFiles& files) {
        if (files.trace.path) trace.emplace("the trace", *files.trace.path, FileStart::Appending);
        if (files.record.path) record.emplace("the recording", *files.record.path, fileStartOf(files.start));
        if (files.transcript.path)
            transcript.emplace(Transcript::openFile(*files.transcript.path, files.start));
    }
};

std::unique_ptr<FrontEnd> withSessionFiles(std::unique_ptr<FrontEnd> frontEnd, OpenSessionFiles& files,
                                           const Screen& screen) {
    if (files.record) frontEnd = std::make_unique<KeyRecorder>(std::move(frontEnd), std::move(*files.record));
    if (files.transcript)
        frontEnd = std::make_unique<Transcript>(std::move(frontEnd), std::move(*files.transcript), screen);
    else if (LineSink sink = frontEnd->readerLineSink())
        frontEnd = std::make_unique<Transcript>(std::move(frontEnd), std::move(sink), screen);
    return frontEnd;
}

// Each line of a failure, as this program's.
void tellFailure(const std::string& program, const std::string& failure) {
    std::size_t start = 0;
    while (start < failure.size()) {
        const auto end = std::min(failure.find('\n', start), failure.size());
        writeText(stderr, program + ": " + failure.substr(start, end - start) + "\n");
        start = end + 1;
    }
}

int runChecked(int argc, char** argv, const ProgramInfo& info, const ProgramBody& body) {
    const CommandLine line = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    const std::string executable = argc > 0 ? argv[0] : info.name;
    if (line.help) {
        writeText(stdout, usageText(executable, info.summary));
        return 0;
    }
    if (line.version) {
        writeText(stdout, info.name + " " + PACKAGE_VERSION + "\n");
        return 0;
    }

    // Everything from outside is checked before anything is shown.
    Screen screen;
    StateRecord state;
    std::optional<Handover> handover;
    SessionFiles files;
    if (const auto handoverText = handedOverText(line.handoverDescriptor, info.name)) {
        handover = parseHandover(*handoverText);
        info.checkState(handover->state);
        state = handover->state;
        files = {RecordSettings::read(handover->carried), TranscriptSettings::read(handover->carried),
                 TraceSettings::read(handover->carried), SessionFile::Continued};
    } else {
        state = info.defaultState(line.displayKind.value_or("C"));
        files = {{line.recordFile}, {line.transcriptFile}, {line.traceFile}, SessionFile::Started};
    }
    std::vector<const FrontEndEntry*> candidates;
    std::vector<Key> scriptKeys;
    if (!handover) {
        candidates = frontEndCandidates(line);
        if (line.keysFile) scriptKeys = parseKeyScript(keyScriptFileText(*line.keysFile));
    }
    // Opened only now, so that a recording may go to the file the script came from.
    OpenSessionFiles opened(files);
    std::unique_ptr<FrontEnd> frontEnd;
    StartKind start = StartKind::OnItsOwn;
    if (handover) {
        frontEnd = frontEndOfHandover(line, *handover);
        screen.restore(handover->screen);
        start = StartKind::Chained;
    } else {
        frontEnd = frontEndOf(line, candidates, scriptKeys);
    }
    // The trace is kept nearest the front end, so that it sees each key as the program does.
    Trace* trace = nullptr;
    if (opened.trace) {
        auto traced = std::make_unique<Trace>(std::move(frontEnd), std::move(*opened.trace));
        trace = traced.get();
        frontEnd = std::move(traced);
    }
    frontEnd = withSessionFiles(std::move(frontEnd), opened, screen);

    Console console(*frontEnd, screen);
    ProgramEnd end;
    try {
        if (trace != nullptr) trace->traceStart(info.name, state);
        body(console, state, start);
    } catch (const ProgramEnd& ended) {
        end = ended;
    }
    const std::string failure = frontEnd->finish(screen, end.reason);
    if (!end.message.empty()) tellFailure(info.name, end.message);
    if (!failure.empty()) {
        tellFailure(info.name, failure);
        if (end.status == 0) return fileFailureStatus;
    }
    return end.status;
}

}  // namespace

int runProgram(int argc, char** argv, const ProgramInfo& info, const ProgramBody& body) {
    try {
        return runChecked(argc, argv, info, body);
    } catch (const CommandLineError& error) {
        writeText(stderr, info.name + ": " + error.what() + "\n");
    } catch (const KeyScriptError& error) {
        writeText(stderr, info.name + ": " + error.what() + "\n");
    } catch (const HandoverError& error) {
        writeText(stderr, info.name + ": " + error.what() + "\n");
    } catch (const StartError& error) {
        writeText(stderr, info.name + ": " + error.what() + "\n");
    } catch (const FileError& error) {
        writeText(stderr, info.name + ": " + error.what() + "\n");
        return fileFailureStatus;
    }
    return badInputStatus;
}

}  // namespace console
