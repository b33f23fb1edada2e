#include "soak_session.h"

#include "soak.h"

namespace e2e {

void expectRandomPlayKeepsMemoryFlat(const std::string& program, const SoakPlay& play, double fallbackSeconds) {
    SoakRun run(fallbackSeconds);
    XServer server;
    Display* display = server.connection();
    int games = 0;
    while (run.timeLeft()) {
        GameProcess game(program, &server);
        Window window = play.start(game, display);
        sleepSeconds(play.settleSeconds);
        const long startKib = residentKib(game.pid());
        long endKib = startKib;
        // The end is looked for before the clock, so a game that ended during
        // the last move is not taken for one still going.
        while (!play.ended(game, display, window) && run.timeLeft()) {
            play.move(display, window, run.player());
            if (const long kib = residentKib(game.pid()); kib >= 0) endKib = kib;
        }
        EXPECT_TRUE(residentStayedFlat(startKib, endKib)) << "game " << games;
        play.finish(game, display, window);
        ASSERT_TRUE(exitsCleanly(game, play.exitSeconds));
        ++games;
    }
    ::testing::Test::RecordProperty("games", games);
}

}  // namespace e2e
