/*
 * Runs the settings screen, with three switches kept in the user data, the version text and a
 * button that calls awSdk. Opening it stops scaled time, and both OnHide and onDestroy set it
 * going again. UISettingClose closes it from outside; CloseUI hides it and also sends
 * UITopSetting.
 */
#include "ui/meta/home/ui_setting.h"

#include "core/event_bus.h"
#include "data/db.h"
#include "engine/platform/device.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/aw_sdk.h"
#include "services/think_send.h"

namespace game {
namespace {

// The two member pointers choose which setting a switch reads and writes, so one helper serves all
// three.
void wireSwitch(Button& button, Handle<GameObject> whenOn, Handle<GameObject> whenOff, bool (UserBase::*isOn)() const,
                void (UserBase::*setOn)(bool)) {
    const auto draw = [=] {
        whenOn->setActive((DB::User().*isOn)());
        // Derived from the other picture, so exactly one of the two is switched on.
        whenOff->setActive(!whenOn->activeSelf());
    };
    draw();
    // Replaces the handler from an earlier opening. Two of them on one button would flip the
    // setting twice per tap and leave it unchanged. The state is read anew on each tap, not
    // remembered here.
    button.onClick.set([=] {
        (DB::User().*setOn)(!(DB::User().*isOn)());
        draw();
    });
}

}  // namespace

void UISetting::fields(Fields& f) {
    UIBase::fields(f);
    f("musicPicOpen", musicPicOpen);
    f("musicPicClose", musicPicClose);
    f("musicBtn", musicBtn);
    f("mEffectPicOpen", mEffectPicOpen);
    f("mEffectPicClose", mEffectPicClose);
    f("mEffectBtn", mEffectBtn);
    f("vibrationOpen", vibrationOpen);
    f("vibrationClose", vibrationClose);
    f("vibrationBtn", vibrationBtn);
    f("versionText", versionText);
    f("fbBtn", fbBtn);
}

bool UISetting::OnShow(const ShowArg&) {
    Time::setScale(0);
    versionText->setText("V." + appInfo().version);
    wireSwitch(*musicBtn, musicPicOpen, musicPicClose, &UserBase::MusicBg, &UserBase::setMusicBg);
    wireSwitch(*mEffectBtn, mEffectPicOpen, mEffectPicClose, &UserBase::MusicEffect, &UserBase::setMusicEffect);
    wireSwitch(*vibrationBtn, vibrationOpen, vibrationClose, &UserBase::Vibration, &UserBase::setVibration);
    fbBtn->onClick.set([] { awSdk::Instance().toFb(); });
    ThinkSend::Home_Button_Click("Set");
    // Drops a registration left from an earlier showing, so the handler is not added twice.
    stopListening();
    GEM().AddEvent(GameEventEnum::UISettingClose, this, &UISetting::closeCallBack);
    return true;
}

void UISetting::CloseUI() {
    HideSelf();
    GEM().OnEvent(GameEventEnum::UITopSetting);
}

void UISetting::closeCallBack() {
    HideSelf();
    stopListening();
}

void UISetting::OnHide() {
    Time::setScale(1);
    stopListening();
    UIBase::OnHide();
}

void UISetting::onDestroy() {
    // Covers a screen destroyed without being hidden, which would otherwise leave the time scale
    // at 0.
    Time::setScale(1);
}

void UISetting::stopListening() {
    GEM().RemoveEvent(GameEventEnum::UISettingClose, this, &UISetting::closeCallBack);
}

}  // namespace game
