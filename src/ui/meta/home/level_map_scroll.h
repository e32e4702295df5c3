// The pages of the chapter map, one for each chapter of the mode, locked ones included. It opens on the selected
// chapter, and reports the chapter on which it comes to rest.
#pragma once

#include "engine/assets/asset_ref.h"
#include "ui/lists/list_owners.h"

namespace game {

class levelMapScroll : public InitScrollBase {
public:
    using InitScrollBase::initScroll;
    // Adds the chapters, so call it once for each opening; being disabled takes them out again.
    void initScroll() override;
    void OnItemRender(ScrollListItem& item, const ListData& data, bool isRefresh) override;
    void movePageCallBack(int index, bool hasAnima, bool isClick);
    void Remove(const ListData& arg) override;
    void Clear() override;

    void fields(Fields& f) override;
    void onDisable() override { Clear(); }

    Handle<ScrollRect> scroll;
    AssetRef scrollObj;  // the card's template
    float scrollGap = 0;
    float padding1 = 0;  // left
    float padding2 = 0;  // right

private:
    void fill(std::shared_ptr<Template> card);
    Task<> jumpToSelected();
};

}  // namespace game
