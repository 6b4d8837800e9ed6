// Writes every key the program receives to a key script as it arrives, so that a session
// can be played again and nothing typed is lost if the program is ended.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "session/carried_values.h"
#include "session/output_file.h"
#include "wrappers/passing_front_end.h"

namespace console {

struct RecordSettings {
    std::optional<std::string> path;

    static RecordSettings read(const CarriedValues& values);
    void write(CarriedValues& values) const;
};

// Whether a file written along the session starts afresh or goes on from the program before.
enum class SessionFile { Started, Continued };

// How a file written along the session is opened: afresh, or to go on from the program before.
inline FileStart fileStartOf(SessionFile start) {
    return start == SessionFile::Started ? FileStart::Afresh : FileStart::Appending;
}

class KeyRecorder : public PassingFrontEnd {
public:
    // Throws FileError if the file cannot be opened.
    KeyRecorder(std::unique_ptr<FrontEnd> inner, std::string path, SessionFile start);
    // The file opened as fileStartOf tells, emptied now if it starts afresh; throws FileError
    // if it cannot be.
    KeyRecorder(std::unique_ptr<FrontEnd> inner, OutputFile file);

    // A key that cannot be written ends the program.
    std::optional<Key> waitForKey() override;
    // The next program goes on writing to the same file.
    void prepareHandover(const std::string& nextProgram, Handover& handover) override;
    std::string finish(const Screen& screen, EndReason reason) override;

private:
    std::string path_;
    std::optional<OutputFile> file_;
};

}  // namespace console
