#pragma once
// The games of packaging/games.txt (the GAMES definition), their window
// titles from their descriptors (GAME_TITLES, in the same order), the boxes
// each opens at its start without a sound device (add_game's SOUND_BOXES,
// GAME_SOUND_BOXES in the same order) and their programs in the build
// (BUILD_DIR), for the tests over every game;
// use_games_list() in testing/CMakeLists.txt gives them to a test.

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> words(const char* text) {
    std::istringstream stream(text);
    std::vector<std::string> list;
    for (std::string word; stream >> word;) list.push_back(word);
    return list;
}

inline const std::vector<std::string> kGames = words(GAMES);
inline const std::vector<std::string> kTitles = words(GAME_TITLES);
inline const std::vector<std::string> kSoundBoxCounts = words(GAME_SOUND_BOXES);
// The games whose frame changes while no key is pressed (add_game's
// MOVES_WHILE_IDLE).
inline const std::vector<std::string> kGamesMovingWhileIdle = words(GAMES_MOVING_WHILE_IDLE);

// A game's window title, which is also its window class.
inline std::string windowTitle(const std::string& game) {
    for (std::size_t i = 0; i < kGames.size() && i < kTitles.size(); ++i)
        if (kGames[i] == game) return kTitles[i];
    return {};
}

// How many message boxes the game opens at its start without a sound device.
inline int soundBoxesAtStart(const std::string& game) {
    for (std::size_t i = 0; i < kGames.size() && i < kSoundBoxCounts.size(); ++i)
        if (kGames[i] == game) return std::stoi(kSoundBoxCounts[i]);
    return 0;
}

// The game's program, as the build made it.
inline std::string programPath(const std::string& game) { return std::string(BUILD_DIR) + "/" + game + "/" + game; }

// Whether the game shows the same frame while no key is pressed.
inline bool standsStillWhileIdle(const std::string& game) {
    return std::find(kGamesMovingWhileIdle.begin(), kGamesMovingWhileIdle.end(), game) == kGamesMovingWhileIdle.end();
}

// A listed game as a case of a test over every game, named by its title.
struct GameCase {
    std::string program;
    std::string title;
    bool standsStill;  // shows the same frame while no key is pressed
    int soundBoxes;    // the message boxes it opens at its start without a sound device
};
inline void PrintTo(const GameCase& game, std::ostream* out) { *out << game.title; }

// The game's name, its program's file name.
inline std::string gameName(const GameCase& game) { return game.program.substr(game.program.rfind('/') + 1); }

inline std::vector<GameCase> listedGames() {
    std::vector<GameCase> games;
    games.reserve(kGames.size());
    for (const std::string& game : kGames)
        games.push_back({programPath(game), windowTitle(game), standsStillWhileIdle(game), soundBoxesAtStart(game)});
    return games;
}
