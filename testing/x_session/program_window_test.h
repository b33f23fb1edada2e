#pragma once
// A fixture that starts the real program in an X server of its own and
// focuses its window, for games whose window is the first thing they show.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "x_session.h"

namespace e2e {

class ProgramWindowTest : public ::testing::Test {
protected:
    ProgramWindowTest(std::string program, std::string title, double startSeconds)
        : program_(std::move(program)), title_(std::move(title)), startSeconds_(startSeconds) {}

    void SetUp() override {
        game = std::make_unique<GameProcess>(program_, &server);
        window = game->waitForWindow(title_, startSeconds_);
        display = server.connection();
        focus(display, window);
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
