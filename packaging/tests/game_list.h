#pragma once
// The games of CMake's GAMES list (the GAMES definition), and how each titles
// its window.

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> games() {
    std::istringstream names(GAMES);
    std::vector<std::string> list;
    for (std::string name; names >> name;) list.push_back(name);
    return list;
}

// Each game titles its window with its name, capitalised; its window class
// is the same.
inline std::string windowTitle(std::string name) {
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}
