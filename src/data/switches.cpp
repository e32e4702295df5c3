/*
 * Holds the switches in one global object, so that the settings store is read on first use and
 * memory answers afterwards. An integer switch writes a changed value to both places, while the
 * language changes in memory only.
 */
#include "data/switches.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/prelude.h"
#include "engine/platform/settings.h"

namespace game::DB {
namespace {

// An integer of the settings store, read once.
class Switch {
public:
    // Keeps the pointer and not a copy, so the key must outlive the switch, as a literal does.
    Switch(const char* key, int fallback) : key_(key), fallback_(fallback) {}

    int get() {
        // A fallback is cached too, so a value that reaches the store by another way later goes
        // unnoticed.
        if (!cache_) cache_ = settings().getInt(key_, fallback_);
        return *cache_;
    }
    // Returns whether the value changed.
    bool set(int value) {
        // Going through `get` loads the stored value first. Setting a switch to its fallback while
        // the store has no value therefore writes nothing.
        if (value == get()) return false;
        cache_ = value;
        settings().setInt(key_, value);
        return true;
    }

private:
    const char* key_;
    int fallback_;
    std::optional<int> cache_;
};

struct Switches {
    std::string m_selectLanguage;
    Switch m_remoteFix{"m_remoteFix", -1};
    Switch m_GMRemoteFix{"m_GMRemoteFix", 0};
    Switch m_isUseLocalTime{"m_isUseLocalTime", 0};
};

}  // namespace

const std::string& SelectLanguage() {
    std::string& code = global<Switches>().m_selectLanguage;
    // Empty means not read yet, so setting an empty code makes the next call read the store again.
    if (code.empty()) code = settings().getString("selectLanguage");
    return code;
}

void setSelectLanguage(std::string code) {
    global<Switches>().m_selectLanguage = std::move(code);
}

int RemoteFix() {
    return global<Switches>().m_remoteFix.get();
}

void setRemoteFix(int version) {
    global<Switches>().m_remoteFix.set(version);
}

int RemoteFixToVersion() {
    // For example, -1 gives 0, and 7 stays 7.
    return std::max(RemoteFix(), 0);
}

int GMRemoteFix() {
    return global<Switches>().m_GMRemoteFix.get();
}

void setGMRemoteFix(int value) {
    if (global<Switches>().m_GMRemoteFix.set(value)) logInfo("修改GMRemote bool值");
}

int isUseLocalTime() {
    return global<Switches>().m_isUseLocalTime.get();
}

void setIsUseLocalTime(int value) {
    global<Switches>().m_isUseLocalTime.set(value);
}

}  // namespace game::DB
