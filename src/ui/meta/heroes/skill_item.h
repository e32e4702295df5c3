// One skill of a hero, and the bubble that describes it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/row.h"
#include "core/prelude.h"

namespace engine {
class Button;
class Label;
class RectTransform;
class Sprite;
}  // namespace engine

namespace game {

class UIGrayScaleImage;
struct SkillValueConfig;

// With a button, a tap asks the screen for the bubble; without one, the description stands in the cell.
class SkillItem : public Component {
public:
    // The four steps below, for a skill that opens at `unlockLevel`.
    void showHeroSkill(int skillId, int unlockLevel, int heroLevel);

    // For a skill with one value row.
    void FreshUI(int skillId);
    void SetLocked(bool isLock);
    void SetLockLevel(bool isLocked, int level);
    void SetShowDetailListener();

    // Shows a value row, and from the second call on how often it has been shown.
    void FreshUI(Row<game::SkillValueConfig> config, bool showCount);
    void showDes();
    void ClickShowDetail();
    void CloseSkillItemDetail();
    const Row<game::SkillValueConfig>& SkillValueConfig() const { return _skillValueConfig; }

    void fields(Fields& f) override;
    bool receive(std::string_view message, const std::string& argument) override;

private:
    void showIcon(int skillId);
    void showGrade();

    Handle<UIGrayScaleImage> _imageBg;
    Handle<UIGrayScaleImage> _imageIcon;
    std::vector<std::shared_ptr<Sprite>> _backgroundSprites;  // by grade, from 1
    Handle<Label> _textCount;                                 // the repeats, or the level that opens it
    Handle<Button> _button;
    Handle<Label> _textAttribute;
    bool ShowAttribute = false;
    Handle<Label> desText;

    int _count = 0;
    Row<game::SkillValueConfig> _skillValueConfig;
    std::string _detailAddLockInfo;  // goes before the description
};

// It hides as soon as the player presses anywhere.
class SkillItemDetail : public Component {
public:
    // Fills the bubble, and shifts its body sideways until it lies within `parentTrans`.
    void init(Handle<GameObject> parentTrans, const Row<SkillValueConfig>& config,
              const std::string& detailAddLockInfo);

    void fields(Fields& f) override;
    void update() override;

private:
    Handle<RectTransform> contentImg;
    Handle<Label> _text;
};

}  // namespace game
