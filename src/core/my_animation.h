// Plays clips from "Assets/GameObj/Animaton/" on any object, one after another, and then calls back.
//
//   MyAnimation::Create(gameObject(), false, {this, &HeroObj::attackDone}, {"heroAttack"});
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace engine {
class Animation;
}

namespace game {

class MyAnimation : public Component {
public:
    // A clip that doesn't exist calls back at once and skips the rest. There is no callback when a load fails, or when
    // the object is destroyed first.
    static void Create(Handle<GameObject> object, bool isloop, Action<> callback, std::vector<std::string> names);
    // Plays `name`, which stands at `index` of the names, and goes on from there.
    static void play(Handle<GameObject> object, const std::string& name, bool isloop, int index, Action<> callback,
                     std::vector<std::string> names);
    // The object's clip player, which is added if it has none.
    static Handle<Animation> GetAnimation(const Handle<GameObject>& object);
};

}  // namespace game
