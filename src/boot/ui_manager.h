// Opens screens. A screen is instantiated the first time that it is shown in a scene, and that instance is shown again
// from then on. There is no stack: closing is each screen's own business.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "boot/show_arg.h"
#include "core/prelude.h"
#include "engine/assets/asset_ref.h"
#include "engine/base/ordered_map.h"

namespace game {

class UIBase;

// One registered screen.
struct UIContent {
    // Puts the screen on its canvas and shows it.
    void setUI(const ShowArg& args, bool dontSendOpen, Action<> commonCloseAct) const;
    void clear() const;

    Handle<UIBase> UiBase;   // empty until the instance has arrived
    bool emptySaid = false;  // a show while it was empty has been reported
};

class UIManager {
public:
    static UIManager& Instance() { return global<UIManager>(); }

    // With `dontSendOpen` the screen asks nothing of the bars and the mask. `commonCloseAct` runs when it closes.
    void ShowUI(const std::string& path, const ShowArg& args = {}, bool dontSendOpen = false,
                Action<> commonCloseAct = {});
    void ShowUI(const AssetRef& reference, const ShowArg& args = {}, bool dontSendOpen = false,
                Action<> commonCloseAct = {});

    // The screen at that address; empty if it isn't registered or hasn't arrived. Throws in a scene with no screens.
    Handle<UIBase> GetTemplete(const std::string& name) const;

    // Destroys the screens of all scenes but the one in use.
    void Clear();

private:
    // By scene name, then by address.
    std::map<std::string, OrderedMap<std::string, std::shared_ptr<UIContent>>> _contentUI;
};

}  // namespace game
