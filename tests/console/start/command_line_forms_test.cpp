// The options in the forms of the GNU tools: a value after "=" or as the next word, "--"
// ending the options, and every refusal pointing at --help without a raw byte in it.
#include <gtest/gtest.h>

#include "start/command_line.h"

namespace console {
namespace {

std::string refusalOf(const std::vector<std::string>& arguments) {
    try {
        parseCommandLine(arguments);
    } catch (const CommandLineError& error) {
        return error.what();
    }
    return "accepted";
}

TEST(CommandLineForms, AValueCanBeTheNextWord) {
    const auto line =
        parseCommandLine({"--console", "headless", "--display", "M", "--keys", "k.keys", "--dump-text",
                          "t.txt", "--dump-png", "p.png", "--dump-picture", "q.png", "--trace", "r.trace",
                          "--record", "r.keys", "--transcript", "t.text"});
    EXPECT_EQ(line.console, "headless");
    EXPECT_EQ(line.displayKind, "M");
    EXPECT_EQ(line.keysFile, "k.keys");
    EXPECT_EQ(line.dumpTextFile, "t.txt");
    EXPECT_EQ(line.dumpPngFile, "p.png");
    EXPECT_EQ(line.dumpPictureFile, "q.png");
    EXPECT_EQ(line.traceFile, "r.trace");
    EXPECT_EQ(line.recordFile, "r.keys");
    EXPECT_EQ(line.transcriptFile, "t.text");
    EXPECT_EQ(parseCommandLine({"--handover-fd", "5"}).handoverDescriptor, 5);
    EXPECT_EQ(
        parseCommandLine({"--console=terminal", "--keys", "-", "--key-delay", "0"}).keyDelayMilliseconds, 0);
    // The next word is the value even when it looks like an option.
    EXPECT_EQ(parseCommandLine({"--keys", "--odd-name"}).keysFile, "--odd-name");
}

TEST(CommandLineForms, EachKindOfValueIsTakenWhereItsRowSays) {
    EXPECT_TRUE(parseCommandLine({"-h"}).help);
    EXPECT_TRUE(parseCommandLine({"--version"}).version);
    EXPECT_EQ(parseCommandLine({"--scaling=nearest"}).scaling, "nearest");
    EXPECT_EQ(parseCommandLine({"--scaling", "even"}).scaling, "even");
    EXPECT_EQ(parseCommandLine({"--console=window", "--keys=k", "--key-delay=60000"}).keyDelayMilliseconds,
              60000);
    EXPECT_EQ(parseCommandLine({"--handover-fd=9999"}).handoverDescriptor, 9999);
    EXPECT_EQ(parseCommandLine({"--console=auto"}).console, "auto");
}

TEST(CommandLineForms, TwoDashesEndTheOptions) {
    EXPECT_EQ(parseCommandLine({"--console=headless", "--"}).console, "headless");
    EXPECT_EQ(refusalOf({"--", "--keys=k"}), "unexpected argument '--keys=k' (try --help)");
    EXPECT_EQ(refusalOf({"--console=headless", "--", "--help"}), "unexpected argument '--help' (try --help)");
}

TEST(CommandLineForms, EveryRefusalSaysWhatIsWrongAndPointsAtHelp) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate' (try --help)"},
        {{"-x"}, "unknown option '-x' (try --help)"},
        {{"newton"}, "unexpected argument 'newton' (try --help)"},
        {{"--key=k"}, "ambiguous option '--key=k' (--keys, --key-delay) (try --help)"},
        {{"--keys"}, "--keys needs a file name (try --help)"},
        {{"--keys="}, "--keys needs a file name (try --help)"},
        {{"--trace"}, "--trace needs a file name (try --help)"},
        {{"--console"}, "--console needs auto, terminal, window or headless (try --help)"},
        {{"--console=tv"}, "unknown console 'tv' (auto, terminal, window or headless) (try --help)"},
        {{"--keys=k", "--key-delay"},
         "--key-delay needs a number of milliseconds from 0 to 60000 (try --help)"},
        {{"--help=all"}, "--help takes no value (try --help)"},
        {{"--version=2"}, "--version takes no value (try --help)"},
        {{"--handover-fd", "x"}, "--handover-fd needs a file descriptor number, not 'x' (try --help)"},
        {{"--console=window", "--trace", "t"},
         "--dump-text, --dump-png, --dump-picture and --trace need --console=headless (try --help)"},
        {{"--handover-fd"}, "--handover-fd needs a file descriptor number (try --help)"},
        {{"--handover-fd=12345"}, "--handover-fd needs a file descriptor number, not '12345' (try --help)"},
        {{"--scaling"}, "--scaling needs even or nearest (try --help)"},
        {{"--scaling=smooth"}, "--scaling needs even or nearest, not 'smooth' (try --help)"},
        {{"--keys=k", "--key-delay=60001"},
         "--key-delay needs a number of milliseconds from 0 to 60000, not '60001' (try --help)"},
        {{"--key-delay=0"}, "--key-delay needs --keys, and --animation when headless (try --help)"},
        {{"--console=headless", "--keys=k", "--key-delay=0"},
         "--key-delay needs --keys, and --animation when headless (try --help)"},
        {{"--console=headless", "--key-delay=0", "--animation=a"},
         "--key-delay needs --keys, and --animation when headless (try --help)"},
    };
    for (const auto& c : cases) EXPECT_EQ(refusalOf(c.arguments), c.message) << c.arguments.front();
}

TEST(CommandLineForms, AHandOverTakesNoOtherOption) {
    // Each would be left unused: the program before hands over what the next one runs with.
    const std::string refusal =
        "--handover-fd takes no other option: the program before hands over the front end, the keys, the "
        "recording, the transcript, the animation, the dumps and the trace (try --help)";
    for (const std::string other : {"--console=headless", "--console=auto", "--display=M", "--keys=k",
                                    "--dump-text=t", "--dump-png=p", "--dump-picture=p", "--trace=t",
                                    "--record=r", "--transcript=t", "--animation=a", "--scaling=even"}) {
        EXPECT_EQ(refusalOf({"--handover-fd=3", other}), refusal) << other;
        EXPECT_EQ(refusalOf({other, "--handover-fd", "3"}), refusal) << other;
    }
    EXPECT_EQ(refusalOf({"--console=terminal", "--keys=k", "--key-delay=0", "--handover-fd=3"}), refusal);
    EXPECT_TRUE(parseCommandLine({"--handover-fd=3", "--help"}).help) << "help is answered, nothing runs";
}

TEST(CommandLineForms, OutsideBytesInARefusalArePrintable) {
    // An escape sequence that would retitle the terminal, and a line end that would cut the message.
    const std::string retitle = "\x1b]0;owned\x07";
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--" + retitle}, "unknown option '--\\x1b]0;owned\\x07' (try --help)"},
        {{"--key" + retitle}, "unknown option '--key\\x1b]0;owned\\x07' (try --help)"},
        {{"--console=" + retitle}, "unknown console '\\x1b]0;owned\\x07'"},
        {{"--keys=k", "--key-delay=1\n2"}, "not '1\\x0a2'"},
        {{"--handover-fd=\x9b"
          "2J"},
         "not '\\x9b2J'"},
        {{retitle}, "unexpected argument '\\x1b]0;owned\\x07'"},
        {{"-\x1b"}, "unknown option '-\\x1b'"},
    };
    for (const auto& [arguments, shown] : cases) {
        const std::string message = refusalOf(arguments);
        EXPECT_NE(message.find(shown), std::string::npos) << message;
        for (char c : message) EXPECT_TRUE(c >= 32 && c < 127) << message;
    }
}

}  // namespace
}  // namespace console
