/*
 * Shows a row of icons from two counts, how many are visible and how many of those are enabled.
 * Either setter stores its count and redraws the whole row through refresh, so the two lists must
 * match index by index.
 */
#include "battle/skill_parts/skill_status_bar.h"

#include "engine/scene/fields.h"

namespace game {

void SkillStatusBar::fields(Fields& f) {
    f("_enableSkillList", _enableSkillList);
    f("_disabledSkillList", _disabledSkillList);
    f("_isKeepHorizontalCenter", _isKeepHorizontalCenter);
    f("_itemWidth", _itemWidth);
}

void SkillStatusBar::awake() {
    for (const Handle<GameObject>& icon : _enableSkillList) icon->setActive(false);
    for (const Handle<GameObject>& icon : _disabledSkillList) icon->setActive(false);
}

void SkillStatusBar::setCurrentShowCount(int count) {
    _currentShowCount = count;
    refresh();
}

void SkillStatusBar::setCurrentEnableCount(int count) {
    _currentEnableCount = count;
    refresh();
}

void SkillStatusBar::refresh() {
    for (int i = 0; i < std::ssize(_enableSkillList); ++i) _enableSkillList[i]->setActive(i < _currentShowCount);
    // Hides covers past the visible count, which the loop below doesn't reach.
    for (int i = _currentShowCount; i < std::ssize(_disabledSkillList); ++i) _disabledSkillList.at(i)->setActive(false);
    for (int i = 0; i < _currentShowCount; ++i) {
        // With 4 shown and 2 enabled, the covers at 2 and 3 appear over their icons.
        _disabledSkillList.at(i)->setActive(i >= _currentEnableCount);
        if (!_isKeepHorizontalCenter) continue;
        // Centres the row on zero: 4 icons of width 10 stand at -15, -5, 5 and 15.
        const Vec3 place(_itemWidth * i - (_currentShowCount - 1) * _itemWidth / 2, 0, 0);
        _enableSkillList.at(i)->setLocalPosition(place);
        _disabledSkillList[i]->setLocalPosition(place);
    }
}

}  // namespace game
