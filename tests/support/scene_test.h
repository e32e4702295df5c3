// The fixture for game code that loads content or opens screens but needs no start-up: the hub with its cameras, and
// an empty "mainScene" in use. There are no tables, texts or player data until the test loads them.
#pragma once

#include "boot/scene_manager.h"
#include "engine/assets/template.h"
#include "engine/scene/world.h"
#include "game_components.h"
#include "support/engine_test.h"

namespace game {

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        registerGameComponents();
        instantiate("Scenes/hub");
        SceneManager::Instance().useScene(*world().addScene(kMainScene));
    }
};

}  // namespace game
