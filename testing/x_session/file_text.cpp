#include "file_text.h"

#include <fstream>
#include <sstream>

namespace e2e {

std::string fileText(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace e2e
