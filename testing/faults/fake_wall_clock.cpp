/*
 * Keeps a clock offset in a temporary file of its own and gives the environment that points a game
 * at it. The file holds a zero offset from construction on, so a game may start before the first
 * move, and it is removed with the object.
 */
#include "fake_wall_clock.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace e2e {
namespace {

constexpr const char* kLibFaketime = "/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1";

}  // namespace

FakeWallClock::FakeWallClock() {
    char pathTemplate[] = "/tmp/game-wall-clock-XXXXXX";
    int fd = mkstemp(pathTemplate);
    if (fd < 0) throw std::runtime_error("mkstemp failed");
    close(fd);
    path_ = pathTemplate;
    setOffset("+0");
}

FakeWallClock::~FakeWallClock() { std::remove(path_.c_str()); }

std::vector<std::string> FakeWallClock::environment() const {
    return {std::string("LD_PRELOAD=") + kLibFaketime, "FAKETIME_TIMESTAMP_FILE=" + path_, "FAKETIME_NO_CACHE=1",
            "FAKETIME_DONT_FAKE_MONOTONIC=1"};
}

void FakeWallClock::setOffset(const std::string& offset) {
    // Written whole and renamed over the file, so that the game never reads
    // half an offset.
    const std::string next = path_ + ".next";
    // The temporary stream closes at the end of this statement, so the text is complete before the
    // rename.
    std::ofstream(next) << offset << "\n";
    if (std::rename(next.c_str(), path_.c_str()) != 0) throw std::runtime_error("cannot move the wall clock");
}

}  // namespace e2e
