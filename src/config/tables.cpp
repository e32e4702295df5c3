// The one place where the parsers of all tables are compiled.

#include "config/battle_tables.h"
#include "config/constants.h"
#include "config/economy_tables.h"
#include "config/guide_tables.h"
#include "config/hero_tables.h"
#include "config/reward_tables.h"
#include "config/skill_tables.h"
#include "config/table_parsing.h"
#include "config/task_tables.h"

namespace game {

// Instantiates the table templates for each record type listed, which compiles their parsers from
// table_parsing.h here, so that users of a table need only its declaration and link against this
// code. A new table needs a line here as well as its record, or calls to its parser won't link.
// Each member type of a record also needs a fitting readCell, and a missing one shows up as a
// compile error in this place.
template class RowTable<HeroConfig>;
template class RowTable<HeroLevelConfig>;
template class RowTable<HeroGradeConfig>;
template class RowTable<HeroQualityConfig>;
template class RowTable<HeroPoolConfig>;
template class RowTable<HeroBagConfig>;

template class RowTable<SkillConfig>;
template class RowTable<SkillValueConfig>;
template class RowTable<SkillBoxConfig>;
template class RowTable<AttackAttributeConfig>;
template class RowTable<EnemyBuffConfig>;

template class RowTable<EnemyConfig>;
template class RowTable<NChapterConfig>;
template class RowTable<NChapterWave>;
template class RowTable<NChapterWave_2>;
template class RowTable<LevelEnemyConfig>;
template class RowTable<PlayLevelConfig>;
template class RowTable<PlayHeroCost>;
// The second argument has to be the type of the record's first member, because RowReader compares
// the two exactly before it takes the key.
template class RowTable<DamageColorConfig, float>;
template class RowTable<NChapterWave_3>;

template class RowTable<MaterialConfig>;
template class RowTable<PayConfig>;
template class RowTable<AdConfig>;
template class RowTable<CommonCDConfig>;
template class RowTable<ShopConfig>;
template class RowTable<GiftConfig>;
template class RowTable<firstPay>;
template class RowTable<FundConfig>;

template class RowTable<PlayerExpConfig>;
template class RowTable<PassConfig>;
template class RowTable<PassRewardConfig>;
template class RowTable<MainBoxConfig>;
template class RowTable<StoreDrawCardsConfig>;
template class RowTable<DrawCardsConfig>;
template class RowTable<StoreDrawCardLvConfig>;
template class RowTable<offlineReward>;

template class RowTable<GuideIdConfig, std::string>;
template class RowTable<GuideConfig>;
template class RowTable<UnLockConfig>;
template class RowTable<TipsConfig>;

template class RowTable<TaskConfig>;
template class RowTable<TaskDesConfig>;
template class RowTable<TaskTypeConfig>;

// The argument is the table class itself, not a row: the parser casts itself to that class and
// fills its members through fields().
template class ConstTable<GamePlayConst>;
template class ConstTable<GameViewConst>;
template class ConstTable<ActivityChapterConstConfig>;
template class ConstTable<TaskConstConfig>;

}  // namespace game
