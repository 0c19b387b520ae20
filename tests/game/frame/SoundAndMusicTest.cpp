/*
 * Plays effects and soundtracks through the two controllers and checks the sources, their volumes
 * and what the audio engine reports as started or looping. The fixture starts the modules, writes
 * two small scenes and enters one, so each test begins with both controllers in place. Effects go
 * through a shared source, reusable spatial sources or loops of their own. Music uses one source
 * for the title and the games and a set of layers for the main room, and much of the checking is
 * about how one gives way to the other over time.
 */
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioModule.h"
#include "engine/content/SceneManager.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Settings.h"
#include "game/frame/audio/GameAudioModule.h"
#include "game/frame/audio/MainGameMusic.h"
#include "game/frame/audio/MusicController.h"
#include "game/frame/audio/SoundController.h"
#include "sdk/core/IndicatorManager.h"
#include "sdk/core/SdkCoreModule.h"
#include "tests/support/AppTest.h"

namespace tests {
namespace {

using namespace game;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class SoundAndMusicTest : public AppTest {
protected:
    SoundAndMusicTest() {
        DataFolder::Open(temporaryFolder / "data");
        StartAudioModule();
        sdk::StartSdkCoreModule();
        StartGameAudioModule();
        // Both scene names lead to the same file with nothing but the two controllers, so a test
        // can change scenes without the rest of a room.
        WriteContent("scenes.yaml", "{Room: players, ArcadeRoom: players}");
        WriteContent("players.scene.yaml",
                     "objects: [{template: audio/sound-controller}, {template: audio/music-controller}]");
        Enter("Room");
    }

    static void Enter(const char* scene) {
        SceneManager::Load(scene);
        RunFrames(2);
    }

    // The title and the games take turns on this source, whereas each layer of the main room has
    // its own, found by the name of its child object.
    static AudioSource& Single() { return *MusicController::Instance()->sourceMusic; }

    static AudioSource& MainLayer(const char* name) {
        return MusicController::Instance()->mainMusic->Owner().FindChild(name)->RequireComponent<AudioSource>();
    }
};

TEST_F(SoundAndMusicTest, EveryEffectHasAClip) {
    // Reserved members must give no source, yet they must do so quietly: the error list further
    // down holds only the number past the end.
    for (const auto& [id, name] : ENUM_MEMBERS<Sounds>)
        EXPECT_EQ(SoundController::PlaySound(id) != nullptr, !name.starts_with("Reserved")) << name;
    EXPECT_EQ(static_cast<int>(Sounds::SpecialVivletJelly), 110);
    const int pastTheEnd = static_cast<int>(ENUM_MEMBERS<Sounds>.back().value) + 1;
    // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): a number that names no effect
    EXPECT_FALSE(SoundController::PlaySound(static_cast<Sounds>(pastTheEnd)));
    EXPECT_THAT(TakeErrors(), ElementsAre("Sound not assigned: " + std::to_string(pastTheEnd)));
}

TEST_F(SoundAndMusicTest, EffectsPlaySilentlyWhileTheSettingIsOff) {
    sdk::IndicatorManager::GetController(sdk::IndicatorType::Sounds).SetValue(false);
    EXPECT_TRUE(SoundController::PlaySound(Sounds::ButtonClick)->IsPlaying());
    EXPECT_TRUE(SoundController::PlaySound(Sounds::Pop, 1, true)->IsPlaying());
    EXPECT_TRUE(SoundController::PlayLoopSound(Sounds::Spray)->IsPlaying());
    // The sources report that they are playing, so callers can go on using them, but nothing has
    // reached the audio engine.
    EXPECT_THAT(Audio::TakeStarted(), IsEmpty());
}

TEST_F(SoundAndMusicTest, SpatialEffectsReuseTheFirstIdleSource) {
    const Handle<AudioSource> first = SoundController::PlaySound(Sounds::Pop, 1, true, 3);
    // The fourth argument is the place along x and the fifth a delay, so this source stands at 4
    // and stays silent for 5 seconds.
    const Handle<AudioSource> waiting = SoundController::PlaySound(Sounds::Pop, 1, true, 4, 5);
    EXPECT_NE(first.Get(), waiting.Get());
    // Long enough for the first pop to end but short of the delay. The waiting source makes no
    // sound yet, but must not be taken for idle.
    RunSeconds(2);
    EXPECT_EQ(SoundController::PlaySound(Sounds::Pop, 1, true, 7).Get(), first.Get());
    EXPECT_EQ(first->Owner().Position().x, 7);
    // The first source is busy again and the other still waits, so neither can serve this call.
    EXPECT_NE(SoundController::PlaySound(Sounds::Pop, 1, true).Get(), waiting.Get());

    // Stopping a source before its delay is over frees it, and its next sound must start without
    // the old delay.
    SoundController::StopSound(waiting);
    EXPECT_EQ(SoundController::PlaySound(Sounds::Pop, 1, true).Get(), waiting.Get());
    EXPECT_TRUE(waiting->IsPlaying());

    Enter("ArcadeRoom");
    // The sources go with their scene, so the next effect must not be given one that is destroyed.
    EXPECT_FALSE(first);
    EXPECT_TRUE(SoundController::PlaySound(Sounds::Pop, 1, true)->IsPlaying());
}

TEST_F(SoundAndMusicTest, TheSharedSourceIgnoresDelaysAndSurvivesBeingStopped) {
    SoundController::StopSound(SoundController::PlaySound(Sounds::AnimalPickup));
    SoundController::PlaySound(Sounds::ButtonClick, 1, false, 0, 5);
    // No frame has run, so the click started at once in spite of its delay of 5. The pickup,
    // stopped right after its start, leaves no trace in the list.
    EXPECT_THAT(Audio::TakeStarted(), ElementsAre("audio/ui#click"));
}

TEST_F(SoundAndMusicTest, StoppingALoopByIdStopsTheEarliestThatIsLeft) {
    // A loop whose object is destroyed from outside must not count as the earliest, or the stop by
    // id would be spent on it and both others would play on.
    SoundController::PlayLoopSound(Sounds::TreadmillRun)->Owner().Destroy();
    const Handle<AudioSource> earlier = SoundController::PlayLoopSound(Sounds::TreadmillRun);
    const Handle<AudioSource> later = SoundController::PlayLoopSound(Sounds::TreadmillRun);
    RunFrames();
    SoundController::StopLoopSound(Sounds::TreadmillRun);
    // A loop stopped by id may take a while to end; by now its source must be gone.
    RunSeconds(3);
    EXPECT_FALSE(earlier);
    EXPECT_TRUE(later->IsPlaying());
    SoundController::StopLoopSound(later);
    EXPECT_THAT(Audio::Looping(), IsEmpty());
}

TEST_F(SoundAndMusicTest, TheTitleFadesOutBeforeTheRoomFadesIn) {
    MusicController::PlaySoundtrack(Track::Intro);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Single().volume, 0.6f);

    MusicController::PlaySoundtrack(Track::MainRoom);
    // After half a second the intro still loops alone. At 1.1 seconds it has stopped and the Room
    // layer is about half way up, and at 1.7 seconds that layer is at full volume.
    RunSeconds(0.5);
    EXPECT_THAT(Audio::Looping(), ElementsAre("audio/music/intro"));
    RunSeconds(0.6);
    EXPECT_FALSE(Single().IsPlaying());
    EXPECT_NEAR(MainLayer("Room").volume, 0.5, 0.05);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(MainLayer("Room").volume, 1);
    // An ambience layer is full at 0.4, not at 1.
    EXPECT_FLOAT_EQ(MainLayer("BeachAmbience").volume, 0.4f);
    EXPECT_EQ(MainLayer("Beach").clip->name, "audio/music/home#beach");
    EXPECT_EQ(MainLayer("BeachAmbience").clip->name, "audio/ambience#beach");

    MusicController::PlaySoundtrack(Track::None);
    RunSeconds(1.1);
    EXPECT_FALSE(MainLayer("Room").IsPlaying());
}

TEST_F(SoundAndMusicTest, ChristmasHasOneTuneForTheWholeRoom) {
    // The scene was entered before the theme is set, yet the layers must still end up with the
    // Christmas clip.
    Settings::Set("event_theme", "Christmas");
    MusicController::PlaySoundtrack(Track::MainRoom);
    RunSeconds(1);
    for (const char* layer : {"Garden", "Room", "Beach"})
        EXPECT_EQ(MainLayer(layer).clip->name, "audio/music/christmas");
    EXPECT_EQ(MainLayer("GardenAmbience").clip->name, "audio/ambience#garden");
}

TEST_F(SoundAndMusicTest, GamesSwitchAtOnce) {
    MusicController::PlaySoundtrack(Track::Dancing);
    RunSeconds(1);
    // Drawing has no tune of its own here and keeps the one that plays. Basketball asked for again
    // moves on to its other tune and then back to the first.
    const std::pair<Track, std::string> steps[] = {
        {Track::Jumper, "jumper"},          {Track::Drawing, "jumper"},         {Track::Basketball, "basketball1"},
        {Track::Basketball, "basketball2"}, {Track::Basketball, "basketball1"}, {Track::DanceFloor3, "dance-floor3"},
    };
    for (const auto& [track, tune] : steps) {
        MusicController::PlaySoundtrack(track);
        RunFrames();
        EXPECT_THAT(Audio::Looping(), ElementsAre("audio/music/" + tune));
        EXPECT_FLOAT_EQ(Single().volume, 0.6f);
    }
    // A clip index is not the number in a track's name: DanceFloor3 has just played, but index 3
    // holds nothing.
    EXPECT_FALSE(MusicController::GetDanceFloorMusic(3));
}

TEST_F(SoundAndMusicTest, OneRoomsMusicFadesTheOthersOut) {
    Enter("ArcadeRoom");
    MusicController::PlaySoundtrack(Track::ArcadeRoom, true);
    // Checked before any frame runs: the true passed above makes the music start at once.
    EXPECT_THAT(Audio::Looping(), Contains("audio/music/arcade#room"));
    RunFrames(5);
    MusicController::PlaySoundtrack(Track::Drawing);
    RunSeconds(1);
    Enter("Room");
    MusicController::PlaySoundtrack(Track::MainRoom);
    RunSeconds(2);
    EXPECT_THAT(Audio::Looping(), AllOf(Contains("audio/music/home#room"), Not(Contains(HasSubstr("arcade")))));
}

TEST_F(SoundAndMusicTest, ObjectsTurnTheMusicNearThemDown) {
    MusicController::PlaySoundtrack(Track::MainRoom);
    RunSeconds(2);
    Object &boombox = Object::Create("Boombox"), &another = Object::Create("Boombox");
    // The boombox is entered twice on purpose: its second change replaces the first. The two
    // objects together give 1 - 0.8 - 0.8, which is held at 0. Once the other is reset, 0.2 is
    // left, where a doubled boombox would have kept it at 0.
    for (Object* object : {&boombox, &boombox, &another}) MusicController::ChangeMusicVolume(*object, -0.8f, 0, 10);
    EXPECT_EQ(MainLayer("Room").volume, 0);
    EXPECT_EQ(MainLayer("Garden").volume, 1);
    MusicController::ResetMusicVolume(another);
    EXPECT_NEAR(MainLayer("Room").volume, 0.2, 1e-5);

    boombox.DestroyNow();
    // A destroyed object no longer counts: 1 + 0.5 is held at 1, while a boombox still counted
    // would give 0.7.
    MusicController::ChangeMusicVolume(another, 0.5f, 0, 10);
    EXPECT_EQ(MainLayer("Room").volume, 1);

    MusicController::Instance()->mainMusic->DecreaseBeachMusicVolume();
    EXPECT_FLOAT_EQ(MainLayer("Beach").volume, 0.3f);
    MusicController::Instance()->mainMusic->ResetBeachMusicVolume();
    EXPECT_FLOAT_EQ(MainLayer("Beach").volume, 1);
    // The reset brings the beach tune back to 1 but must not raise its ambience to the same level.
    EXPECT_FLOAT_EQ(MainLayer("BeachAmbience").volume, 0.4f);
}

}  // namespace
}  // namespace tests
