// The animation of a program built without giflib, as for a web page: the page saves its
// animation itself, and no file of one is written.
#include "wrappers/animation_recorder.h"

namespace console {

AnimationSettings AnimationSettings::read(const CarriedValues&) { return {}; }

void AnimationSettings::write(CarriedValues&) const {}

OutputFile AnimationRecorder::openFile(const std::string& path, SessionFile start) {
    return OutputFile("the animation", path, fileStartOf(start));
}

std::unique_ptr<FrontEnd> recordingAnimation(std::unique_ptr<FrontEnd>, OutputFile file,
                                             const AnimationSettings&, SessionFile) {
    throw FileError("cannot write the animation " + file.path() + ": built without GIF animations");
}

}  // namespace console
