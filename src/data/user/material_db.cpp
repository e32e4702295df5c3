/*
 * Looks up what the player holds and hands out starting and version amounts. A material id is
 * first turned into its row's LinkId, under which the holding is stored, so rows with the same
 * LinkId share one amount. Lookups change nothing; InitMatData gathers its entries first and then
 * passes them to CommonTools::reduce.
 */
#include "data/user/material_db.h"

#include <set>

#include "config/config_manager.h"
#include "config/economy_tables.h"
#include "data/common_tools.h"
#include "engine/platform/device.h"
#include "util/text_tools.h"

namespace game {
namespace {

void grant(const ReduceList& list) {
    if (!list.empty()) CommonTools::reduce(list, true, "begin");
}

}  // namespace

Record<MatArg> MaterialDB::getMat(int id, bool canResultNull) const {
    return holdingOf(GetMatInfo(id)->LinkId, canResultNull);
}

Record<MatArg> MaterialDB::getMat(std::string_view find, bool canResultNull) const {
    const auto materials = GetConfig<MaterialConfigTable>();
    for (const auto& [id, material] : materials->Rows) {
        if (material->Find == find) return holdingOf(GetMatInfo(material->LinkId)->Id, canResultNull);
    }
    return holdingOf(kUnknownId, canResultNull);
}

// The substitute holding isn't put into contents, so a change made to it doesn't reach the
// player's stock.
Record<MatArg> MaterialDB::holdingOf(int key, bool canResultNull) const {
    const Record<MatArg> stored = contents.valueOr(key);
    return stored || canResultNull ? stored : makeRecord(MatArg{.id = key});
}

Row<MaterialConfig> MaterialDB::GetMatInfo(int id) const {
    return GetConfig<MaterialConfigTable>()->GetRowData(id);
}

// Fractions don't count: a holding of 4.9 isn't enough for 5.
bool MaterialDB::CheckMatEnough(int id, int count) const {
    return getMat(id)->count.truncate() >= count;
}

void MaterialDB::InitMatData() {
    const float version = Tools::tranLateVersion(appInfo().version);
    const auto materials = GetConfig<MaterialConfigTable>();

    // Rows given their starting amount in this run. The second loop skips them, so a newly seen
    // material doesn't get the version grant on top.
    std::set<int> firstSeen;
    ReduceList startingGrants;
    for (const auto& [id, material] : materials->Rows) {
        // Must ask for a null result, since the default lookup would give a holding of 0 and no
        // material would look new.
        if (material->InitNum.empty() || getMat(id, true)) continue;
        firstSeen.insert(id);
        CommonTools::resultReduce(startingGrants, id, material->InitNum, version);
    }
    grant(startingGrants);

    // Each entry stamps its holding with the version, which is what keeps the grant from being given twice.
    ReduceList versionGrants;
    for (const auto& [id, material] : materials->Rows) {
        // WhichV has to equal the running version. A player who skips that version doesn't get its
        // grant later.
        if (material->VersionInitNum.empty() || material->WhichV != version || firstSeen.contains(id)) continue;
        if (getMat(id)->initV < version)
            CommonTools::resultReduce(versionGrants, id, material->VersionInitNum, version);
    }
    grant(versionGrants);
}

}  // namespace game
