#include "start/program.h"

#include <unistd.h>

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
#include "start/key_script_file.h"
#include "start/usage_text.h"
#include "wrappers/animation_recorder.h"
#include "wrappers/key_recorder.h"
#include "wrappers/key_replay.h"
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

// The outputs that "-" sends to standard output; a picture or an animation, which are not
// text, never to a terminal.
struct StandardOutputUse {
    const char* option;
    std::optional<std::string> CommandLine::*file;
    bool text;
};
constexpr StandardOutputUse standardOutputUses[] = {
    {"transcript", &CommandLine::transcriptFile, true},
    {"record", &CommandLine::recordFile, true},
    {"trace", &CommandLine::traceFile, true},
    {"dump-text", &CommandLine::dumpTextFile, true},
    {"dump-png", &CommandLine::dumpPngFile, false},
    {"dump-picture", &CommandLine::dumpPictureFile, false},
    {"animation", &CommandLine::animationFile, false},
};

bool toStandardOutput(const CommandLine& line, const StandardOutputUse& use) { return line.*use.file == "-"; }

// One output at most on standard output, and one it can take. A web page passes its program
// no file to write.
void checkStandardOutputUse([[maybe_unused]] const CommandLine& line) {
#ifndef __EMSCRIPTEN__
    const char* taken = nullptr;
    for (const auto& use : standardOutputUses) {
        if (!toStandardOutput(line, use)) continue;
        if (!use.text && isatty(STDOUT_FILENO))
            throw CommandLineError("--" + std::string(use.option) +
                                   "=- would write a picture to the terminal; give a file name or send "
                                   "standard output elsewhere");
        if (taken != nullptr)
            throw CommandLineError("--" + std::string(taken) + "=- and --" + use.option +
                                   "=- cannot both write standard output; give a file name");
        taken = use.option;
    }
#endif
}

// A front end on standard output and input leaves neither to the session's files or the script.
void checkStandardStreamsFree(const FrontEndEntry& entry, const CommandLine& line) {
    if (entry.standardStreams != StandardStreams::Taken) return;
    for (const auto& use : standardOutputUses)
        if (toStandardOutput(line, use))
            throw CommandLineError("--" + std::string(use.option) +
                                   "=- cannot share standard output with the " + std::string(entry.name) +
                                   " front end; give a file name");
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
    if (replay) frontEnd = std::make_unique<KeyReplay>(std::move(frontEnd), std::move(*replay));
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
    auto frontEnd = made(*entry, {line, handover.carried, noScript, &handover.screen});
    return withReplay(std::move(frontEnd), std::move(replay));
}

// Where the keys are recorded, the transcript and the animation written and the trace kept;
// all go on along a chain.
struct SessionFiles {
    RecordSettings record;
    TranscriptSettings transcript;
    TraceSettings trace;
    AnimationSettings animation;
    SessionFile start = SessionFile::Started;
};

// The session's files, open before anything is shown. Throws FileError for the first that
// cannot be opened.
struct OpenSessionFiles {
    std::optional<OutputFile> record;
    std::optional<OutputFile> transcript;
    std::optional<OutputFile> trace;
    std::optional<OutputFile> animation;

    explicit OpenSessionFiles(const SessionFiles& files) {
        if (files.trace.path) trace.emplace("the trace", *files.trace.path, FileStart::Appending);
        if (files.record.path) record.emplace("the recording", *files.record.path, fileStartOf(files.start));
        if (files.transcript.path)
            transcript.emplace(Transcript::openFile(*files.transcript.path, files.start));
        if (files.animation.path)
            animation.emplace(AnimationRecorder::openFile(*files.animation.path, files.start));
    }
};

std::unique_ptr<FrontEnd> withSessionFiles(std::unique_ptr<FrontEnd> frontEnd, const SessionFiles& settings,
                                           OpenSessionFiles& files, const Screen& screen) {
    if (files.animation)
        frontEnd = recordingAnimation(std::move(frontEnd), std::move(*files.animation), settings.animation,
                                      settings.start);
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

// Answers --help and --version, which run nothing; false for a line that runs the program.
bool answeredAtOnce(const CommandLine& line, const std::string& executable, const ProgramInfo& info) {
    if (line.help) writeText(stdout, usageText(executable, info.summary));
    if (line.version && !line.help) writeText(stdout, info.name + " " + PACKAGE_VERSION + "\n");
    return line.help || line.version;
}

// All a program runs with, from the hand-over or from its own command line.
struct StartInput {
    StateRecord state;
    std::optional<Handover> handover;
    SessionFiles files;
    // For a program started on its own: the front ends to try and the keys of its script.
    std::vector<const FrontEndEntry*> candidates;
    std::vector<Key> scriptKeys;
};

// Everything from outside, checked before anything is shown.
StartInput checkedInput(const CommandLine& line, const ProgramInfo& info) {
    StartInput input;
    if (const auto handoverText = handedOverText(line.handoverDescriptor, info.name)) {
        input.handover = parseHandover(*handoverText);
        info.checkState(input.handover->state);
        input.state = input.handover->state;
        const CarriedValues& carried = input.handover->carried;
        input.files = {RecordSettings::read(carried), TranscriptSettings::read(carried),
                       TraceSettings::read(carried), AnimationSettings::read(carried),
                       SessionFile::Continued};
        return input;
    }
    input.state = info.defaultState(line.displayKind.value_or("C"));
    checkStandardOutputUse(line);
    input.files = {{line.recordFile}, {line.transcriptFile}, {line.traceFile}, {}, SessionFile::Started};
    input.candidates = frontEndCandidates(line);
#ifndef __EMSCRIPTEN__
    // A web page passes its program no key script file: its keys come with its address.
    if (line.keysFile) input.scriptKeys = keysOfScriptFile(*line.keysFile);
#endif
    // The animation times the script's keys, which come first with every front end.
    input.files.animation.path = line.animationFile;
    input.files.animation.keyDelayMilliseconds =
        line.keyDelayMilliseconds.value_or(defaultKeyDelayMilliseconds);
    input.files.animation.scriptKeys = input.scriptKeys.size();
    return input;
}

// The front end with the wrappers around it; the trace, if one is kept, is also given apart.
struct WrappedFrontEnd {
    std::unique_ptr<FrontEnd> frontEnd;
    Trace* trace = nullptr;
};

// Makes the front end, giving it the screen handed over, if one was.
WrappedFrontEnd wrappedFrontEnd(const CommandLine& line, const StartInput& input, OpenSessionFiles& opened,
                                Screen& screen) {
    WrappedFrontEnd wrapped;
    if (input.handover) {
        wrapped.frontEnd = frontEndOfHandover(line, *input.handover);
        screen.restore(input.handover->screen);
    } else {
        wrapped.frontEnd = frontEndOf(line, input.candidates, input.scriptKeys);
    }
    // The trace is kept nearest the front end, so that it sees each key as the program does.
    if (opened.trace) {
        auto traced = std::make_unique<Trace>(std::move(wrapped.frontEnd), std::move(*opened.trace));
        wrapped.trace = traced.get();
        wrapped.frontEnd = std::move(traced);
    }
    wrapped.frontEnd = withSessionFiles(std::move(wrapped.frontEnd), input.files, opened, screen);
    return wrapped;
}

// Runs the program's body to its end and lets the front end go; the exit status.
int runSession(WrappedFrontEnd& wrapped, Screen& screen, const StartInput& input, const ProgramInfo& info,
               const ProgramBody& body) {
    Console console(*wrapped.frontEnd, screen);
    ProgramEnd end;
    try {
        if (wrapped.trace != nullptr) wrapped.trace->traceStart(info.name, input.state);
        body(console, input.state, input.handover ? StartKind::Chained : StartKind::OnItsOwn);
    } catch (const ProgramEnd& ended) {
        end = ended;
    }
    const std::string failure = wrapped.frontEnd->finish(screen, end.reason);
    if (!end.message.empty()) tellFailure(info.name, end.message);
    if (!failure.empty()) tellFailure(info.name, failure);
    if ((!failure.empty() || wrapped.frontEnd->failedAlongTheWay()) && end.status == 0)
        return fileFailureStatus;
    return end.status;
}

int runChecked(int argc, char** argv, const ProgramInfo& info, const ProgramBody& body) {
    const CommandLine line = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (answeredAtOnce(line, argc > 0 ? argv[0] : info.name, info)) return 0;
    const StartInput input = checkedInput(line, info);
    // Opened only now, so that a recording may go to the file the script came from.
    OpenSessionFiles opened(input.files);
    Screen screen;
    WrappedFrontEnd wrapped = wrappedFrontEnd(line, input, opened, screen);
    return runSession(wrapped, screen, input, info, body);
}

}  // namespace

int runProgram(int argc, char** argv, const ProgramInfo& info, const ProgramBody& body) {
    try {
        return runChecked(argc, argv, info, body);
    } catch (const StartFailure& failure) {
        writeText(stderr, info.name + ": " + failure.what() + "\n");
        return failure.status();
    }
}

}  // namespace console
