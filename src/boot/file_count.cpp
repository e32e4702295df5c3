/*
 * Keeps the counter found at construction, so the same one is raised and lowered.
 */
#include "boot/file_count.h"

#include "boot/scene_manager.h"

namespace game {

OutstandingLoad::OutstandingLoad() : counter_(SceneManager::Instance().fileCount()) {
    if (counter_) ++counter_->fileCount;
}

OutstandingLoad::~OutstandingLoad() {
    if (counter_) --counter_->fileCount;
}

}  // namespace game
