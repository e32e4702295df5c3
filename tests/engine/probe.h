// A component that writes its hooks into a journal, and can be told to do something inside one of them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/global.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

namespace engine {

class Probe : public Component {
public:
    // The entries since the last call, such as "door awake".
    static std::vector<std::string> takeJournal() { return std::exchange(global<Journal>().entries, {}); }

    std::map<std::string, std::function<void()>> inside;

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onTriggerEnter(Collider2D& other) override { note("meets " + other.gameObject().name()); }
    void onTriggerExit(Collider2D& other) override { note("leaves " + other.gameObject().name()); }

protected:
    void note(const std::string& hook) {
        global<Journal>().entries.push_back(gameObject().name() + ' ' + hook);
        if (inside.contains(hook)) inside[hook]();
    }

private:
    struct Journal {
        std::vector<std::string> entries;
    };
};

}  // namespace engine
