// The usage as a person reads it: every option with its value and its help lines in one
// column, the notes, the exit statuses and the examples, word for word.
#include <gtest/gtest.h>

#include "start/usage_text.h"

namespace console {
namespace {

TEST(CommandLineHelp, TheUsageReadsWordForWord) {
    const std::string expected = R"help(Usage: /usr/bin/newton-unit [OPTION]...
Newton's method for the real roots of a polynomial.

  --console=auto|terminal|window|headless
                     front end; auto: a window where a display is there, else the
                     terminal when standard input and output are a terminal
  --display=KIND     display kind for a program started on its own: C colour,
                     M monochrome, anything else plain (default C)
  --keys=FILE        the keys to type, as a key script; - is standard input; headless:
                     all the input; else played visibly, then the keyboard takes over
  --key-delay=MS     the pause before each key played from --keys (default 300), and
                     the time its screen stands in the animation, headless too
  --scaling=even|nearest
                     the window: even, each screen pixel as big as the next, enlarged
                     by the largest whole factor that fits and smoothed only the rest
                     of the way (default); nearest, plain nearest pixels, some rows a
                     window pixel taller than others where the size is not whole
  --visible-bell     the terminal: a refused key flashes the screen instead of
                     ringing the bell, for a terminal whose bell is muted
  --record=FILE      writes every key as it is typed, as a key script
  --transcript=FILE  writes what the screen says, line by line as it appears, and each
                     key typed; - is standard output (not with the terminal front end)
  --animation=FILE   writes an animated GIF of every screen shown for a key, each as
                     long as it stood: the key delay for keys from --keys, the real
                     time (at most 10 s) for keys typed; the last at least 3 s
  --dump-text=FILE   headless: the screen's text, written when the keys run out
                     or the program ends
  --dump-png=FILE    headless: the screen as a 640 x 200 PNG, written at the same moment
  --dump-picture=FILE
                     headless: the screen as a person sees it, the 1280 x 960 PNG that
                     F12 saves, written at the same moment
  --trace=FILE       headless: one line per event, appended
  --handover-fd=FD   the state and screen handed over on descriptor FD by the program
                     of the package that started this one; the programs pass it,
                     with no other option
  -h, --help         this text
  --version          the version; beside --help, the help alone

A value follows its option after = or as the next word (--keys FILE); -- ends
the options.

A key script types every character as one key; line ends are ignored; <Enter>, <Esc>,
<Backspace>, <Tab>, <Space>, <F1>...<F12>, <Up>, <Down>, <Left>, <Right>, <Home>, <End>,
<PgUp>, <PgDn>, <Ins>, <Del> name keys, and <lt> types '<'. <Unknown> types a key no
question takes, as a recording names Ctrl+A; a letter beyond ASCII is recorded by its
number in the code page, as <code130>. <Pause> holds the screen a second longer, and
<Pause 2.5> so many seconds (0.01 to 10): played, in the animation and in a recording
alike. A script holds at most 1048576 bytes.

In the window, F11 or Alt+Enter switches between the window and the full screen.
In the terminal and the window, F12 saves the screen as a person sees it, a 1280 x 960
PNG (4:3), in the current folder, named with the program and the time, and says so at
once; a picture that cannot be saved is said at once too, and the program goes on: at
the end it is said on standard error, and the exit status is 1.

Exit status: 0 at a normal end, 1 when a file cannot be written (a dump, the trace, the
recording, the transcript, the animation or an F12 picture), 2 for a bad command line,
key script or hand-over, 3 when a program of the package to be started is missing, 4
when it is there but cannot be started, 130 when stopped by Ctrl+C, a signal or a
closed window.

Examples:
  Into the Newton unit, back, into the bisection unit and out, headless, keeping a
  picture of the last screen (each space is refused with a beep):
    printf '1 3 2 4' >tour.keys
    tarvelin --console=headless --keys=tour.keys --dump-png=last.png
  Typing again in the terminal, a key every 300 ms, what was typed before:
    newton-unit --record=session.keys
    newton-unit --console=terminal --keys=session.keys
)help";
    EXPECT_EQ(usageText("/usr/bin/newton-unit", "Newton's method for the real roots of a polynomial."),
              expected);
}

}  // namespace
}  // namespace console
