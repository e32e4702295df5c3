// Animation players that templates and callers may name, and that show nothing: they only hold their settings.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace game {

// The settings that both components have.
class PlaySettings : public Component {
public:
    void fields(Fields& f) override;

    bool isloop = false;
    float delay = 0;
    bool isUnscaledTime = false;
    Event<> FinsihFun;
};

class PlayAnimation : public PlaySettings {
public:
    void fields(Fields& f) override;
    // Schedules `PlayAni`, if there is a delay.
    void start() override;
    void PlayAni() {}

    std::vector<std::string> Ani;
};

class PlaySkeleton : public PlaySettings {
public:
    void fields(Fields& f) override;

    std::string id;
    std::vector<int> Ani;
};

struct MySkeleton {
    static void Create(Handle<GameObject> /*parent*/, const std::string& /*data*/, bool /*isloop*/, float /*scale*/,
                       Action<> /*callback*/, Action<> /*buttonAction*/, int /*animation*/) {}
    static void Create(Handle<GameObject> /*parent*/, const std::string& /*data*/, bool /*isloop*/, float /*scale*/,
                       Action<> /*callback*/, Action<> /*buttonAction*/, const std::vector<int>& /*animations*/) {}
};

}  // namespace game
