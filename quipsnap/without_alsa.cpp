#include "quiet_alsa.h"

// Where Allegro's sound drivers are not ALSA's (Windows, the browser), they
// write nothing on stderr: there is nothing to quiet and no line to keep.
std::string firstAlsaLineDuring(const std::function<void()>& step) {
    step();
    return {};
}
