#include "sound_environment.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include <stdlib.h>

namespace e2e {
namespace {

// ALSA reads ~/.asoundrc after the machine's own files, so these defaults
// win over whatever the machine sets. A card id is looked up by name, and no
// driver calls a card this.
constexpr const char* kNoDeviceAsoundrc =
    "# No sound device: the default names a card that no machine has.\n"
    "pcm.!default { type hw card \"no_sound_device\" }\n"
    "ctl.!default { type hw card \"no_sound_device\" }\n";
constexpr const char* kSilentDeviceAsoundrc =
    "# A working sound device that plays nothing: ALSA's null device.\n"
    "pcm.!default { type null }\n";

// Variables that would make ALSA or Allegro read settings from elsewhere:
// ALSA's configuration path and card choices, Allegro's folder of allegro.cfg.
bool choosesSoundSettings(std::string_view entry) {
    return entry.starts_with("HOME=") || entry.starts_with("XDG_CONFIG_HOME=") || entry.starts_with("ALLEGRO=") ||
           entry.starts_with("ALSA_");
}

}  // namespace

SoundHome::SoundHome(Sound sound) {
    char pathTemplate[] = "/tmp/game-home-XXXXXX";
    if (mkdtemp(pathTemplate) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pathTemplate;
    std::ofstream asoundrc(path_ + "/.asoundrc");
    asoundrc << (sound == Sound::NoDevice ? kNoDeviceAsoundrc : kSilentDeviceAsoundrc);
    if (!asoundrc) throw std::runtime_error("cannot write " + path_ + "/.asoundrc");
}

SoundHome::~SoundHome() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void SoundHome::applyTo(std::vector<std::string>& environment) const {
    std::erase_if(environment, [](const std::string& entry) { return choosesSoundSettings(entry); });
    environment.push_back("HOME=" + path_);
    environment.push_back("XDG_CONFIG_HOME=" + path_ + "/.config");
}

}  // namespace e2e
