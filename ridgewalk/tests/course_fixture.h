#pragma once
// A fresh course with every key released, stepped one logic step at a time
// with the keys a case holds down, catching the text of any message box.

#include <allegro.h>
#include <gtest/gtest.h>

#include <string>

#include "course.h"

namespace ridgewalk {

struct Keys {
    bool space = false;
    bool left = false;
    bool right = false;
};

constexpr Keys kNoKey{};
constexpr Keys kSpace{.space = true};
constexpr Keys kLeft{.left = true};
constexpr Keys kRight{.right = true};
constexpr Keys kBothArrows{.left = true, .right = true};
constexpr Keys kSpaceLeft{.space = true, .left = true};
constexpr Keys kSpaceRight{.space = true, .right = true};

struct StepOutcome {
    bool goesOn;
    std::string message;  // what the step's message box said, "" for none
};

inline void holdKeys(Keys keys) {
    key[KEY_SPACE] = keys.space;
    key[KEY_LEFT] = keys.left;
    key[KEY_RIGHT] = keys.right;
}

class CourseFixture : public ::testing::Test {
protected:
    void SetUp() override {
        holdKeys(kNoKey);
        course.showMessage = [this](const char* text) { messages += text; };
    }
    void TearDown() override { holdKeys(kNoKey); }

    StepOutcome step(Keys keys = kNoKey) {
        holdKeys(keys);
        messages.clear();
        bool goesOn = course.update();
        return {goesOn, messages};
    }

    // Steps that must all go on without a message.
    void steps(int count, Keys keys = kNoKey) {
        for (int i = 0; i < count; ++i) {
            StepOutcome outcome = step(keys);
            ASSERT_TRUE(outcome.goesOn) << "step " << i + 1 << " of " << count << ": " << outcome.message;
        }
    }

    // The walker standing still with its box's left edge at x.
    void standAt(int x) {
        course.walkerX = x;
        course.walkerY = course.groundHeight();
        course.speedX = 0;
        course.speedY = 0;
    }

    Course course;
    std::string messages;  // the text of every message box since the last step began
};

}  // namespace ridgewalk
