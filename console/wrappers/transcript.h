// A plain-text account of a session for a screen reader or a braille display: the rows
// of the screen as they change, in order, and each key typed in answer.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "session/carried_values.h"
#include "wrappers/key_recorder.h"
#include "wrappers/screen_reading.h"

namespace console {

struct TranscriptSettings {
    std::optional<std::string> path;

    static TranscriptSettings read(const CarriedValues& values);
    void write(CarriedValues& values) const;
};

// The line for a key typed in answer: "> 2", "> Enter", "> Space"; for a key the question
// refused with a beep, "> x (refused)".
std::string keyLineOf(Key key, bool refused = false);

class Transcript : public PassingFrontEnd {
public:
    // Path "-" is standard output. The rows of the start screen count as read already, as
    // the program before wrote them. Throws FileError if the file cannot be opened.
    Transcript(std::unique_ptr<FrontEnd> inner, const std::string& path, SessionFile start,
               const Screen& startScreen);
    // The file opened as fileStartOf tells, emptied now if it starts afresh (throws FileError
    // if it cannot be), or standard output.
    Transcript(std::unique_ptr<FrontEnd> inner, OutputFile file, const Screen& startScreen);
    // The file for a path, "-" standard output. Throws FileError if it cannot be opened.
    static OutputFile openFile(const std::string& path, SessionFile start);
    // The lines go to the sink instead of a file, as a web page shows them.
    Transcript(std::unique_ptr<FrontEnd> inner, LineSink sink, const Screen& startScreen);

    // Writes what there is to read since the last key, before the program waits.
    void present(const Screen& screen) override;
    std::optional<Key> waitForKey() override;
    // A beep right after a key is the question refusing it.
    void beep() override;
    void setReadingLayout(const ReadingLayout& layout) override {
        reading_.setLayout(layout);
        inner().setReadingLayout(layout);
    }
    void prepareHandover(const std::string& nextProgram, Handover& handover) override;
    std::string finish(const Screen& screen, EndReason reason) override;

private:
    void writeNewLines(const Screen& screen);
    // The line of the key typed last, once what followed it tells whether it was taken.
    void writeKeyLine(bool refused);
    // Every line of the transcript goes out here, finished; a line that cannot be written
    // ends the program.
    void writeLine(const std::string& line);

    std::string path_;
    std::optional<OutputFile> file_;
    LineSink sink_;
    ScreenReading reading_;
    // The key typed last, until its line is written.
    std::optional<Key> unwrittenKey_;
};

}  // namespace console
