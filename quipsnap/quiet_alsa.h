#pragma once
// While Allegro's ALSA driver looks for a sound device, ALSA's library writes
// its own error lines on stderr ("ALSA lib pcm.c:...: Unknown PCM ..."); the
// game's two boxes already tell the player that there is no sound.

#include <string>

// For its lifetime, ALSA's library keeps its error lines to itself, if the
// process has it loaded (Allegro loads its ALSA module at allegro_init);
// nothing else on stderr is silenced. ALSA's own handler is back afterwards.
// The first line is kept: where Allegro gives no reason, it is the report's.
class QuietAlsa {
public:
    QuietAlsa();
    ~QuietAlsa();
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

    // ALSA's first error line so far, as "cannot find card 'x'", without the
    // place in ALSA's sources that its own handler puts first; empty if none.
    std::string firstLine() const;

private:
    void* library_ = nullptr;
};
