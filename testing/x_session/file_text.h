#pragma once
// A whole file as text, for the harness's logs and configuration files.

#include <string>

namespace e2e {

// The file's text; empty when it cannot be read.
std::string fileText(const std::string& path);

}  // namespace e2e
