// The files the programs write: the dumps, the trace, the recording, the transcript and the
// pictures. Opening, every write with the flush after it, and closing are all checked, and a
// failure is told with the file's name and the system's reason.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "core/exit_status.h"

namespace console {

// A file that cannot be written; the program ends with fileFailureStatus.
struct FileError : StartFailure {
    using StartFailure::StartFailure;
    int status() const override { return fileFailureStatus; }
};

// "cannot write the trace /x/t: No such file or directory", the name made printable.
std::string fileFailureText(const std::string& what, const std::string& path, int error);

enum class FileStart { Afresh, Appending };

class OutputFile {
public:
    // what names the file in a message, as "the trace"; the path "-" is standard output.
    // Throws FileError when it cannot be opened. Not inherited by a program started in this
    // one's place. A file started afresh keeps what it holds until begin, so that a session
    // that never starts leaves it alone.
    OutputFile(std::string what, std::string path, FileStart start);
    ~OutputFile();
    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&&) = delete;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    const std::string& path() const { return path_; }
    // Empties a file started afresh, once; false when it cannot be.
    bool begin();
    // Writes and flushes, so that a reader follows as it goes and nothing waits in a buffer;
    // false once anything failed, with failure() saying what.
    bool write(std::string_view text);
    // False when the last of it could not be written; nothing more is written after.
    bool close();
    bool isOpen() const { return file_ != nullptr; }
    const std::string& failure() const { return failure_; }

private:
    OutputFile(std::string what, std::string path, std::FILE* file);
    bool failed(int error);

    std::string what_;
    std::string path_;
    std::FILE* file_ = nullptr;
    bool emptyAtBegin_ = false;
    std::string failure_;
};

// Writes a whole file afresh; the failure, or nothing when it was written.
std::string writeWholeFile(const std::string& what, const std::string& path, std::string_view text);

}  // namespace console
