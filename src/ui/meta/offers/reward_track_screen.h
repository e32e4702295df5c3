// The base of the season pass's and the growth fund's screens: a recycling list of levels, which opens at the place
// where the player has something to claim.
#pragma once

#include <memory>

#include "engine/assets/asset_ref.h"
#include "ui/framework/ui_base.h"
#include "ui/lists/scroll_list.h"

namespace game {

class RewardTrackScreen : public UIBase {
public:
    void fields(Fields& f) override;
    void OnHide() override;

    Handle<ScrollRect> scroll;
    float scrollGap = 0;
    float padding1 = 0;  // above the first row
    float padding2 = 0;  // below the last
    AssetRef scrollObj;  // the rows' template

protected:
    // Builds the list anew or, once after `isFresh` was set, only draws the rows in view again.
    void initScroll();

    virtual void addRows() = 0;
    virtual void OnItemRender(ScrollListItem& item, const ListData& data, bool isNewlyBound) = 0;
    // The index of the row to open at; -1 for the top.
    virtual int openingRow() const = 0;

    bool isFresh = false;
    Handle<GameObject> itemPrefab;  // a row that is never shown, to take measures from
    std::unique_ptr<IScrollList> list;

private:
    void fillList();
    Task<> scrollToOpeningRow();

    Routine opening_;
};

}  // namespace game
