#pragma once
// A fixture that starts the real program in an X server of its own and waits
// until it is ready for input, for games whose window is the first thing they
// show.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "windows_programs.h"
#include "x_session.h"

namespace e2e {

class ProgramWindowTest : public ::testing::Test {
protected:
    ProgramWindowTest(std::string program, std::string title, double startSeconds)
        : program_(std::move(program)), title_(std::move(title)), startSeconds_(startSeconds) {}

    void SetUp() override {
        const ProgramStart start = programUnderTest(program_, &server);
        ReadyGame started = startUntilReady(start.program, &server, start.options, title_, startSeconds_);
        game = std::move(started.process);
        window = started.window;
        display = server.connection();
    }

    XServer server;
    std::unique_ptr<GameProcess> game;
    Window window = 0;
    Display* display = nullptr;

private:
    std::string program_;
    std::string title_;
    double startSeconds_;
};

}  // namespace e2e
