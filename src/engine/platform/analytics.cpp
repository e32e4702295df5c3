/*
 * Turns analytics calls into JSON records and hands each to the listeners of onRecord. An event
 * goes through track, which merges the dynamic properties and a running timer's length into a copy
 * of its own properties, while the user calls go straight to record. Nothing is recorded before
 * start, which also sets up a component that reports the app's visits if the config asks for it.
 */
#include "engine/platform/analytics.h"

#include "engine/base/global.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// Records each stay in the app, with its length.
class VisitTracker : public Component {
public:
    void awake() override { onPause(false); }

    void onPause(bool paused) override {
        analytics().track(paused ? "app_end" : "app_start", Json::object());
        // The timer starts when the app comes up and is used up by the next app_end, so each stay
        // is measured on its own.
        if (!paused) analytics().timeEvent("app_end");
    }
};

}  // namespace

void Analytics::start(AnalyticsConfig config) {
    if (started()) return;
    // Set before the tracker is added, because its records pass only once started() holds.
    config_ = std::move(config);
    if (!config_->autoTrack) return;
    const Handle<GameObject> holder = GameObject::create("Analytics");
    holder->keepAcrossScenes();
    holder->add<VisitTracker>();
}

void Analytics::track(std::string_view event, const Json& properties) {
    if (!started()) return;
    Json all = properties;
    const std::optional<Json> common = provider_.alive() ? provider_() : std::nullopt;
    if (common) {
        for (const auto& [name, value] : common->members()) {
            if (!all.contains(name)) all.set(name, value);
        }
    }
    if (const auto timer = timers_.find(event); timer != timers_.end()) {
        // Set after the other properties, so it replaces any #duration among them; 2.3456 seconds
        // become 2.346.
        all.set("#duration", Decimal((DateTime::utcNow() - timer->second).totalSeconds()).round(3));
        timers_.erase(timer);
    }
    record("track", event, std::move(all));
}

void Analytics::timeEvent(std::string_view event) {
    if (started()) timers_[std::string(event)] = DateTime::utcNow();
}

void Analytics::userSet(const Json& properties) {
    record("user_set", {}, properties);
}

void Analytics::userSetOnce(const Json& properties) {
    record("user_set_once", {}, properties);
}

void Analytics::userAdd(std::string_view property, const Json& amount) {
    // This check runs whether or not the service is started.
    if (!amount.isNumber()) fail("only a number can be added to the user property {}", property);
    record("user_add", {}, Json::object({{std::string(property), amount}}));
}

void Analytics::record(std::string_view type, std::string_view event, Json properties) {
    if (!started()) return;
    const DateTime time = config_->timeZone == AnalyticsTimeZone::UTC ? DateTime::utcNow() : DateTime::now();
    Json entry = Json::object({{"type", type}, {"time", time.toString("yyyy-MM-dd HH:mm:ss.fff")}});
    if (!config_->appId.empty()) entry.set("app", config_->appId);
    if (config_->mode != AnalyticsMode::Normal) entry.set("mode", enumName(config_->mode));
    if (!event.empty()) entry.set("event", event);
    entry.set("properties", std::move(properties));
    onRecord(entry);
}

Analytics& analytics() {
    return global<Analytics>();
}

}  // namespace engine
