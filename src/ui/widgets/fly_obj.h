// A pooled icon that flies along a path and then returns itself to the pool.
#pragma once

#include <memory>
#include <vector>

#include "core/prelude.h"
#include "engine/anim/tween.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

// One flight.
struct flyObjArg {
    static constexpr float kNoFirstMove = -1;

    std::shared_ptr<Sprite> spr;  // none keeps the icon's own
    Vec2 initSize{1, 1};
    Action<> endFun;  // at the path's end
    float speed = 0;  // hundredths of a world unit a second, as the crow flies
    Ease easeType = Ease::Default;
    bool isPlayParObj = false;
    bool isPlaySound = false;
    float waitTime = 0;  // before it sets out on the path
    // With a first move, it starts here and takes that long to reach the path.
    Vec3 startPos{};
    float movePathFirstTime = kNoFirstMove;
    std::vector<Vec3> path;
};

class flyObj : public Component {
public:
    void init(const flyObjArg& arg);

    void fields(Fields& f) override;
    void onDisable() override { mySequence.kill(); }

    Handle<Image> resImg;
    Handle<Component> anima;

private:
    Tween mySequence;
};

}  // namespace game
