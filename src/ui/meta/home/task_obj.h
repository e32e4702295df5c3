// One row of the task list: a daily task, the chest for watching videos, or the chest for finishing the day's tasks.
#pragma once

#include <memory>
#include <vector>

#include "core/prelude.h"
#include "data/record.h"
#include "data/reduce_arg.h"
#include "engine/assets/asset_ref.h"

namespace engine {
class Button;
class Image;
class Label;
class Slider;
class Sprite;
}  // namespace engine

namespace game {

class awardObj;
struct taskArg;

class taskObj : public Component {
public:
    // The page of the task model that the game shows.
    static constexpr int kDailyPage = 1;

    void init(const Record<taskArg>& task, bool canClick);
    void initVideo();
    void initTotal();
    void showReward(const ReduceList& list);
    void setProg(int count, int maxCount);

    void fields(Fields& f) override;

    Handle<Button> clickBtn;
    Handle<awardObj> award;  // shows the first reward; without it, all go under `rewardLayout`
    Handle<GameObject> rewardLayout;
    AssetRef af;  // the icon's template
    Handle<Label> taskNameText;
    Handle<Image> taskIcon;
    Handle<Slider> prog;
    Handle<Label> progText;
    Handle<GameObject> getImg;   // claimed
    Handle<GameObject> tipObj;   // ready to claim
    Handle<GameObject> lockObj;  // needs the paid pass
    Handle<Image> taskBg;
    std::vector<std::shared_ptr<Sprite>> taskUseBg;  // for an ordinary task, and for one of the paid pass

private:
    bool isFull() const;
    // While `ready`, a tap grants the rewards and has `markClaimed` note that.
    void offer(bool ready, const ReduceList& rewards, const Action<>& markClaimed);
};

}  // namespace game
