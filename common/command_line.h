#pragma once
// The games' shared command line: --scale N, --fullscreen, --help (-h) and
// --version. The parsing is pure; readCommandLine does what a player expects
// of the last two and of a mistake, before any window opens.

#include <optional>
#include <string>
#include <vector>

// How the player asked to see the game.
struct ScreenRequest {
    std::optional<int> scale;  // none: the desktop's own
    bool fullscreen = false;
};

struct CommandLine {
    enum class Action { Play, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Play;
    ScreenRequest screen;
    std::string refusal;  // why, when refused
};

// The arguments after the program's name.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// What --help and --version tell of a game.
struct GameDescription {
    const char* program;  // the command's name
    const char* keys;     // the game's own keys, one "  KEY  what it does" line each
};

// The usage and the keys, F11 and Escape included.
std::string usageText(const GameDescription& game);

// What stderr tells of a mistake, before the program's voice is put on it:
// the refusal, then where the usage is.
std::string refusalText(const GameDescription& game, const std::string& refusal);

// Names the program for its stderr lines (stderr_voice.h). With --help (-h)
// or --version prints on stdout and ends the program with status 0; with a
// mistake says it on stderr and ends it with kUsageExitStatus. Otherwise
// returns what the player asked for.
ScreenRequest readCommandLine(const GameDescription& game, int argc, char** argv);

constexpr int kUsageExitStatus = 2;
