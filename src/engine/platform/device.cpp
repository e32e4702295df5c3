/*
 * Reads the machine and system names for Device and works out where a user's data belongs; the two
 * accessors hand out the shared global instances.
 */
#include "engine/platform/device.h"

#include <sys/utsname.h>

#include <cstdlib>

#include "engine/base/error.h"
#include "engine/base/global.h"

namespace engine {

Device::Device() {
    // Zeroed, so that the names are empty strings if uname fails.
    utsname system{};
    uname(&system);
    model = fmt::format("Desktop ({})", system.machine);
    operatingSystem = fmt::format("{} {}", system.sysname, system.release);
}

Device& device() {
    return global<Device>();
}

AppInfo& appInfo() {
    return global<AppInfo>();
}

std::filesystem::path userDataFolder(std::string_view name) {
    // The convention is that a relative $XDG_DATA_HOME counts as unset.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / name;
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) fail("there is no data folder: neither XDG_DATA_HOME nor HOME is set");
    // With HOME at /home/player, the name game gives /home/player/.local/share/game; the folder
    // isn't created here.
    return std::filesystem::path(home) / ".local/share" / name;
}

}  // namespace engine
