#pragma once
// While Allegro's ALSA driver looks for a sound device, ALSA's library writes
// its own error lines on stderr ("ALSA lib pcm.c:...: Unknown PCM ..."); the
// game's two boxes already tell the player that there is no sound.

#include <functional>
#include <string>

// Runs the step while ALSA's library keeps its error lines to itself, if the
// process has it loaded (Allegro loads its ALSA module at allegro_init);
// nothing else on stderr is silenced, and ALSA's own handler is back
// afterwards. Gives ALSA's first error line in the meantime, as "cannot find
// card 'x'", without the place in ALSA's sources that its own handler puts
// first; empty if none. Where Allegro gives no reason, it is the report's.
std::string firstAlsaLineDuring(const std::function<void()>& step);
