// What the game may ask about the device it runs on, and about itself as an installed app.
// The host fills these in at launch; a test may change any of it.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace engine {

enum class Reachability { NotReachable, CarrierData, LocalNetwork };
enum class Permission { Camera, Microphone };

struct Device {
    Device();

    std::string model;
    std::string operatingSystem;
    Reachability reachability = Reachability::LocalNetwork;
    // 0 to 1, or -1 when there is no telling.
    float batteryLevel = -1;
    // What the player has allowed. The game itself asks for nothing.
    std::set<Permission> granted;
    // Asked for by the game; a desktop's screen saver goes its own way.
    bool keepScreenAwake = false;
    // Also asked for by the game. A desktop has one pointer either way.
    bool multiTouch = true;
    int targetFrameRate = 60;

    bool online() const { return reachability != Reachability::NotReachable; }
};

struct AppInfo {
    std::string productName;
    // Numbers between points, such as "1.0".
    std::string version = "1.0";
    // Where the save and anything else that outlasts a run is kept. Empty when nothing is kept.
    std::filesystem::path saveFolder;
};

Device& device();
AppInfo& appInfo();

// The folder `name` in the user's data folder: $XDG_DATA_HOME, or else ~/.local/share.
std::filesystem::path userDataFolder(std::string_view name);

}  // namespace engine
