// A front end that keeps a trace of another: one line per event, appended to a file, for
// a person or a test to follow afterwards.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "session/carried_values.h"
#include "session/output_file.h"
#include "wrappers/passing_front_end.h"

namespace console {

struct TraceSettings {
    std::optional<std::string> path;

    static TraceSettings read(const CarriedValues& values);
    void write(CarriedValues& values) const;
};

// "name=value" for each field in order, texts in double quotes, joined by blanks.
std::string stateRecordText(const StateRecord& state);

class Trace : public PassingFrontEnd {
public:
    // Throws FileError when the file cannot be opened.
    Trace(std::unique_ptr<FrontEnd> inner, const std::string& path);
    // The file opened for appending.
    Trace(std::unique_ptr<FrontEnd> inner, OutputFile file);

    // The program starts with this state.
    void traceStart(const std::string& program, const StateRecord& state);

    std::optional<Key> waitForKey() override;
    void beep() override;
    // The next program goes on appending to the same file.
    void prepareHandover(const std::string& nextProgram, Handover& handover) override;
    std::string finish(const Screen& screen, EndReason reason) override;

private:
    // A line that cannot be written ends the program.
    void line(const std::string& text);

    std::string path_;
    std::optional<OutputFile> file_;
};

}  // namespace console
