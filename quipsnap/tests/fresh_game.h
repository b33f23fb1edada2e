#pragma once
// A fixture with a game as newGame leaves it after start-up: generator seeded,
// clock and flags at 0, pointer away from every card with no button down.

#include <allegro.h>
#include <gtest/gtest.h>

#include "background_pulse.h"
#include "card_board.h"
#include "card_board_drawing.h"
#include "card_game.h"
#include "lcg_random.h"
#include "slogan_deck.h"
#include "startup.h"

namespace quipsnap {

class FreshGame : public ::testing::Test {
protected:
    static constexpr unsigned kSeed = 1767225600;  // 2026-01-01 00:00:00 UTC

    void SetUp() override {
        gameClock = 0;
        gameDone = 0;
        boardCleared = 0;
        pendingTicks = 0;
        key[KEY_ESC] = 0;
        forgetQuitRequest();
        pointAt(0, 0, 0);
        lcg::srand(kSeed);
        newGame();
    }
    void TearDown() override {
        delete board;
        board = nullptr;
    }

    static void pointAt(int x, int y, int buttons) {
        mouse_x = x;
        mouse_y = y;
        mouse_b = buttons;
    }
    // The left button held in the middle of a slot's card.
    static void holdOn(int slot) { pointAt(centreX(slot), centreY(slot), 1); }
    static void release() { mouse_b = 0; }

    static int centreX(int slot) { return board->slots[slot]->x + kCardSizePx / 2; }
    static int centreY(int slot) { return board->slots[slot]->y + kCardSizePx / 2; }

    // The slot whose card carries that text, or -1 once it has left the board.
    static int slotOf(int pair, int side) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const Card* card = board->slots[slot];
            if (card != nullptr && card->pair == pair && card->side == side) return slot;
        }
        return -1;
    }

    // One logic tick of the turn rules, counted as the main loop counts it.
    static void tick() {
        ++gameClock;
        board->tick();
    }
    static void tickUntil(int clock) {
        while (gameClock < clock) tick();
    }
};

// The same game with the frame's two layers and a bitmap standing in for the
// screen, text backgrounds set as start-up sets them.
class FreshFrame : public FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        backBuffer = create_bitmap(kFrameWidthPx, kFrameHeightPx);
        textLayer = create_bitmap(kFrameWidthPx, kFrameHeightPx);
        target = create_bitmap(kFrameWidthPx, kFrameHeightPx);
        ASSERT_NE(backBuffer, nullptr);
        ASSERT_NE(textLayer, nullptr);
        ASSERT_NE(target, nullptr);
        clear_to_color(target, makecol(1, 2, 3));  // anything a frame must paint over
        text_mode(maskColour());
    }
    void TearDown() override {
        destroy_bitmap(target);
        destroy_bitmap(textLayer);
        textLayer = nullptr;
        destroy_bitmap(backBuffer);
        backBuffer = nullptr;
        FreshGame::TearDown();
    }

    // Shows a frame as the game's 640x480 window does: laid onto target.
    ShowFrame layOntoTarget() const {
        return [this](BITMAP* frame) { draw_sprite(target, frame, 0, 0); };
    }

    BITMAP* target = nullptr;
    const int black = makecol(0, 0, 0);
    const int white = makecol(255, 255, 255);
    const int cardBack = makecol(200, 0, 0);
    const int outerBorder = makecol(255, 0, 0);
    const int innerBorder = makecol(225, 0, 0);
};

}  // namespace quipsnap
