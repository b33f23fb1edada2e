#pragma once
// A wall clock that a test moves while the game runs: libfaketime preloaded
// into the game, following an offset in a file of its own that it reads
// again at every clock call. Only the wall clock moves, as a network
// correction or a resume from suspend moves it; the monotonic clock goes on
// as the kernel keeps it. (libfaketime's default moves the monotonic clock
// too, which no real step does, and which stops Allegro's timer thread.)

#include <string>
#include <vector>

namespace e2e {

class FakeWallClock {
public:
    FakeWallClock();  // the offset starts at zero
    ~FakeWallClock();
    FakeWallClock(const FakeWallClock&) = delete;
    FakeWallClock& operator=(const FakeWallClock&) = delete;

    // "NAME=value" entries that make a game follow this clock.
    std::vector<std::string> environment() const;

    // Sets the offset from the true time in libfaketime's form, e.g. "-60"
    // (seconds), "+30m", "+8h", "-1d"; the game sees it at its next clock call.
    void setOffset(const std::string& offset);

private:
    std::string path_;
};

}  // namespace e2e
