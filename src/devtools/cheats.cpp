/*
 * Builds the two lists that the developer panel draws: cheats run by one tap, and cheats run with
 * a typed text. Each entry pairs a caption with a function that changes the game's shared
 * singletons directly. Battle entries look up the running controller at the moment they run, and
 * some typed entries are wrapped so that an error ends in a tip. The lists hold no state of their
 * own, so they can be rebuilt whenever the panel draws.
 */
#include "devtools/cheats.h"

#include "battle/game_controller.h"
#include "boot/ui_manager.h"
#include "config/config_manager.h"
#include "config/economy_tables.h"
#include "config/guide_tables.h"
#include "config/skill_tables.h"
#include "core/config_other.h"
#include "core/language_manager.h"
#include "core/static_data.h"
#include "core/time_thread.h"
#include "data/common_tools.h"
#include "data/db.h"
#include "data/switches.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/platform/settings.h"
#include "services/advertising_proxy.h"
#include "services/sdk_config.h"
#include "ui/battle/select_box_rouge.h"
#include "ui/widgets/un_lock.h"
#include "util/time_tools.h"

namespace game {
namespace {

constexpr const char* kGrantedTip = "添加资源成功";
constexpr const char* kBadListTip = "输入格式错误，格式是mat=id_数量";
constexpr const char* kNotWholeTip = "输入需要是整数";

constexpr int kCheatHeroLevel = 14;
constexpr int kGradeOneBox = 101;

void showCheatTip(const char* key) {
    UIManager::Instance().ShowUI("UI/UICommon/UITips", key, true);
}

// The tip is passed as a callback, so it is `reduce` that decides when the grant is reported.
void grantAsCheat(ReduceList list) {
    CommonTools::reduce(std::move(list), true, "GM", "", [] { showCheatTip(kGrantedTip); });
}

// -- One tap

Action<> duringBattle(Action<GameController&> cheat) {
    // The controller is looked up when the cheat runs, not when the list is built, so an entry
    // made outside a battle simply does nothing there.
    return [cheat] {
        if (const Handle<GameController> running = StaticData::Instance().GameControl) cheat(*running);
    };
}

void flipTestAds() {
    SDKConfig::Instance().isTestAdmob = !SDKConfig::Instance().isTestAdmob;
    AdvertisingProxy::Instance().forgetBanner();
}

void flipAdResult() {
    std::string& result = SDKConfig::Instance().videoResult;
    // Whatever is not "succ" becomes "succ", so the first flip from an unknown text lands on
    // success.
    result = result == "succ" ? "fail" : "succ";
    AdvertisingProxy::Instance().forgetBanner();
}

void flipLocalTime() {
    // The clock is read again right after the switch, so that the stored time does not keep the
    // value taken under the old setting.
    DB::setIsUseLocalTime(DB::isUseLocalTime() == 0);
    TimeThread::Instance().crr_Time = Tools::GetNowTime();
}

// With `isOn`, every hero that is bought is that one.
void forceHero(int heroId, bool isOn) {
    ConfigOther::i().debugHeroid = heroId;
    ConfigOther::i().isDebugGame = isOn;
}

void announceAFeature() {
    for (const Handle<unLock>& gate : world().findComponents<unLock>()) {
        const Row<UnLockConfig> feature = GetConfig<UnLockConfigTable>()->GetRowData(gate->unLockInfoId);
        // A gate without a row in the table is passed over, and the search goes on with the next
        // one.
        if (!feature) continue;
        // The feature is queued before the window is opened. The return ends the loop, so one tap
        // announces one feature at most.
        DB::User().lockList.push_back({gate->gameObject(), feature});
        return UIManager::Instance().ShowUI("UI/UIMain/UIUnLockFunc.prefab");
    }
}

void flipPieceSwapping() {
    StaticData::Instance().clickDragGm = !StaticData::Instance().clickDragGm;
}

void unlockAllHeroes() {
    const auto materials = GetConfig<MaterialConfigTable>();
    for (const auto& [id, material] : materials->Rows) {
        // Heroes are told from other materials by this text in their `Find` column.
        if (!contains(material->Find, "heroCar")) continue;
        // For id 7 the list reads "mat=7_100", the same form that a tester types by hand. The
        // grant comes first, then the hero is raised to level 14.
        grantAsCheat(CommonTools::splitReduce(fmt::format("mat={0}_100", id), true));
        DB::Hero().HeroUpgrade(id, kCheatHeroLevel);
    }
}

void showBoxPick(GameController&) {
    UIManager::Instance().ShowUI("UI/UiRouge/UIRouge.prefab", kGradeOneBox);
}

// -- Typed

// Whatever goes wrong is the typist's to hear of, not an error of the game.
Action<const std::string&> withTipOnFailure(Action<const std::string&> cheat) {
    // The cheat is copied into the wrapper, which therefore outlives the list it was built from.
    // Only `Error` is caught; other exceptions pass through. The tip is the same for each cause,
    // and the log has the actual reason.
    return [cheat](const std::string& text) {
        try {
            cheat(text);
        } catch (const Error& error) {
            logInfo("{}", error.what());
            showCheatTip(kBadListTip);
        }
    };
}

// An empty result means that the text was no whole number and that this has been logged, so
// callers just stop.
std::optional<int> wholeNumberOrLog(const std::string& text) {
    const std::optional<int> number = tryParseInt(text);
    if (!number) logInfo("输入格式错误，只能是int整型");
    return number;
}

void chooseLanguage(const std::string& text) {
    const std::optional<int> index = tryParseInt(text);
    // Bad text is answered here with its own tip, which is why this cheat needs no wrapper.
    if (!index) return showCheatTip(kNotWholeTip);
    LanguageManager::Instance().setSelectedLocale(*index);
}

void grantTypedList(const std::string& text) {
    // Empty text is turned into a failure here, so the typist gets a tip instead of a grant of
    // nothing.
    if (text.empty()) fail("there is nothing to grant");
    grantAsCheat(CommonTools::splitReduce(text, true));
}

void addPower(const std::string& text) {
    // Power exists only in a battle, so this asks for `gameScene` to be the single loaded scene.
    // The scene count is tested first, since index 0 needs a scene.
    if (world().sceneCount() != 1 || world().sceneAt(0)->name() != "gameScene") return;
    if (const auto amount = wholeNumberOrLog(text)) battle().changePower(*amount, true);
}

void setContentVersion(const std::string& text) {
    const std::optional<int> version = wholeNumberOrLog(text);
    if (!version) return;
    DB::setRemoteFix(*version);
    // Typing 3 stores 3 and turns the override on; typing -1 stores -1 and turns it off. The
    // commit then writes the settings out at once.
    DB::setGMRemoteFix(*version != -1);
    settings().commit();
}

void addSkill(const std::string& text) {
    // Text that is no number ends here without a tip, since nothing is thrown for the wrapper to
    // catch.
    const std::optional<int> id = tryParseInt(text);
    if (!id) return;
    // The typed id names a row of skill values, not a skill. The skill is found through that row's
    // `SkillId`, and the amount is worked out from both rows, a random value and what the battle
    // already holds for the skill.
    const Row<SkillValueConfig> value = GetConfig<SkillValueConfigTable>()->GetRowData(*id);
    const Row<SkillConfig> skill = GetConfig<SkillConfigTable>()->GetRowData(value->SkillId);
    const Decimal amount = skillValueAt(*skill, *value, randomValue(), battle().getRougeValue(skill->Id));
    battle().addRouge({.skillId = skill->Id, .skillconfigid = value->Id, .nums = amount}, true);
}

}  // namespace

std::vector<Cheat> oneTapCheats() {
    const SDKConfig& sdk = SDKConfig::Instance();
    // The order here is the order of the panel's cells. The first three captions read their switch
    // now, so a flip shows once the list is built again. The entries that stop attacks or protect
    // the castle set their flag, and no entry here clears it.
    return {
        {"isTestAdmob:::" + toText(sdk.isTestAdmob), flipTestAds},
        {"adResult:::" + sdk.videoResult, flipAdResult},
        {std::string("本地时间:") + (DB::isUseLocalTime() ? "开" : "关"), flipLocalTime},
        {"屏蔽出单独英雄id", [] { forceHero(0, false); }},
        {"解锁功能UI", announceAFeature},
        {"英雄位置修改", flipPieceSwapping},
        {"解锁全部英雄以及等级", unlockAllHeroes},
        {"屏蔽出肉鸽技能", duringBattle([](GameController& running) { running.setHideRouge(); })},
        {"展示肉鸽UI", duringBattle(showBoxPick)},
        {"展示首充按钮", [] { UIManager::Instance().ShowUI("UI/UIMain/UIFirstPay.prefab"); }},
        {"英雄停止攻击", [] { StaticData::Instance().tempHeroStopAttack = true; }},
        {"不扣城堡血量", [] { StaticData::Instance().tempTownHp = true; }},
        {"直接胜利", duringBattle([](GameController& running) { running.winForGM(); })},
        {"0.1倍速", [] { Time::setScale(0.1f); }},
        {"1倍速", [] { Time::setScale(1); }},
        {"2倍速", [] { Time::setScale(2); }},
        {"4倍速", [] { Time::setScale(4); }},
        {"8倍速", [] { Time::setScale(8); }},
    };
}

std::vector<TypedCheat> typedCheats() {
    // The wrapped entries leave bad text to the wrapper. The others check their text themselves.
    return {
        {"换语言", chooseLanguage},
        {"加资源", withTipOnFailure(grantTypedList)},
        {"添加游戏中药水", addPower},
        {"测试资源热更版本（-1为关闭热更，大于-1为开启）", setContentVersion},
        {"加肉鸽技能", withTipOnFailure(addSkill)},
        {"调整游戏时间", withTipOnFailure([](const std::string& text) { battle().addGameTime(parseInt(text)); })},
        {"当前游戏创建游戏Id", withTipOnFailure([](const std::string& text) { forceHero(parseInt(text), true); })},
    };
}

}  // namespace game
