#pragma once
// The sound a game started by the harness finds: chosen here, so that the
// tester's own set-up (a sound card, a ~/.asoundrc, a ~/.allegrorc) never
// changes what a test sees. Each game process gets a private HOME that holds
// only an ALSA configuration for the chosen sound, and none of the variables
// through which ALSA or Allegro would read another.

#include <ostream>
#include <string>
#include <vector>

namespace e2e {

enum class Sound {
    // ALSA's default device names a card that no machine has, so Allegro
    // finds no sound driver: a game that installs sound meets what it meets
    // on a machine without a sound card.
    NoDevice,
    // ALSA's default device is its null device, which plays silently: a game
    // that installs sound gets it.
    SilentDevice,
};
inline void PrintTo(Sound sound, std::ostream* out) {
    *out << (sound == Sound::NoDevice ? "NoDevice" : "SilentDevice");
}

// A private HOME for one game process, removed with this object.
class SoundHome {
public:
    explicit SoundHome(Sound sound);
    ~SoundHome();
    SoundHome(const SoundHome&) = delete;
    SoundHome& operator=(const SoundHome&) = delete;

    // Sets HOME and XDG_CONFIG_HOME to the private home in a program's
    // environment ("NAME=value" entries) and drops ALLEGRO and every ALSA_*.
    void applyTo(std::vector<std::string>& environment) const;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace e2e
