// What lies between the screen model and the outside: showing, keys, sound.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "core/exit_status.h"
#include "core/key.h"
#include "core/screen.h"
#include "session/handover.h"
#include "session/reading_layout.h"

namespace console {

enum class EndReason {
    Ended,        // the program ended by itself, as at the menu's QUIT
    KeysRanOut,   // a key script had no key left when one was wanted
    Interrupted,  // the person or the system stopped it (Ctrl+C, a closed window, a signal)
    Failed,       // it could not go on, for the reason in the message
};

// Thrown to end the program, by the program or by a front end; main catches it after
// everything above has unwound.
struct ProgramEnd {
    int status = 0;
    EndReason reason = EndReason::Ended;
    std::string message;  // shown on standard error once the front end has let go
};

// Takes one finished line of what a person reads on the screen.
using LineSink = std::function<void(const std::string& line)>;

class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // Shows the screen as it stands now; called before every wait and at the end. The
    // screen stays where it is, unchanged, until the next present or finish, so a front end
    // may read it again while it waits instead of keeping a copy.
    virtual void present(const Screen& screen) = 0;
    // Blocks until a key arrives; nothing when no key will ever come (the script ran out). A
    // key script's pause (Key::isPause) comes the same way once it has held the screen, so
    // that every wrapper sees it; Console waits on past it and the program never sees it.
    virtual std::optional<Key> waitForKey() = 0;
    // The keys the question about to be read accepts, for a front end that offers them to
    // be tapped; given before the wait they are for.
    virtual void offerKeys(std::span<const Key>) {}
    // Where the lines a person reads go when this front end shows them itself, as a web
    // page's live region does; empty when it does not.
    virtual LineSink readerLineSink() { return {}; }
    // Where the screens to come hold parts read as a whole, for a front end that reads the
    // screen to a person; given before the screens it is for.
    virtual void setReadingLayout(const ReadingLayout&) {}
    // Forgets keys typed before now. A front end whose other events queue with its keys (a
    // window's redraws, resizes and close) handles those it finds on the way, so that a
    // wrapper pausing between keys calls this now and then to keep the front end answering.
    virtual void discardTypeAhead() = 0;
    // True while the screen presented last cannot be seen, as in a terminal too small for
    // it; discardTypeAhead takes in what may show it again. A key script waits meanwhile.
    virtual bool screenHidden() { return false; }
    // Answers a refused key with a short tone where the front end can play one (one that
    // cannot may do nothing); returns at once, while the tone may still sound.
    virtual void beep() = 0;
    // Adds what this front end must carry into the named program, which starts next.
    virtual void prepareHandover(const std::string& nextProgram, Handover& handover) = 0;
    // Whether something failed along the way that the front end has told already, where the
    // person looks and on standard error, as an F12 picture that could not be saved: the
    // program then ends with the status of a file that cannot be written. Asked after finish.
    virtual bool failedAlongTheWay() { return false; }
    // The program ends; writes what must outlive it and gives the terminal or window back.
    // Returns what could not be written, a line for each file, or nothing.
    virtual std::string finish(const Screen& screen, EndReason reason) = 0;
};

}  // namespace console
