// A piece as a thing on the board: its set-up, its looks, and the opening of a box.
#include "battle/battle_rules.h"
#include "battle/game_controller.h"
#include "battle/grid_obj.h"
#include "battle/hero_obj.h"
#include "battle/saver.h"
#include "battle/visuals/markers.h"
#include "battle/visuals/skeleton_controll.h"
#include "core/config_other.h"
#include "core/delay_function.h"
#include "core/event_bus.h"
#include "core/tweens/color_tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"

namespace game {
namespace {

void setLayerOfTree(GameObject& object, int layer) {
    for (GameObject* child : object.childList()) setLayerOfTree(*child, layer);
    object.setLayer(layer);
}

}  // namespace

void HeroObj::fields(Fields& f) {
    f("_sprite", _sprite);
    f("shootPosTranm", shootPosTranm);
}

void HeroObj::awake() {
    skeleton_ = gameObject().get<skeletonControll>();
}

void HeroObj::onEnable() {
    // Must mirror onDisable, so that a disabled piece hears neither kills nor skill changes; a new
    // event belongs in both methods.
    GEM().AddEvent(GameEventEnum::EnemyDie, this, &HeroObj::reciveKillEnemy);
    GEM().AddEvent(GameEventEnum::GameRougeRefresh, this, &HeroObj::getHeroRougeSkill);
}

void HeroObj::onDisable() {
    GEM().RemoveEvent(GameEventEnum::EnemyDie, this, &HeroObj::reciveKillEnemy);
    GEM().RemoveEvent(GameEventEnum::GameRougeRefresh, this, &HeroObj::getHeroRougeSkill);
}

void HeroObj::Init(const GridObj& grid, const Row<HeroConfig>& info, int grade, int level, int heroId) {
    // Identity and slot come first, because isBox(), the table lookups, the cat aura and the aura
    // positions further down all read them.
    gameobjId = gameObject().instanceId();
    herodId = heroId;
    mergeLv = grade;
    heroLv = level;
    row = grid.row;
    column = grid.column;
    selefPos = grid.gameObject().position();
    // A box that was merged into also comes back from its pool wearing the marker.
    resetData();
    // A box stops here: it has no `info` to dereference, and needs no stats, skills or badge.
    if (isBox()) return showBoxPicture(false, {});

    // Has to precede getHeroRougeSkill, which walks the skill lists filled here and sizes the
    // search box from the base attack distance.
    loadStats(*info);
    getHeroRougeSkill();
    showBadge();
}

void HeroObj::resetData() {
    releaseBuff();
    resetAttackTime();
    // Replaced whole, because getHeroRougeSkill zeroes just a few of these fields itself; a reused
    // piece would otherwise keep bonuses from its last stay.
    bonus = {};
    startFight = killAddSpeed = false;
    tempAttackAngle = exciStateTime = catAddSpeedBuff = maxgongJianShowSpeed = createRoundTime = 0;
    showUpTipEffect(false, false);
}

void HeroObj::releaseBuff() {
    // Calls off what repeatLater has pending. Init also gets here through resetData, so the count
    // rises on placing as well as on leaving; that is harmless, as it is compared only for
    // equality.
    ++timesRemoved_;
    createLieShouAttackBuffObj(false);
    createCatBuffObj(false);
    exciStateobj.hide();
    removeAllCatRoundObj();
}

Vec3 HeroObj::getPosByRowAndCol() const {
    return battle().getPosByRowAndCol(row, column);
}

void HeroObj::chongzhiPosition() {
    // Row and column must already hold the new slot. selefPos is refreshed first because
    // resetPostion moves the piece to it.
    selefPos = getPosByRowAndCol();
    resetPostion();
}

// ---- Looks

void HeroObj::showBadge() {
    // The badge is loaded once and then kept for later stays. The load callback reads mergeLv when
    // it runs, so a grade that changed meanwhile is shown correctly.
    if (_djbg) return _djbg->setLoadMerge(mergeLv);
    loadUnder(gameObject(), "Assets/GameObj/Hero/dj_bg", this, [this](GameObject& badge) {
        badge.setLocalPosition({0, -0.4f, 0});
        _djbg = badge.get<djbg>();
        _djbg->setLoadMerge(mergeLv);
    });
}

void HeroObj::showUpTipEffect(bool flg, bool transparent) {
    if (flg) {
        effObj.attach(gameObject(), "uptip");
    } else {
        effObj.hide();
    }
    // Runs for both values of flg, so the marker can be hidden while the piece is still faded.
    setColor(transparent);
}

void HeroObj::setColor(bool flg) {
    const float alpha = ConfigOther::i().transparentHeroColor;
    // Each part is tested because a piece may lack it; the badge, for one, is absent until its
    // load has ended.
    if (skeleton_) skeleton_->setColor(flg, alpha, false);
    if (_sprite) _sprite->color.a = flg ? alpha : 1;
    if (_djbg) _djbg->setColor(flg);
}

void HeroObj::playAniAlphaAni() {
    if (_sprite) AniAlphaSprite::Create(_sprite, 0.2f, 1, {.dur = 0.2f});
}

void HeroObj::setLayer(const std::string& layer) {
    setLayerOfTree(gameObject(), layerOf(layer));
}

void HeroObj::showAura(LastingEffect& aura, std::string_view name, bool flg) {
    if (!flg) return aura.hide();
    // The place is fixed now, from the slot and not from the piece's current position: with
    // selefPos at (2, 3) the aura sits at (2, 2.4), even if the piece has been moved away or the
    // effect loads late.
    aura.show(effectRoot(), name, [at = selefPos + Vec3(0, -0.6f, 0)](GameObject& effect) { effect.setPosition(at); });
}

void HeroObj::createLieShouAttackBuffObj(bool flg) {
    showAura(gongjiBuffObj, "lieren_gongjili_buff_loop", flg);
}

void HeroObj::createCatBuffObj(bool flg) {
    showAura(catBuffObj, "maomaoshiren_guwu_buff", flg);
}

// ---- Boxes

void HeroObj::showBoxPicture(bool open, Action<> then) {
    const std::string address = open ? openBoxPicture(mergeLv) : closedBoxPicture(mergeLv);
    // `then` follows the change of picture, so whatever openGridBox hands over waits until the
    // open box can be seen.
    const auto show = [this, then](const std::string&, const SpritePtr& picture) {
        _sprite->sprite = picture;
        then();
    };
    AssetManager::Instance().LoadAsset<Sprite>(address, {this, show});
}

void HeroObj::openGridBox() {
    // The first of two calls: false now, true a second after the skills are offered. The object
    // has to live on in between, as the callbacks below use its grade, its slot and its picture.
    battle().removeHeroObj(this, false);
    Saver::deleteHeroData(row, column);
    const auto offerSkills = [this] {
        battle().addBoxRouge(mergeLv, slot());
        const Action<> vanish{this, [this] { battle().removeHeroObj(this, true); }};
        DelayFunction::Static_RunFunctionForSeconds(vanish, gameObject(), 1);
    };
    showBoxPicture(true, {this, offerSkills});
    GEM().OnEvent(GameEventEnum::GameNoClickArrowTip, true);
    playSound("Sound/open_chest.mp3");
}

}  // namespace game
