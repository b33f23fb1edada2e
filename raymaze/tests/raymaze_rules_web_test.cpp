// The walker's rules and the view in the browser's build are the Linux ones
// over two million random passes: the digest of tests/walker_trace.cpp from
// the web build, run in node (Emscripten's libm in place of glibc's), is the
// native one.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "site_server.h"

namespace raymaze {
namespace {

constexpr const char* kPasses = "2000000";

// What the command prints on its standard output.
std::string outputOf(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    char chunk[256];
    while (std::fgets(chunk, sizeof chunk, pipe) != nullptr) output += chunk;
    pclose(pipe);
    return output;
}

TEST(RaymazeRulesInTheBrowser, WalkAndViewDigestIsTheNativeOne) {
    if (!e2e::webSiteGiven()) GTEST_SKIP() << "no site: scripts/check-web builds it and names it in E2E_WEB_SITE";
    // The web build's tree beside its site (scripts/build-web).
    const std::filesystem::path trace =
        std::filesystem::path(std::getenv("E2E_WEB_SITE")).parent_path() / "games/raymaze/raymaze_walker_trace.js";
    ASSERT_TRUE(std::filesystem::exists(trace)) << trace;
    const std::string native = outputOf(std::string(WALKER_TRACE) + " " + kPasses);
    // Emscripten's node loader reads the .wasm from disk only without node's fetch.
    const std::string web = outputOf("node --no-experimental-fetch " + trace.string() + " " + kPasses);
    ASSERT_EQ(native.size(), 17U) << native;
    EXPECT_EQ(web, native);
}

}  // namespace
}  // namespace raymaze
