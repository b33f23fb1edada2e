#include "command_line.h"

#include <cstdio>
#include <cstdlib>

#include "scale_choice.h"
#include "stderr_voice.h"

namespace {

constexpr const char* kScaleOption = "--scale";
constexpr const char* kScaleOptionWithValue = "--scale=";

CommandLine refused(std::string why) {
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.refusal = std::move(why);
    return line;
}

// Takes exactly one character and compares it as a digit, so "02", "+2", "12" and an empty text
// all give none, while "3" gives '3' - '0' = 3.
std::optional<int> scaleOf(const std::string& text) {
    if (text.size() != 1 || text[0] < '0' + kMinScale || text[0] > '0' + kMaxScale) return std::nullopt;
    return text[0] - '0';
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Help and version win over whatever follows them, but not over an earlier mistake:
        // "--help --bogus" shows the help, "--bogus --help" is refused.
        if (argument == "--help" || argument == "-h") return CommandLine{CommandLine::Action::ShowHelp, {}, {}};
        if (argument == "--version") return CommandLine{CommandLine::Action::ShowVersion, {}, {}};
        if (argument == "--fullscreen") {
            line.screen.fullscreen = true;
            continue;
        }
        std::optional<std::string> value;
        if (argument == kScaleOption) {
            if (i + 1 == arguments.size()) return refused("--scale needs a number from 1 to 8");
            // The next argument is the value whatever it looks like, and ++i keeps the loop from
            // reading it again: "--scale --help" is refused with '--help' as the bad number.
            value = arguments[++i];
        } else if (argument.rfind(kScaleOptionWithValue, 0) == 0) {
            value = argument.substr(std::string(kScaleOptionWithValue).size());
        }
        // No value here means that neither form of --scale matched. "--scale=" does carry one, the
        // empty text, and is refused below.
        if (!value) return refused("unknown option '" + argument + "'");
        line.screen.scale = scaleOf(*value);
        if (!line.screen.scale) return refused("--scale takes a number from 1 to 8, not '" + *value + "'");
    }
    return line;
}

std::string usageText(const GameDescription& game) {
    const std::string program = game.program;
    return "Usage: " + program + " [--scale N] [--fullscreen]\n" + "       " + program +
           " --help | --version\n"
           "\n"
           "Options:\n"
           "  --scale N     show each pixel of the game as N x N pixels (1 to 8);\n"
           "                by default " DESKTOP_SCALE_HELP
           "\n"
           "  --fullscreen  start fullscreen on the primary monitor\n"
           "  -h, --help    print this help and exit\n"
           "  --version     print the version and exit\n"
           "\n"
           "Keys:\n" +
           game.keys +
           "  F11           switch between the window and fullscreen on its monitor\n"
           "                (with a message box up: once the box is closed)\n"
           "  Escape        quit\n";
}

std::string refusalText(const GameDescription& game, const std::string& refusal) {
    return refusal + "\ntry '" + game.program + " --help' for the options and the keys\n";
}

ScreenRequest readCommandLine(const GameDescription& game, int argc, char** argv) {
    setProgramName(game.program);
    const CommandLine line = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
        case CommandLine::Action::Play: return line.screen;
        case CommandLine::Action::ShowHelp: std::fputs(usageText(game).c_str(), stdout); std::exit(EXIT_SUCCESS);
        case CommandLine::Action::ShowVersion:
            std::printf("%s %s\n", game.program, GAMES_VERSION);
            std::exit(EXIT_SUCCESS);
        case CommandLine::Action::Refuse: sayOnStderr(refusalText(game, line.refusal)); std::exit(kUsageExitStatus);
    }
    return line.screen;
}
