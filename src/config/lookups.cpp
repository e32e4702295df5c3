/*
 * Builds per-hero and per-product indexes from loaded tables, so that later questions need a map
 * look-up instead of a table scan. Level and grade rows are grouped by hero and sorted, after
 * which a level or grade turns into a vector index. The grade limit also draws on the quality
 * index, which must therefore be built first. Except in HeroLevelRef::find, an id without an entry
 * throws.
 */
#include "config/lookups.h"

#include <algorithm>

#include "config/economy_tables.h"
#include "config/hero_tables.h"

namespace game {
using namespace engine;

namespace {

// The sort is stable, so rows with the same order value keep their table order.
template <class Record>
OrderedMap<int, std::vector<Row<Record>>> groupByHero(const RowTable<Record>& table, int Record::*order) {
    OrderedMap<int, std::vector<Row<Record>>> groups;
    for (const auto& [id, row] : table.Rows) groups[row->HeroId].push_back(row);
    for (auto& [hero, rows] : groups) std::ranges::stable_sort(rows, {}, [&](const auto& row) { return *row.*order; });
    return groups;
}

template <class Value>
const Value& require(const OrderedMap<int, Value>& map, int id, std::string_view tableName) {
    const Value* value = map.find(id);
    if (!value) fail("{} has nothing for the id {}", tableName, id);
    return *value;
}

}  // namespace

HeroLevelRef::HeroLevelRef(const HeroLevelConfigTable& levels) : rows_(groupByHero(levels, &HeroLevelConfig::Level)) {}

Row<HeroLevelConfig> HeroLevelRef::Item(int heroID, int position) const {
    const auto row = find(heroID, position);
    if (!row) fail("HeroLevelConfig has no row for hero {} at position {}", heroID, position);
    return row;
}

Row<HeroLevelConfig> HeroLevelRef::find(int heroID, int position) const {
    const auto* rows = rows_.find(heroID);
    if (rows && position >= 0 && position < std::ssize(*rows)) return (*rows)[position];
    return Row<HeroLevelConfig>::missing(fmt::format("level row of hero {} at position {}", heroID, position));
}

int HeroLevelRef::GetHeroMaxLevel(int heroId) const {
    return static_cast<int>(require(rows_, heroId, HeroLevelConfig::kName).size());
}

HeroQualityRef::HeroQualityRef(const HeroConfigTable& heroes, const HeroQualityConfigTable& qualities) {
    // Keyed by hero id, not quality id. A quality without a row is stored as a missing Row, so
    // building succeeds and the error comes only on use.
    for (const auto& [id, hero] : heroes.Rows) rows_.set(id, qualities.GetRowData(hero->Quality));
}

Row<HeroQualityConfig> HeroQualityRef::Item(int heroID) const {
    return require(rows_, heroID, HeroConfig::kName);
}

HeroGradeRef::HeroGradeRef(const HeroGradeConfigTable& grades, Shared<HeroQualityRef> qualities)
    : rows_(groupByHero(grades, &HeroGradeConfig::Grade)), qualities_(std::move(qualities)) {}

Row<HeroGradeConfig> HeroGradeRef::Item(int heroID, int grade) const {
    const auto& rows = require(rows_, heroID, HeroGradeConfig::kName);
    // The grade serves as an index, so a hero's rows must run from grade 1 without gaps: grade 3
    // reads rows[2].
    if (grade < 1 || grade > std::ssize(rows)) fail("Hero {} has no grade {}", heroID, grade);
    return rows[grade - 1];
}

int HeroGradeRef::GetMaxGrade(int heroID) const {
    const auto rowCount = static_cast<int>(require(rows_, heroID, HeroGradeConfig::kName).size());
    // A MaxGrade of 6 with 5 rows gives 5, so the result never exceeds what Item accepts.
    return std::min(qualities_->Item(heroID)->MaxGrade, rowCount);
}

PayRef::PayRef(const PayConfigTable& products) : rows_(products.Rows) {}

Row<PayConfig> PayRef::Item(int id) const {
    return require(rows_, id, PayConfig::kName);
}

const std::string& PayRef::payId(int id) const {
    return require(rows_, id, PayConfig::kName)->AndroidId;
}

}  // namespace game
