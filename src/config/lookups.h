// Answers that the tables' own keys don't give: a hero's rows in order, its quality, a product's store id.
// They are built once from the loaded tables and don't follow later reloads. An unknown id or position throws.
#pragma once

#include <string>
#include <vector>

#include "config/row_table.h"

namespace game {

struct HeroConfig;
struct HeroGradeConfig;
struct HeroLevelConfig;
struct HeroQualityConfig;
struct PayConfig;

class HeroLevelRef {
public:
    explicit HeroLevelRef(const RowTable<HeroLevelConfig>& levels);

    // Positions count from 0: a hero at level n has its row at n - 1, and the price of its next level at n.
    Row<HeroLevelConfig> Item(int heroID, int position) const;
    // The same, but none instead of an error, as at a hero's top level.
    Row<HeroLevelConfig> find(int heroID, int position) const;
    int GetHeroMaxLevel(int heroId) const;

private:
    engine::OrderedMap<int, std::vector<Row<HeroLevelConfig>>> rows_;
};

class HeroQualityRef {
public:
    HeroQualityRef(const RowTable<HeroConfig>& heroes, const RowTable<HeroQualityConfig>& qualities);

    // None when the hero's quality has no row.
    Row<HeroQualityConfig> Item(int heroID) const;

private:
    engine::OrderedMap<int, Row<HeroQualityConfig>> rows_;
};

class HeroGradeRef {
public:
    HeroGradeRef(const RowTable<HeroGradeConfig>& grades, Shared<HeroQualityRef> qualities);

    // Grades count from 1.
    Row<HeroGradeConfig> Item(int heroID, int grade) const;
    // Limited both by the hero's quality and by its rows.
    int GetMaxGrade(int heroID) const;

private:
    engine::OrderedMap<int, std::vector<Row<HeroGradeConfig>>> rows_;
    Shared<HeroQualityRef> qualities_;
};

class PayRef {
public:
    explicit PayRef(const RowTable<PayConfig>& products);

    Row<PayConfig> Item(int id) const;
    // The store's id of the product.
    const std::string& payId(int id) const;

private:
    engine::OrderedMap<int, Row<PayConfig>> rows_;
};

}  // namespace game
