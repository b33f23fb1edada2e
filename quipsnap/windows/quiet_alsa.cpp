#include "quiet_alsa.h"

// Windows' sound drivers write nothing on stderr: there is nothing to quiet
// and no line to keep.
std::string firstAlsaLineDuring(const std::function<void()>& step) {
    step();
    return {};
}
