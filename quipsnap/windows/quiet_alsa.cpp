#include "quiet_alsa.h"

// Windows' sound drivers write nothing on stderr: there is nothing to quiet
// and no line to keep.
QuietAlsa::QuietAlsa() = default;
QuietAlsa::~QuietAlsa() = default;
std::string QuietAlsa::firstLine() const { return {}; }
