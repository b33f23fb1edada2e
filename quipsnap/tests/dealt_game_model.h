#pragma once
// The game a real quipsnap program deals, played again in the test's own
// process with the game's rules and drawing: the seed told from the first
// card turned, among the seeds the program can have drawn, and each frame at
// the background pulse the shown one has. The end-to-end tests on Linux and
// in the browser hold the program to it.

#include <allegro.h>

#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "background_pulse.h"
#include "bitmap_image.h"
#include "card_board.h"
#include "card_board_drawing.h"
#include "card_game.h"
#include "lcg_random.h"
#include "slogan_deck.h"

namespace quipsnap {

inline int greenOf(std::uint32_t pixel) { return static_cast<int>(pixel >> 8 & 0xff); }

class DealtGameModel {
public:
    explicit DealtGameModel(unsigned anySeed) {
        backBuffer = create_bitmap(kFrameWidthPx, kFrameHeightPx);
        textLayer = create_bitmap(kFrameWidthPx, kFrameHeightPx);
        picture_ = create_bitmap(kFrameWidthPx, kFrameHeightPx);
        text_mode(maskColour());
        dealAs(anySeed);  // every deal starts with twenty backs
    }
    ~DealtGameModel() {
        delete board;
        board = nullptr;
        destroy_bitmap(picture_);
        destroy_bitmap(textLayer);
        textLayer = nullptr;
        destroy_bitmap(backBuffer);
        backBuffer = nullptr;
    }
    DealtGameModel(const DealtGameModel&) = delete;
    DealtGameModel& operator=(const DealtGameModel&) = delete;

    static void dealAs(unsigned seed) {
        delete board;
        lcg::srand(seed);
        newGame();
    }

    // A slot on which every candidate deal has another card; -1 if none.
    static int tellingSlot(const std::vector<unsigned>& candidates) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            std::set<std::pair<int, int>> texts;
            for (unsigned candidate : candidates) {
                dealAs(candidate);
                texts.insert({board->slots[slot]->pair, board->slots[slot]->side});
            }
            if (texts.size() == candidates.size()) return slot;
        }
        return -1;
    }

    // The candidate whose deal, with the slot turned, is the shot; the model
    // is left dealt as it, with the card turned.
    std::optional<unsigned> seedShowing(const e2e::Image& shot, int slot, const std::vector<unsigned>& candidates) {
        for (unsigned candidate : candidates) {
            dealAs(candidate);
            board->slots[slot]->faceUp = true;
            flipCount = 1;
            if (shot == expectedFor(shot)) return candidate;
        }
        return std::nullopt;
    }

    // The model's frame at the pulse level the shot shows; the pulse follows
    // the real clock, everything else the model.
    e2e::Image expectedFor(const e2e::Image& shot) {
        pulseLevel = greenOf(shot.at(0, 0));
        drawFrame(picture_);
        return e2e::imageOf(picture_);
    }

    static int slotOf(int pair, int side) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const Card* card = board->slots[slot];
            if (card != nullptr && card->pair == pair && card->side == side) return slot;
        }
        return -1;
    }

private:
    BITMAP* picture_ = nullptr;
};

}  // namespace quipsnap
