// The card of one hero: its picture, name and level, and a bar of its own cards ("pieces") against the price of its
// next level. A tap reveals up to two buttons, and every button reports to the owning screen through `btnAction`.
// From an `init` until it is disabled, the card redraws itself when the hero's level or the player's holdings change.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "data/reduce_arg.h"

namespace engine {
class Button;
class Image;
class Label;
class LayoutElement;
class Slider;
}  // namespace engine

namespace game {

class UIGrayScaleImage;
struct HeroConfig;

// Flags: the buttons that a card offers.
enum class heroObjUseBtn { none = 0, bgBtn = 2, infoBtn = 4, useBtn = 8 };

constexpr heroObjUseBtn operator|(heroObjUseBtn a, heroObjUseBtn b) {
    return static_cast<heroObjUseBtn>(static_cast<int>(a) | static_cast<int>(b));
}

enum class UIHeroObjActionEnum { ClickBg, Info, Use, LvUp, UnLock };

class UIHeroObj : public Component {
public:
    // An empty slot of the lineup. Its card is blank and answers no tap.
    static constexpr int kNoHero = 0;

    void init(int id, heroObjUseBtn buttons = heroObjUseBtn::none);
    // For cards just gained: with a badge of their number, after the gain and before it.
    void initShowPiece(int id, int addCount);
    void initCount(int id, int count);

    int id() const { return m_id; }
    heroObjUseBtn getBtnEnum() const { return btnEnum; }

    // Draws the card with `addCount` fewer pieces than the player holds.
    void show(int addCount, bool hasGray);
    void setGray(bool isGray, bool isLocked);
    void clear();

    // These two also close the buttons.
    void setButton();
    void setShowBtn(heroObjUseBtn buttons);
    void hideShowBtn();
    void clickBgShowBtn();

    void heroUpdateCallBack(int id, int level, int oldLevel);
    void OnUpdateCallBack(const ReduceList& list);

    void fields(Fields& f) override;
    void awake() override;
    void onDisable() override;

    Action<Handle<UIHeroObj>, UIHeroObjActionEnum> btnAction;
    int level = 0;  // 0 for a hero that the player doesn't own

private:
    void become(int id, heroObjUseBtn buttons, const std::string& badge, int addCount);
    void showPictures();
    void showName(const HeroConfig& hero, bool locked);
    // Returns whether the bar is full.
    bool showPieces(int addCount);
    bool offers(heroObjUseBtn button) const;
    void unsubscribe();

    Handle<GameObject> face;      // all that a blank card hides
    Handle<GameObject> pieceImg;  // its parent is the badge
    Handle<Label> pieceText;
    Handle<GameObject> fullProgImg;
    Handle<GameObject> redImg;  // the hero can be unlocked
    Handle<GameObject> upImg;   // the hero can be upgraded
    Handle<Image> lightBg;      // shown with the buttons
    Handle<LayoutElement> lightUseBg;
    Handle<Image> Bg;
    Handle<Image> bottomMask;
    Handle<Image> heroImg;
    Handle<Label> heroNameText;
    Handle<Slider> lvExpProg;
    Handle<Label> progText;
    Handle<Label> lvText;
    Handle<Button> bgBtn;
    Handle<Button> infoBtn;
    Handle<Button> useBtn;
    Handle<Button> lvUpBtn;
    Handle<Button> unlockBtn;
    Handle<GameObject> lockImg;
    std::vector<Handle<UIGrayScaleImage>> lockedDontGrayScale;  // grey only while the hero is locked

    int m_id = kNoHero;
    heroObjUseBtn btnEnum = heroObjUseBtn::none;
    ReduceList upCosts;  // the next level's price, while the bar is full
    std::string heroImgPath;
    std::vector<Handle<UIGrayScaleImage>> allGrayScale;
};

}  // namespace game
