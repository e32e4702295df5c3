// The tip that rises over the field and is gone: the text of a skill just picked, or the rewards of the round just won.
// Those fly to their counters when it ends, and that is when the round's power is paid.
#pragma once

#include "core/prelude.h"
#include "core/records/skill_rouge.h"
#include "data/reduce_arg.h"
#include "engine/assets/asset_ref.h"

namespace engine {
class Label;
}

namespace game {

// The interest on unspent power, shown beside a round's rewards.
class awardObjRouge : public Component {
public:
    void fields(Fields& f) override;
    void initText(int power);

private:
    Handle<Label> textDes;
};

class GameRougeText : public Component {
public:
    void fields(Fields& f) override;
    void onDisable() override;

    void setRougeTip(const skillRouge& pick, float duration, float height);
    void showAward(const ReduceList& rewards, float duration, float height);
    // For developers: logs every skill's text.
    static void checkSkillDesc();

private:
    void rise(float duration, float height, Action<> atTop);
    void appendTotal(const skillRouge& pick, bool isWhole);
    void payOut(const ReduceList& rewards);

    Handle<Label> Text;
    Handle<GameObject> layout;
    AssetRef awardObj, awardRougeObj;
};

}  // namespace game
