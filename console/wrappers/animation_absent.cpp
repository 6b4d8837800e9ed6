// The animation of a program built without giflib, as for a web page: the page saves its
// animation itself, and no file of one is written.
#include "wrappers/animation_recorder.h"

namespace console {

AnimationSettings AnimationSettings::read(const CarriedValues&) { return {}; }

void AnimationSettings::write(CarriedValues&) const {}

OutputFile AnimationRecorder::openFile(const std::string&, SessionFile) {
    throw FileError("cannot write an animation: built without GIF animations");
}

std::unique_ptr<FrontEnd> recordingAnimation(std::unique_ptr<FrontEnd> inner, OutputFile,
                                             const AnimationSettings&, SessionFile) {
    return inner;
}

}  // namespace console
