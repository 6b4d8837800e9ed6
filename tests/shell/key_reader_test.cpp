#include "support/unit_fixture.h"

namespace shell {
namespace {

using KeyReaderTest = testing_support::UnitFixture<Shell>;

struct SetCase {
    KeySetName set;
    const char* accepted;  // keys of a script
    const char* refused;
};

// Every set with the keys it takes and a selection of keys it must refuse.
const SetCase setCases[] = {
    {SpaceOrOne, "<Space>1", "2mM<Enter><Esc><Backspace>0"},
    {NoOrYes, "NYny", "M1<Space><Enter>"},
    {SpaceOrM, "<Space>Mm", "N1<Enter>"},
    {OneOrM, "1Mm", "2<Space>N<Enter>"},
    {SpaceOnly, "<Space>", "1M<Enter><Esc>"},
    {OneToFour, "1234", "05M<Space><Enter>"},
    {WholeNumber, "0123456789<Enter><Esc><Backspace>", "-.<Space>a+"},
    {SpaceOneOrE, "<Space>1Ee", "2M<Enter>"},
    {PlusOrMinus, "+-", "1<Space>*<Enter>"},
    {SignedDecimal, "0123456789<Enter><Esc><Backspace>-.", "+<Space>Ee,"},
    {SpaceOrE, "<Space>Ee", "1M<Enter>"},
};

TEST_F(KeyReaderTest, EverySetAcceptsItsKeysAndRefusesOthersWithABeep) {
    for (const auto& c : setCases) {
        const auto accepted = console::parseKeyScript(c.accepted);
        // A pause of the script is no key: neither taken nor refused.
        start(std::string(c.refused) + "<F1><Up><Del><Pause 0.5>" + c.accepted);
        shell().keySet = c.set;
        for (std::size_t i = 0; i < accepted.size(); ++i) {
            ASSERT_TRUE(run([&] { shell().readKey(); })) << "set " << c.set;
            EXPECT_EQ(shell().keyCode, accepted[i].character) << "set " << c.set << " key " << i;
        }
        const int refusedCount = int(console::parseKeyScript(c.refused).size()) + 3;
        EXPECT_EQ(beeps(), refusedCount) << "set " << c.set;
    }
}

TEST_F(KeyReaderTest, SmallLettersCountAsCapitalsButKeepTheirCode) {
    start("y");
    shell().keySet = NoOrYes;
    ASSERT_TRUE(run([&] { shell().readKey(); }));
    EXPECT_EQ(shell().keyText, "Y");
    EXPECT_EQ(shell().keyCode, 'y');
}

TEST_F(KeyReaderTest, EveryRowFoldsCaseAndAcceptsNoFunctionKeys) {
    start("");
    for (std::size_t set = 1; set <= 11; ++set) {
        EXPECT_EQ(shell().keySetTable[set].foldCase, Shell::TRUE) << set;
        EXPECT_EQ(shell().keySetTable[set].extendedLow, 0) << set;
        EXPECT_EQ(shell().keySetTable[set].extendedHigh, 0) << set;
        EXPECT_TRUE(shell().keySetTable[set].extendedChars.empty()) << set;
    }
    EXPECT_EQ(shell().keySetTable[SignedDecimal].chars, std::string("\r\x1b\b-."));
}

}  // namespace
}  // namespace shell
