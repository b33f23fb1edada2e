#pragma once
// The games of packaging/games.txt (the GAMES definition) and their window
// titles from their descriptors (GAME_TITLES, in the same order).

#include <cstddef>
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

// A game's window title, which is also its window class.
inline std::string windowTitle(const std::string& game) {
    for (std::size_t i = 0; i < kGames.size() && i < kTitles.size(); ++i)
        if (kGames[i] == game) return kTitles[i];
    return {};
}
