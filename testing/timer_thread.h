#pragma once
// Allegro's real timer thread for the tick-counter tests. Allegro starts its
// timer only with a system driver, and that needs an X server: this starts a
// private one and points DISPLAY at it.

#include <allegro.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>

#include "frame.h"
#include "x_session.h"

class AllegroTimerThread {
public:
    AllegroTimerThread() {
        setenv("DISPLAY", server_.display().c_str(), 1);
        started_ = allegro_init() == 0 && install_timer() == 0;
        set_color_depth(kColourDepthBits);
    }
    ~AllegroTimerThread() { allegro_exit(); }
    AllegroTimerThread(const AllegroTimerThread&) = delete;
    AllegroTimerThread& operator=(const AllegroTimerThread&) = delete;

    bool started() const { return started_; }

    // Fires tickHandler ticksPerSecond times a second on the timer thread
    // while runLoopPass runs again and again on this one, for the given seconds.
    // Returns how many ticks the timer delivered.
    static int deliverTicksWhile(void (*tickHandler)(), int ticksPerSecond, double seconds,
                                 const std::function<void()>& runLoopPass) {
        gameHandler() = tickHandler;
        delivered() = 0;
        if (install_int_ex(countingHandler, BPS_TO_TIMER(ticksPerSecond)) != 0) return -1;
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds)) runLoopPass();
        remove_int(countingHandler);
        return delivered().load();
    }

private:
    static void (*&gameHandler())() {
        static void (*handler)() = nullptr;
        return handler;
    }
    static std::atomic<int>& delivered() {
        static std::atomic<int> count{0};
        return count;
    }
    static void countingHandler() {
        gameHandler()();
        ++delivered();
    }

    e2e::XServer server_;
    bool started_ = false;
};
