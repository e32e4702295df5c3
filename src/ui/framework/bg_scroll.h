// The home scene's pager. It collects the page screens that the scene has opened, puts each into a cell of a paging
// list, hands their tabs to the bottom bar, and turns page changes into events and top-bar requests.
#pragma once

#include <vector>

#include "engine/assets/asset_ref.h"
#include "ui/lists/list_owners.h"

namespace game {

class UIBase;

// The cell that holds one page.
class bgScrollObj : public Component {
public:
    void init(UIBase& page);
};

class bgScroll : public InitScrollBase {
public:
    using InitScrollBase::initScroll;
    // Builds the strip, anew if need be. The second page is the first one shown.
    void initScroll() override;
    void OnItemRender(ScrollListItem& item, const ListData& data, bool isRefresh) override;
    void Remove(const ListData& data) override;
    void Clear() override;
    // Turns to that page.
    void setCallBack(int index);

    void fields(Fields& f) override;
    void awake() override;
    void onDisable() override;
    // A desktop window can change its shape at any time, and the pages must follow.
    void update() override;

    Handle<ScrollRect> scroll;
    float scrollGap = 0;
    float padding1 = 0;               // left
    float padding2 = 0;               // right
    AssetRef scrollObj;               // the cell
    std::vector<AssetRef> assetList;  // the pages, in order
    AssetRef bottomBtnWait;           // the bottom bar
    bool hasBottomBtn = false;        // wait for it

    std::vector<Handle<UIBase>> bgList;
    Handle<UIBase> nowShowUI;
    Handle<RectTransform> scrollRectT;
    Vec2 initPos{};

private:
    Task<> buildStrip(ItemPrefab cell);
    Task<> refit(Vec2 pageSize);
    void makeList(const ItemPrefab& cell);
    void movePageBeforeCallBack(int index, bool hasAnima, bool isClick);
    void movePageCallBack(int index, bool hasAnima, bool isClick);
};

}  // namespace game
