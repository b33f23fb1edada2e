#include "smoke_programs.h"

#include <cstdlib>
#include <filesystem>

#include "desktop.h"

namespace e2e {
namespace {

constexpr int kDoubleDpi = 192;
constexpr int kWindowsOwnDpi = 96;

class LinuxPrograms : public SmokePrograms {
public:
    explicit LinuxPrograms(XServer& desktop) : desktop_(desktop) {}
    std::string program(const std::string& linuxProgram) const override { return linuxProgram; }
    GameProcess::Options options(const std::string& arguments, Sound sound) const override {
        return withArguments(arguments, sound);
    }
    std::shared_ptr<void> doubleDpi() const override {
        auto desktopsOwn = std::make_shared<KeptResources>(desktop_.connection());
        mergeResources(desktop_.display(), "Xft.dpi: 192");
        return desktopsOwn;
    }

private:
    XServer& desktop_;
};

class WindowsPrograms : public SmokePrograms {
public:
    WindowsPrograms(XServer& desktop, std::string build) : build_(std::move(build)), prefix_(&desktop) {}
    // BUILD/GAME/GAME.exe, as the cross build lays the programs out.
    std::string program(const std::string& linuxProgram) const override {
        const std::string game = std::filesystem::path(linuxProgram).filename();
        return build_ + "/" + game + "/" + game + ".exe";
    }
    GameProcess::Options options(const std::string& arguments, Sound sound) const override {
        return prefix_.options(arguments, sound);
    }
    std::shared_ptr<void> doubleDpi() const override {
        prefix_.setLogPixels(kDoubleDpi);
        return std::shared_ptr<void>(nullptr, [this](void*) { prefix_.setLogPixels(kWindowsOwnDpi); });
    }
    const std::string* windowsBuild() const override { return &build_; }
    const WinePrefix* winePrefix() const override { return &prefix_; }

private:
    std::string build_;
    WinePrefix prefix_;
};

}  // namespace

const SmokePrograms& smokePrograms(XServer& desktop) {
    static const std::unique_ptr<SmokePrograms> programs = [&]() -> std::unique_ptr<SmokePrograms> {
        const char* build = std::getenv("DESKTOP_SMOKE_WINDOWS_BUILD");
        if (build == nullptr || *build == '\0') return std::make_unique<LinuxPrograms>(desktop);
        return std::make_unique<WindowsPrograms>(desktop, std::filesystem::absolute(build));
    }();
    return *programs;
}

}  // namespace e2e
