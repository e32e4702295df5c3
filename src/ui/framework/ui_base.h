// The base of every screen: the component on the root of a screen's template. A screen puts its own content into
// `OnShow` and `OnHide`; the base does the bookkeeping around them. It never talks to the bars or the mask itself:
// its template declares five requests, and the base pushes them on opening and pops them on closing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "boot/show_arg.h"
#include "core/prelude.h"
#include "core/records/bar_requests.h"
#include "engine/anim/tween.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

class AdOffer;
class bottomObj;

// The shape that a screen grows from: a point, a horizontal line or a vertical line.
enum class ShowEnum { none, normal, vertical, horizontal };

class UIBase : public Component {
public:
    void fields(Fields& f) override;

    // For the screen registry; everyone else opens a screen with `UIManager::ShowUI`.
    void Show(const ShowArg& obj, bool dontSendOpen, Action<> commonCloseAct);
    // Plays the close tween, during which the screen takes no taps, then deactivates it and calls `Hide`.
    void HideSelf();
    // The bookkeeping after a close.
    void Hide();
    // These two do no bookkeeping.
    virtual void onlyShow();
    void onlyHide();

    // What the close button does.
    virtual void CloseUI() { HideSelf(); }
    // The home pager starts moving to this page, and has settled on it.
    virtual void movePageInit() {}
    virtual void movePageEnd() {}
    virtual void LockShow() {}
    // Builds the content for this argument. False refuses it, and the screen closes.
    virtual bool OnShow(const ShowArg& /*obj*/) { return true; }
    // Reports the close under the class's name. The queue of forced pop-ups waits for that, so overrides call this.
    virtual void OnHide();
    virtual void RefreshUI() {}

    // Lays the screen out for its first frame.
    void start() override;
    // Fills the parent, short of the notch if `isOff`. Only the first call counts.
    void initRect(bool isOff);
    // Keeps `riseUpRect` clear of the banner advertisement.
    void RiseUp();
    // Hands this page's tab to the bottom bar.
    void setBottomBtnParent(Handle<GameObject> parent, int index);

    // These send the screen's request as a push (true) or a pop.
    void setTopArg(bool isActive);
    void setBottomArg(bool isActive);
    void setMask(bool isActive);
    // The bars know a request by its identity, so every push and pop sends the same record.
    const std::shared_ptr<UITopArg>& topArg() const { return m_topArg; }
    const std::shared_ptr<UIBottomArg>& bottomArg() const { return m_bottomArg; }
    const std::shared_ptr<UIMaskArg>& maskArg() const { return m_maskArg; }

    // -- Set by the template

    std::string UILayer;  // the sorting layer and order of its canvas
    int UILayerSorting = 0;
    ShowEnum showKind = ShowEnum::none;
    Ease showEase = Ease::OutBack;
    ShowEnum hideKind = ShowEnum::none;  // any but none shrinks it to a point
    Ease hideEase = Ease::InBack;
    float showTime = 1;  // of both tweens
    bottomState _showMask = bottomState::hide;
    bottomState _showTop = bottomState::hide;
    bottomState _showSetting = bottomState::hide;
    bottomState _showTopButton = bottomState::hide;
    bottomState _showBottom = bottomState::hide;
    Handle<Button> closeBtn;
    Handle<bottomObj> bottomBtn;  // the tab of a home page
    Handle<RectTransform> riseUpRect;
    std::vector<Handle<AdOffer>> allShowLog;  // found at the first show unless given
    bool needUseOffY = true;                  // leave the notch free
    std::string waitTimeOneIndex;             // the key of a countdown that pauses while the screen is open

    // -- The present show

    bool dontSendOpen = false;
    bool isOpenUI = false;  // `OnShow` accepted it
    Action<> commonCloseAct;
    Handle<RectTransform> rect;

    // -- For derived screens; the base acts on none of these

    int unlockInfoId = -1;
    Handle<GameObject> unLockTrans;
    Handle<GameObject> lockTrans;
    Handle<UIBase> currUI;
    std::string currEvent;
    ShowArg currData;
    bool _refresh = false;
    bool canLock = true;

private:
    void popBars();
    void playOpenTween();
    void logAdOffer();
    void finishClosing();
    void setTakesTaps(bool takesTaps);
    Vec3 collapsedScale() const;

    std::shared_ptr<UITopArg> m_topArg = std::make_shared<UITopArg>();
    std::shared_ptr<UIBottomArg> m_bottomArg = std::make_shared<UIBottomArg>();
    std::shared_ptr<UIMaskArg> m_maskArg = std::make_shared<UIMaskArg>();
    bool firstStart = false;
    Tween transformScaleSequence;
    Vec2 bottomNormalVector{0, 0};
    bool barsPushed_ = false;
    bool owesMaskPop_ = false;
};

}  // namespace game
