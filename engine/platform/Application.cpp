/*
 * Keeps the process-wide platform and quit state: a forced platform wins over the one chosen at
 * compile time, and a quit request stays set until ResetQuit.
 */
#include "engine/platform/Application.h"

namespace engine {

namespace {
std::optional<RuntimePlatform> g_forced;
bool g_quit = false;

constexpr RuntimePlatform BuildPlatform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#else
    // The fallback for targets that match none of the tests above.
    return RuntimePlatform::LinuxPlayer;
#endif
}
}  // namespace

RuntimePlatform Application::platform() { return g_forced.value_or(BuildPlatform()); }
void Application::ForcePlatform(std::optional<RuntimePlatform> platform) { g_forced = platform; }
void Application::Quit() { g_quit = true; }
bool Application::quitRequested() { return g_quit; }
void Application::ResetQuit() { g_quit = false; }

}  // namespace engine
