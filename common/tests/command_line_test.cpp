// The games' command line, as players type it.

#include "command_line.h"
#include "stderr_voice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;

// Checks how a game's argument list is parsed, what its usage says, and how messages get the
// program's name in front of every line. The two tables hand their rows to one TEST_P body each,
// so a new case is just a new row. The last test chains the pieces: a parsed mistake becomes the
// refusal text, which then goes through the same prefixing that the second table checks.
struct LineCase {
    const char* name;
    std::vector<std::string> arguments;
    Action action;
    // Empty when the line asks for no scale, which is not the same as asking for 1. In rows that
    // do not expect Play, this and fullscreen are fillers that are never compared.
    std::optional<int> scale;
    bool fullscreen;
};

// gtest finds this overload by the argument's type, so a failed case is reported by its name and
// not as a dump of the struct's bytes.
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class ParsedLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ParsedLine, GivesTheActionAndTheScreen) {
    const LineCase& c = GetParam();
    const CommandLine line = parseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    // One comparison checks both directions: a refusal must give a reason, and another action must
    // leave it empty.
    EXPECT_EQ(line.action == Action::Refuse, !line.refusal.empty());
    if (c.action != Action::Play) return;
    EXPECT_EQ(line.screen.scale, c.scale);
    EXPECT_EQ(line.screen.fullscreen, c.fullscreen);
}

// The limits are tried from both sides: 1 and 8 play, 0 and 9 are refused, and 10 catches a check
// of the first digit alone. Order counts too: --help after valid options shows the help, but after
// --fast the line is refused. The names end up in the test names, so they must be unique.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParsedLine,
    ::testing::Values(LineCase{"Nothing", {}, Action::Play, {}, false},
                      LineCase{"ScaleTwo", {"--scale", "2"}, Action::Play, 2, false},
                      LineCase{"ScaleWithEquals", {"--scale=3"}, Action::Play, 3, false},
                      LineCase{"ScaleOne", {"--scale", "1"}, Action::Play, 1, false},
                      LineCase{"ScaleEight", {"--scale", "8"}, Action::Play, 8, false},
                      LineCase{"Fullscreen", {"--fullscreen"}, Action::Play, {}, true},
                      LineCase{"BothInEitherOrder", {"--fullscreen", "--scale", "4"}, Action::Play, 4, true},
                      LineCase{"LastScaleWins", {"--scale", "2", "--scale", "5"}, Action::Play, 5, false},
                      LineCase{"Help", {"--help"}, Action::ShowHelp, {}, false},
                      LineCase{"ShortHelp", {"-h"}, Action::ShowHelp, {}, false},
                      LineCase{"ShortHelpAfterOptions", {"--fullscreen", "-h"}, Action::ShowHelp, {}, false},
                      LineCase{"HelpAfterOptions", {"--scale", "2", "--help"}, Action::ShowHelp, {}, false},
                      LineCase{"Version", {"--version"}, Action::ShowVersion, {}, false},
                      LineCase{"ScaleZero", {"--scale", "0"}, Action::Refuse, {}, false},
                      LineCase{"ScaleNine", {"--scale", "9"}, Action::Refuse, {}, false},
                      LineCase{"ScaleTen", {"--scale", "10"}, Action::Refuse, {}, false},
                      LineCase{"ScaleFraction", {"--scale", "1.5"}, Action::Refuse, {}, false},
                      LineCase{"ScaleNegative", {"--scale", "-2"}, Action::Refuse, {}, false},
                      LineCase{"ScaleWord", {"--scale", "big"}, Action::Refuse, {}, false},
                      LineCase{"ScaleWithoutNumber", {"--scale"}, Action::Refuse, {}, false},
                      LineCase{"ScaleEqualsNothing", {"--scale="}, Action::Refuse, {}, false},
                      LineCase{"UnknownOption", {"--fast"}, Action::Refuse, {}, false},
                      LineCase{"StrayWord", {"hello"}, Action::Refuse, {}, false},
                      LineCase{"OtherShortOption", {"-s"}, Action::Refuse, {}, false},
                      LineCase{"HelpInCapitals", {"-H"}, Action::Refuse, {}, false},
                      LineCase{"UnknownBeforeHelp", {"--fast", "--help"}, Action::Refuse, {}, false}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(Usage, NamesTheProgramTheOptionsAndEveryKey) {
    const std::string usage = usageText({"anygame", "  Return        go\n"});
    // F11 and Escape are not in the key text passed in, so usageText must add them itself. Each
    // part is searched for separately, so their order is not checked.
    for (const char* part : {"Usage: anygame [--scale N] [--fullscreen]", "--scale N", "--fullscreen", "-h, --help",
                             "--version", "  Return        go\n", "F11", "Escape"})
        EXPECT_NE(usage.find(part), std::string::npos) << part;
}

struct VoiceCase {
    const char* name;
    std::string text;
    std::string voiced;
};

void PrintTo(const VoiceCase& c, std::ostream* out) { *out << c.name; }

class ProgramVoice : public ::testing::TestWithParam<VoiceCase> {};

TEST_P(ProgramVoice, StartsEveryLineWithTheProgramsName) {
    EXPECT_EQ(inProgramVoice("ridgewalk", GetParam().text), GetParam().voiced);
}

// Empty text stays empty rather than becoming a bare prefix, a missing last newline is added, and
// an empty line in the middle still gets its prefix.
INSTANTIATE_TEST_SUITE_P(
    Texts, ProgramVoice,
    ::testing::Values(VoiceCase{"Nothing", "", ""}, VoiceCase{"OneLine", "scale 3", "ridgewalk: scale 3\n"},
                      VoiceCase{"OneEndedLine", "scale 3\n", "ridgewalk: scale 3\n"},
                      VoiceCase{"TwoLines", "a\nb\n", "ridgewalk: a\nridgewalk: b\n"},
                      VoiceCase{"LastLineUnended", "a\nb", "ridgewalk: a\nridgewalk: b\n"},
                      VoiceCase{"EmptyLineBetween", "a\n\nb\n", "ridgewalk: a\nridgewalk: \nridgewalk: b\n"},
                      VoiceCase{"ColonInside", "x: y", "ridgewalk: x: y\n"}),
    [](const ::testing::TestParamInfo<VoiceCase>& info) { return std::string(info.param.name); });

// A mistake on stderr: every line in the program's voice, the usage only
// pointed to.
TEST(Refusal, SaysTheMistakeAndWhereTheUsageIsInTheProgramsVoice) {
    const CommandLine line = parseCommandLine({"--fast"});
    ASSERT_EQ(line.action, Action::Refuse);
    // refusalText must leave its lines without a leading program name, or the name would stand
    // there twice; the one inside the quotes is its own.
    EXPECT_EQ(inProgramVoice("hopscorch", refusalText({"hopscorch", ""}, line.refusal)),
              "hopscorch: unknown option '--fast'\n"
              "hopscorch: try 'hopscorch --help' for the options and the keys\n");
}

}  // namespace
