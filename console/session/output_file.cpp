#include "session/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "core/printable_text.h"

namespace console {

namespace {

const char* const standardOutputName = "-";

}  // namespace

std::string fileFailureText(const std::string& what, const std::string& path, int error) {
    const std::string name = path == standardOutputName ? "on standard output" : printableText(path);
    return "cannot write " + what + " " + name + ": " + std::strerror(error);
}

OutputFile::OutputFile(std::string what, std::string path, std::FILE* file)
    : what_(std::move(what)), path_(std::move(path)), file_(file) {}

OutputFile::OutputFile(std::string what, std::string path, FileStart start)
    : what_(std::move(what)), path_(std::move(path)), emptyAtBegin_(start == FileStart::Afresh) {
    if (path_ == standardOutputName) {
        // What standard output holds already is the shell's to keep or empty.
        file_ = stdout;
        emptyAtBegin_ = false;
        return;
    }
    // "e": the program started in this one's place opens the file itself.
    file_ = std::fopen(path_.c_str(), "ae");
    if (file_ == nullptr) throw FileError(fileFailureText(what_, path_, errno));
}

bool OutputFile::begin() {
    if (!std::exchange(emptyAtBegin_, false) || file_ == nullptr) return failure_.empty();
    // A device or a pipe has nothing to empty.
    struct stat found {};
    if (fstat(fileno(file_), &found) != 0) return failed(errno);
    if (S_ISREG(found.st_mode) && ftruncate(fileno(file_), 0) != 0) return failed(errno);
    return true;
}

OutputFile::~OutputFile() {
    if (file_ != nullptr && file_ != stdout) std::fclose(file_);
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : what_(std::move(other.what_)),
      path_(std::move(other.path_)),
      file_(std::exchange(other.file_, nullptr)),
      emptyAtBegin_(other.emptyAtBegin_),
      failure_(std::move(other.failure_)) {}

bool OutputFile::failed(int error) {
    if (failure_.empty()) failure_ = fileFailureText(what_, path_, error);
    return false;
}

bool OutputFile::write(std::string_view text) {
    if (file_ == nullptr || !failure_.empty()) return false;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) return failed(errno);
    if (std::fflush(file_) != 0) return failed(errno);
    return true;
}

bool OutputFile::close() {
    if (file_ == nullptr) return failure_.empty();
    std::FILE* file = std::exchange(file_, nullptr);
    if (file == stdout) return std::fflush(file) == 0 || failed(errno);
    if (std::fclose(file) != 0) return failed(errno);
    return failure_.empty();
}

std::string writeWholeFile(const std::string& what, const std::string& path, std::string_view text) {
    try {
        OutputFile file(what, path, FileStart::Afresh);
        if (!file.begin() || !file.write(text) || !file.close()) return file.failure();
    } catch (const FileError& error) {
        return error.what();
    }
    return {};
}

}  // namespace console
