// An animated picture of the session, for slides and course pages: a frame for each screen
// shown for a wait, held as long as it stood, written to a GIF file as the session goes and
// carried along a chain of programs.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/animation_images.h"
#include "core/animation_timeline.h"
#include "core/shown_pixels.h"
#include "gif/gif_animation.h"
#include "session/carried_values.h"
#include "session/output_file.h"
#include "session/start_failures.h"
#include "wrappers/key_recorder.h"
#include "wrappers/passing_front_end.h"

namespace console {

struct AnimationSettings {
    std::optional<std::string> path;
    // A key of a script stands for the key delay, played visibly or headless alike.
    int keyDelayMilliseconds = defaultKeyDelayMilliseconds;
    // How many of the keys to come are a script's; the keys after them are a person's.
    std::size_t scriptKeys = 0;
    // Going on from the program before: the frame it had not finished and how long that
    // stood, and the screen its images left in the picture, as pixel runs; empty for none.
    std::string shownRuns;
    int shownMilliseconds = 0;
    std::string picturedRuns;

    // Throws HandoverError for values that are not what a program of the package carries.
    static AnimationSettings read(const CarriedValues& values);
    void write(CarriedValues& values) const;
};

class AnimationRecorder : public PassingFrontEnd {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // The file opened as openFile tells, emptied now and given its head if it starts afresh;
    // throws FileError if it cannot be. The clock times the keys a person types.
    AnimationRecorder(std::unique_ptr<FrontEnd> inner, OutputFile file, const AnimationSettings& settings,
                      SessionFile start, Clock clock = std::chrono::steady_clock::now);
    // Throws FileError if the file cannot be opened.
    static OutputFile openFile(const std::string& path, SessionFile start);

    // A picture that cannot be written ends the program.
    void present(const Screen& screen) override;
    std::optional<Key> waitForKey() override;
    // The next program goes on with the same file, from the frame not yet finished.
    void prepareHandover(const std::string& nextProgram, Handover& handover) override;
    // The last screen is the last frame; then the file is ended.
    std::string finish(const Screen& screen, EndReason reason) override;

private:
    void writeFrame(const ScreenPixels& screen, int milliseconds);
    void write(const std::optional<std::string>& bytes);
    bool writing() const { return file_ && file_->failure().empty() && failure_.empty(); }

    std::string path_;
    std::optional<OutputFile> file_;
    GifAnimation gif_;
    AnimationImages images_;
    AnimationTimeline timeline_;
    int keyDelayMilliseconds_;
    std::size_t scriptKeysLeft_;
    Clock clock_;
    // The screens presented, brought up to date by their changes alone.
    ShownPixels shown_;
    std::string failure_;
};

// The session's animation around the front end. A program built without GIF animations, as
// for a web page, whose page saves its animation itself, refuses the file with a FileError.
std::unique_ptr<FrontEnd> recordingAnimation(std::unique_ptr<FrontEnd> inner, OutputFile file,
                                             const AnimationSettings& settings, SessionFile start);

}  // namespace console
