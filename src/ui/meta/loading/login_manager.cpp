/*
 * Updates pass and task data first, then counts one login.
 */
#include "ui/meta/loading/login_manager.h"

#include "data/db.h"

namespace game {

void loginManager::loginCal() {
    DB::Pass().calPassData();
    DB::Task().calTaskData();
    DB::Task().addTaskSign(taskType::login, 1);
}

}  // namespace game
