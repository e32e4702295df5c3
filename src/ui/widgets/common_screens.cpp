/*
 * Opens shared screens, so that callers need not know their addresses or argument records. The two
 * reward functions open the same pop-up and differ only in isAdd, which tells it whether the
 * rewards are still to be added.
 */
#include "ui/widgets/common_screens.h"

#include "boot/ui_manager.h"
#include "config/config_manager.h"
#include "config/reward_tables.h"
#include "core/records/ui_award_arg.h"

namespace game {
namespace {

constexpr const char* kRewardScreen = "UI/UIAward/UIAward.prefab";

}  // namespace

void showToast(const std::string& textKey) {
    UIManager::Instance().ShowUI("UI/UICommon/UITips.prefab", textKey, true);
}

void showGranted(const ReduceList& rewards, const std::string& reason) {
    UIManager::Instance().ShowUI(kRewardScreen, UIAwardArg{.isAdd = false, .thinkingEvent = reason, .reduce = rewards});
}

void grantAndShow(const ReduceList& rewards, const std::string& reason) {
    UIManager::Instance().ShowUI(kRewardScreen, UIAwardArg{.isAdd = true, .thinkingEvent = reason, .reduce = rewards});
}

// The chest's id needs a row in the table, as its Icon is read unchecked. An Icon of "gold" gives
// "UI/UIBoxBuy/img/gold.png".
std::string chestPictureOf(const reduceArg& chest) {
    return fmt::format("UI/UIBoxBuy/img/{}.png", GetConfig<DrawCardsConfigTable>()->GetRowData(chest.id)->Icon);
}

}  // namespace game
