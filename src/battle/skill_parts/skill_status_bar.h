// A row of skill icons for the skill framework. The first ones are available; the rest are covered by a second icon.
#pragma once

#include <vector>

#include "core/prelude.h"

namespace game {

class SkillStatusBar : public Component {
public:
    void fields(Fields& f) override;
    void awake() override;

    int CurrentShowCount() const { return _currentShowCount; }
    // Throws for more than it has icons for.
    void setCurrentShowCount(int count);
    int CurrentEnableCount() const { return _currentEnableCount; }
    void setCurrentEnableCount(int count);
    int CurrentDisableCount() const { return _currentShowCount - _currentEnableCount; }
    void setCurrentDisableCount(int count) { setCurrentEnableCount(_currentShowCount - count); }

private:
    void refresh();

    std::vector<Handle<GameObject>> _enableSkillList;
    std::vector<Handle<GameObject>> _disabledSkillList;
    bool _isKeepHorizontalCenter = false;
    float _itemWidth = 0;
    int _currentShowCount = 0;
    int _currentEnableCount = 0;
};

}  // namespace game
