// All that a chest held, at once: the hero cards, the coins, and the chest experience on its level bar. It takes the
// list of rewards, which have been granted already.
#pragma once

#include "config/row.h"
#include "data/reduce_arg.h"
#include "engine/assets/asset_ref.h"
#include "ui/framework/ui_base.h"

namespace game {

class UIHeroObj;
class boxLvObj;
class resObj2;
struct HeroConfig;

class UIBoxOpenEnding : public UIBase {
public:
    bool OnShow(const ShowArg& obj) override;
    Task<> show(ReduceList list);
    Task<Handle<UIHeroObj>> CreateHeroItem(Handle<GameObject> container, Row<HeroConfig> config, int add);

    void fields(Fields& f) override;

private:
    Handle<GameObject> heroLayout;
    Handle<resObj2> resObj;  // the coins
    Handle<boxLvObj> lvObj;
    AssetRef uiheroObj;
};

}  // namespace game
