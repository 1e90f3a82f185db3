#pragma once
// What the game knows of the machine it runs on.
#include <optional>

#include "engine/core/Enum.h"

namespace engine {

NIGHTSPIRE_ENUM(RuntimePlatform, int, OSXEditor = 0, OSXPlayer = 1, WindowsPlayer = 2, WindowsEditor = 7,
                IPhonePlayer = 8, Android = 11, LinuxPlayer = 13, LinuxEditor = 16, WebGLPlayer = 17)

class Application {
public:
    // The platform of this build, unless one is forced (the command line's --platform).
    static RuntimePlatform platform();
    static void ForcePlatform(std::optional<RuntimePlatform> platform);
    static bool isMobilePlatform() { return platform() == RuntimePlatform::Android || platform() == RuntimePlatform::IPhonePlayer; }

    // Asks the main loop to end after this frame.
    static void Quit();
    static bool quitRequested();
    static void ResetQuit();
};

}  // namespace engine
