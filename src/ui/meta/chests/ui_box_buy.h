// A chest and what it may hold. Opened with the id of a shop chest, it sells that chest; opened with a reward entry
// of the kind "box", or a list that begins with one, it only shows it.
#pragma once

#include <string>
#include <vector>

#include "data/reduce_arg.h"
#include "engine/assets/asset_ref.h"
#include "ui/framework/ui_base.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class newPayBtn;
struct DrawCardsConfig;
struct StoreChest;

class UIBoxBuy : public UIBase {
public:
    bool OnShow(const ShowArg& obj) override;
    void fields(Fields& f) override;

private:
    void offer(int storeId);
    void preview(const reduceArg& entry);
    // The picture of a shop chest, or with none the preview's.
    void showPicture(std::optional<int> storeId);
    void showContents(const DrawCardsConfig& chest);
    void openBought(const StoreChest& chest, const std::string& openType);

    Handle<Label> showVideoText;     // a note on the chest that videos earn
    std::vector<Handle<Image>> img;  // by shop chest, from 1
    Handle<Image> boxUseImg;
    Handle<newPayBtn> btn;
    Handle<Label> nameText;  // optional
    AssetRef showObj;        // the template of a reward's icon
    Handle<GameObject> awardLayout;
};

}  // namespace game
