/*
 * Fills a hero buff for one use, can end it early, and empties it when it leaves the hero.
 */
#include "skills/buffs/hero_buff_base.h"

#include "boot/asset_manager.h"

namespace game {

void HeroBuffBase::InitBasic(const HeroBuffDisplayData& displayData, const Handle<IHeroBuffProvider>& caster,
                             int distinctID) {
    DisplayData = displayData;
    Caster = caster;
    CasterID = caster->GetHeroBuffCasterID();
    DistinctID = distinctID;
}

void HeroBuffBase::SetEnded() {
    setDuration(0);
    _timer = 1;
}

void HeroBuffBase::Clear() {
    // Owner must still be set here, since a stun needs it to resume the hero's trees.
    OnRemoved();
    Owner = nullptr;
    if (const auto effect = std::exchange(_effect, nullptr)) AssetManager::Instance().FreeGameObject(effect);
}

}  // namespace game
