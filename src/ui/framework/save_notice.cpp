/*
 * Keeps one notice on screen while saving fails. `follow` subscribes to the settings store, and
 * each change then creates, rewords or destroys the notice. Its handle lives in a global slot,
 * since the static handler has no component to keep it in.
 */
#include "ui/framework/save_notice.h"

#include "core/language_manager.h"
#include "engine/assets/template.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"

namespace game {
namespace {

constexpr std::string_view kNotice = "UI/UICommon/SaveNotice";

struct Shown {
    Handle<GameObject> notice;
};

}  // namespace

void SaveNotice::follow() {
    settings().onFailureChanged.add(&SaveNotice::onFailureChanged);
}

void SaveNotice::fields(Fields& f) {
    f("reason", reason);
}

void SaveNotice::onFailureChanged() {
    Handle<GameObject>& notice = global<Shown>().notice;
    const std::optional<SaveFailure>& failure = settings().failure();
    if (!failure) {
        // At once, so that a failure later in this frame makes a new one.
        if (notice) notice->destroyNow();
        return;
    }
    if (!notice) {
        notice = instantiate(kNotice);
        // The trouble may outlast the scene, and a scene change alone doesn't call this handler to
        // make a new notice.
        notice->keepAcrossScenes();
    }
    // Also runs for a notice that is already up, so a change of trouble rewords it in place.
    notice->get<SaveNotice>()->tell(failure->kind);
}

void SaveNotice::tell(SaveTrouble trouble) {
    switch (trouble) {
        case SaveTrouble::DiskFull: return bindKey(reason, "save_failed_disk_full");
        case SaveTrouble::FolderNotWritable: return bindKey(reason, "save_failed_folder");
        case SaveTrouble::Other: return bindKey(reason, "save_failed_other");
    }
}

}  // namespace game
