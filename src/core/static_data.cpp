/*
 * Sets up the shared hub and answers small questions about it. awake() keeps the object across
 * scenes, resets a few battle flags and finds the tagged cameras; without the two required ones it
 * ends in fail(). initMatSpr() needs a canvas in the world: it measures the root canvas and
 * requests the pictures for both sprite caches. setBannerSize() builds on that measurement, so it
 * has to come afterwards.
 */
#include "core/static_data.h"

#include "boot/asset_manager.h"
#include "config/config_manager.h"
#include "config/economy_tables.h"
#include "core/config_other.h"
#include "core/config_scale.h"
#include "engine/base/date_time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "util/scene_tools.h"

namespace game {
namespace {

Handle<Camera> taggedCamera(std::string_view tag) {
    const Handle<GameObject> object = world().findWithTag(tag);
    return object ? object->get<Camera>() : nullptr;
}

Handle<Camera> requiredCamera(std::string_view tag) {
    const Handle<Camera> camera = taggedCamera(tag);
    if (!camera) fail("The first scene needs a camera tagged \"{}\"", tag);
    return camera;
}

// Copies the model's pose and field of view, and leaves the camera's object inactive for its user
// to switch on.
void alignSwitchedOff(Camera& camera, const Camera& model) {
    GameObject& object = camera.gameObject();
    object.setActive(false);
    object.setPosition(model.gameObject().position());
    object.setEulerAngles(model.gameObject().eulerAngles());
    object.setLocalScale(model.gameObject().localScale());
    camera.fieldOfView = model.fieldOfView;
}

template <class Table>
void loadPictures(StaticData& hub, OrderedMap<int, SpritePtr>& cache) {
    const auto table = GetConfig<Table>();
    for (const auto& [id, row] : table->Rows) {
        if (row->Pic.empty()) continue;
        // The id is captured by value because the loop variable ends with its pass, while the
        // cache is a member of the hub and can be held by reference. An id absent from the cache
        // has no picture, has not loaded yet or has failed.
        const auto keep = [&cache, id = id](const std::string& address, const SpritePtr& sprite) {
            if (sprite) {
                cache.set(id, sprite);
                return;
            }
            logError("Csv/{}.csv, row {}: there is no picture {}{}", Table::ConfigName, id, address,
                     missingPictureFile(address));
        };
        AssetManager::Instance().LoadAsset<Sprite>(row->Pic, {&hub, keep});
    }
}

}  // namespace

std::string missingPictureFile(const std::string& address) {
    const std::string file = Sprite::locate(address);
    return assets().exists(file) ? "" : fmt::format(" (no file {})", file);
}

void StaticData::fields(Fields& f) {
    f("resolution", resolution);
    f("ResolutionScale", ResolutionScale);
    f("isWaitAllAnima", isWaitAllAnima);
    f("beforeLoadObj", beforeLoadObj);
    f("mergeMaxLv", mergeMaxLv);
    f("pushEveryDayTime", pushEveryDayTime);
    f("pushEveryDayTimeShowTitle", pushEveryDayTimeShowTitle);
    f("pushEveryDayTimeShowStr", pushEveryDayTimeShowStr);
    f("pushLeaveTime", pushLeaveTime);
    f("pushLeaveTimeShowTitle", pushLeaveTimeShowTitle);
    f("pushLeaveTimeShowStr", pushLeaveTimeShowStr);
}

void StaticData::awake() {
    gameObject().keepAcrossScenes();
    // Fills the singleton's slot by a search if it is still empty; a slot already filled is left
    // as it is.
    Instance();
    isBoxRougeNeedShowGuide = false;
    clickDragGm = false;
    currenPlayMethod = GamePlayMethod::Round;

    defaultLayer = layerOf("Default");
    enemyLayer = layerOf("Enemy");
    enemyLayerPhysics = layerMask(enemyLayer);

    Camera3D = requiredCamera("3DCamera");
    beforePos = Camera3D->gameObject().position();
    beforeRotate = Camera3D->gameObject().eulerAngles();
    CameraUI = requiredCamera("UICamera");
    CameraRT = taggedCamera("RTCamera");
    if (CameraRT) alignSwitchedOff(*CameraRT, *Camera3D);
}

Handle<EventSystem> StaticData::useEventSystem() {
    // Looked up again whenever the kept handle is empty.
    if (!eventSystem_) eventSystem_ = EventSystem::current();
    return eventSystem_;
}

std::string StaticData::BuildVersion() {
    // 7 March 2025, 14:00 gives "25030714". Going through a number drops a leading zero, so a year
    // ending in 05 gives seven digits.
    return std::to_string(parseLong(DateTime::now().toString("yyMMddHH")));
}

void StaticData::initMatSpr() {
    ConfigOther::loadScript();
    ConfigScale::loadScript();
    screenSize =
        Tools::GetRootCanvas(world().findComponent<RectTransform>())->gameObject().get<RectTransform>()->size();
    loadPictures<MaterialConfigTable>(*this, matSpr);
    loadPictures<AdConfigTable>(*this, adSpr);
}

void StaticData::setBannerSize(float width, float height) {
    constexpr float kUsualWidth = 1080;
    // Scales the banner to the full canvas width and keeps its proportions: 320 x 50 pixels on a
    // canvas 1080 wide become 1080 x 168.75. A width of 0 would divide by zero, so the usual width
    // stands in.
    m_bannerSize = {screenSize.x, screenSize.x / (width == 0 ? kUsualWidth : width) * height};
    logInfo("The banner measures {} x {}", m_bannerSize.x, m_bannerSize.y);
}

void StaticData::setLevelJson(std::optional<Level> level) {
    levelJson_ = std::move(level);
    // Clearing the level leaves row and column at their last values.
    if (!levelJson_) return;
    row = parseInt(levelJson_->LevelDB.Row);
    column = parseInt(levelJson_->LevelDB.Column);
}

}  // namespace game
