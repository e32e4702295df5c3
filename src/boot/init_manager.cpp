/*
 * Sets the process-wide device, locale and log settings in one pass, then starts the content
 * system. The main scene is requested only from that system's callback, because its files can't be
 * located before then.
 */
#include "boot/init_manager.h"

#include <locale>

#include "boot/app_config.h"
#include "boot/scene_manager.h"
#include "boot/update_aa.h"
#include "engine/base/date_time.h"
#include "engine/base/random.h"
#include "engine/platform/device.h"
#include "ui/framework/save_notice.h"

namespace game {

void InitManager::awake() {
    device().targetFrameRate = 60;
    device().multiTouch = false;
    seedRandom(DateTime::utcNow().second());
    device().keepScreenAwake = true;
    // Numbers read and print as in "en-US", whatever the device's language.
    std::locale::global(std::locale::classic());
    global<Log>().enabled = AppConfig::Instance().isShowDebug();
    SaveNotice::follow();
    UpdateAA::Instance().init([] { SceneManager::Instance().SceneLoad(kMainScene); });
}

}  // namespace game
