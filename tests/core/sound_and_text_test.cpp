/*
 * Checks the sound controller and the language manager against the real assets of the hub. The
 * sound tests listen to the audio output and note the name of each clip that starts, so they can
 * tell a restart from music that simply goes on. The language tests follow a text from its table
 * to a bound label, through late loading, unknown keys and a change of locale.
 */
#include <cstdlib>

#include "core/language_manager.h"
#include "core/sound_controller.h"
#include "data/db.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/label.h"
#include "hub_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string kHome = "Sound/Sound_BGM.mp3";
const std::string kFight = "Sound/Sound_BGM_fight.mp3";
const std::string kClick = "Sound/Click.mp3";

class SoundTest : public HubTest {
protected:
    SoundTest() {
        sound.init();
        audioOutput().onPlay.add([this](const Playback& playback) { played.push_back(playback.clip->name); });
    }

    soundController& sound = soundController::Instance();
    std::vector<std::string> played;
};

TEST_F(SoundTest, MusicRestartsOnlyWhenItChangesOrIsSwitchedBackOn) {
    EXPECT_EQ(sound.PlayBg(kHome), "");
    // PlayBg returns the address that was current before the call, here the same one, so nothing
    // restarts.
    EXPECT_EQ(sound.PlayBg(kHome), kHome);
    // A clip that does not exist comes back as it was asked for, and the current music stays; the
    // next call still returns kHome.
    EXPECT_EQ(sound.PlayBg("Sound/none.mp3"), "Sound/none.mp3");
    DB::User().setMusicBg(false);
    // With music off, the new address is only remembered; switching music back on starts it.
    EXPECT_EQ(sound.PlayBg(kFight), kHome);
    EXPECT_THAT(played, ElementsAre(kHome));
    DB::User().setMusicBg(true);
    EXPECT_THAT(played, ElementsAre(kHome, kFight));
}

TEST_F(SoundTest, EveryClipDecodesAndTheEffectsSwitchSilencesOnlyEffects) {
    // SDL's dummy driver lets a device open on a machine without sound. It has to be chosen before
    // the device is opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audioOutput().openDevice());
    sound.PlayBg(kHome);
    ASSERT_EQ(sound.allAudioClips.size(), 16u);
    for (const std::string& address : sound.allAudioClips.keys()) sound.PlayEffect(address, 1.5f);
    EXPECT_GT(audioOutput().soundingCount(), 1);

    played.clear();
    DB::User().setMusicEffect(false);
    sound.PlayEffect(kClick);
    // The one still sounding is the music; the effects already playing were stopped by the switch.
    EXPECT_EQ(audioOutput().soundingCount(), 1);
    EXPECT_THAT(played, IsEmpty());
}

using LanguageTest = HubTest;

TEST_F(LanguageTest, TheMainTableArrivesLaterAndNamesTheLanguage) {
    LanguageManager& texts = LanguageManager::Instance();
    texts.Init();
    // Init alone does not bring the main table, only the small loading table, which answers at
    // once.
    EXPECT_THROW(texts.getValueWithKey("days"), Error);
    const auto& [key, text] = *texts.loadingTable->entries.begin();
    EXPECT_EQ(texts.getValueWithKey(key, LanguageManager::loadingStr), text);
    frames();
    EXPECT_EQ(texts.getValueWithKey("days"), "d");
    EXPECT_EQ(DB::SelectLanguage(), "en");
    EXPECT_EQ(texts.getValueWithKey("nothing"), std::nullopt);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("nothing")));
}

TEST_F(LanguageTest, ABoundLabelFollowsItsLatestKeyAndTheLocale) {
    LanguageManager& texts = LanguageManager::Instance();
    texts.Init();
    frames();
    const Handle<Label> label = GameObject::create("Label")->add<Label>();
    bindKey(label, "hours");
    bindKey(label, "days");
    // An unknown key logs an error and leaves the label with the text of the key before it.
    bindKey(label, "nothing");
    EXPECT_EQ(label->text(), "d");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("nothing")));

    texts.setSelectedLocale(1);
    // One past the last locale is out of range, so the choice of locale 1 stands.
    texts.setSelectedLocale(static_cast<int>(Localization::locales().size()));
    EXPECT_EQ(label->text(), "天");
    EXPECT_EQ(texts.getValueWithKey("hours"), "时");
    EXPECT_EQ(texts.getValueWithKey("title_motto", LanguageManager::loadingStr), "合成英雄，守住城门！");
    EXPECT_EQ(DB::SelectLanguage(), "zh-CN");
}

}  // namespace
}  // namespace game
