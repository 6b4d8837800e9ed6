// The base of the front ends that wrap another: the key replay, the key recorder, the
// transcript, the trace and the animation recorder.
#pragma once

#include <memory>
#include <string>

#include "session/front_end.h"

namespace console {

// The failures of finish, one a line: a wrapper's own before those of the front end it wraps.
inline std::string failureLines(const std::string& own, const std::string& inner) {
    return own.empty() || inner.empty() ? own + inner : own + "\n" + inner;
}

// Passes everything on to the front end it wraps; a wrapper overrides only what it adds to.
class PassingFrontEnd : public FrontEnd {
public:
    explicit PassingFrontEnd(std::unique_ptr<FrontEnd> inner) : inner_(std::move(inner)) {}

    void present(const Screen& screen) override { inner_->present(screen); }
    std::optional<Key> waitForKey() override { return inner_->waitForKey(); }
    void offerKeys(std::span<const Key> keys) override { inner_->offerKeys(keys); }
    LineSink readerLineSink() override { return inner_->readerLineSink(); }
    void setReadingLayout(const ReadingLayout& layout) override { inner_->setReadingLayout(layout); }
    void discardTypeAhead() override { inner_->discardTypeAhead(); }
    bool screenHidden() override { return inner_->screenHidden(); }
    bool failedAlongTheWay() override { return inner_->failedAlongTheWay(); }
    void beep() override { inner_->beep(); }
    void prepareHandover(const std::string& nextProgram, Handover& handover) override {
        inner_->prepareHandover(nextProgram, handover);
    }
    std::string finish(const Screen& screen, EndReason reason) override {
        return inner_->finish(screen, reason);
    }

protected:
    FrontEnd& inner() { return *inner_; }

private:
    std::unique_ptr<FrontEnd> inner_;
};

}  // namespace console
