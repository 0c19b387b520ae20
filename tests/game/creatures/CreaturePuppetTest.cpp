/*
 * Builds adult puppets from their templates and checks which clip each request puts on which
 * track, and what follows from it for wings, particles and evening colours. Requests go in through
 * PlayAnimation, and the result is read back from the rig's tracks by clip name. The clip sets are
 * checked by editing the shipped text in memory and running the same check on it against a rig.
 * Errors that are logged rather than thrown are gathered with TakeErrors, which has to be called
 * right after the step it judges.
 */
#include <set>

#include "engine/content/Yaml.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/creatures/animation/adult/AdultRigs.h"
#include "game/creatures/animation/adult/CreatureClips.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/creatures/animation/tint/UnicornEnvironmentListener.h"
#include "game/creatures/animation/ui/UISkeletonController.h"
#include "game/creatures/animation/ui/UnicornRigUI.h"
#include "game/economy/seasons/EnvironmentEffectController.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

using testing::ElementsAre;

class CreaturePuppetTest : public GameTest {
protected:
    // The body name picks the template and with it the rig, so a clip found on "flying" may be
    // absent on "small". Init is called here so that each caller gets a puppet ready to play.
    static UnicornAnimations& MakeAdult(std::string body) {
        auto& puppet = Instantiate<UnicornAnimations>(Template::Load("creatures/puppets/" + body));
        puppet.Init();
        return puppet;
    }

    /// Checks the shipped clip sets with one edit.
    static void CheckWith(const RigData& rig, std::string_view from, std::string_view to) {
        std::string text = Content::ReadText(std::string(CreatureClips::PATH) + ".data.yaml");
        // Replaces the first match alone. The searched text must occur in the shipped file:
        // otherwise find gives npos and replace throws std::out_of_range, which is not the
        // ContentError the tests expect.
        text.replace(text.find(from), from.size(), to);
        ReadAs<CreatureClips>(ParseYaml(text, "sets")).Check(rig);
    }

    static std::string ClipOn(const Puppet& puppet, AnimationTrack track) {
        return std::string(puppet.SkeletonComponent()->GetTracks().Current(static_cast<int>(track)).ClipName());
    }
};

TEST_F(CreaturePuppetTest, AMemberPlaysTheClipOfItsNameAndOnlyTheReservedOnesHaveNone) {
    using enum VivletAnimation;
    const std::set withoutClip = {None, Reserved79, Reserved80, Reserved81, OrvaPlatform};
    const UnicornAnimations& puppet = MakeAdult("flying");
    for (const auto& [member, name] : ENUM_MEMBERS<VivletAnimation>) {
        const std::string clip = puppet.GetAnimation(member).refAniName;
        // The count is 0 or 1, so a member without a clip must log exactly one error and any other
        // none. Taking the errors in each round keeps one member's error from being counted for
        // the next.
        EXPECT_EQ(TakeErrors().size(), withoutClip.count(member)) << name;
        // The name is compared only for members that end in a digit, have a clip and do not start
        // with Test; for the rest the number of errors is the whole check.
        if (std::isdigit(name.back()) && !withoutClip.contains(member) && !name.starts_with("Test"))
            EXPECT_EQ(clip, ClipNameOfMember(name));
    }
    // A clip the body lacks does not leave the caller empty-handed: an idle of the body stands in,
    // and one error names the member.
    EXPECT_TRUE(MakeAdult("small").GetAnimation(WingUp).refAniName.starts_with("bodyIdle"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Animation WingUp on Puppet not found."));
}

TEST_F(CreaturePuppetTest, RequestsLandOnTheirTracks) {
    using enum Animations;
    UnicornAnimations& puppet = MakeAdult("flying");
    // Goes through the whole enum, so a newly added request without a clip on this body fails here
    // under its own name.
    for (const auto& request : ENUM_MEMBERS<Animations>)
        EXPECT_TRUE(puppet.PlayAnimation(request.value, Playback::Once)) << request.name;

    // Each row gives the request, the direction, the track it must land on, the clip there and the
    // clip the wings play along with it. Neutral appears twice because the direction alone chooses
    // between the front and the side face.
    const std::tuple<Animations, Direction, AnimationTrack, const char*, const char*> cases[] = {
        {Run, Direction::Left, AnimationTrack::Body, "bodyRun", "wingIdleRun"},
        {Pickup, Direction::Neutral, AnimationTrack::Body, "bodyPickUp", "wingUp"},
        {KaraokeSong02, Direction::Neutral, AnimationTrack::Body, "karaokeSong02", "wingDown"},
        {EnterArcadeRoomFirstTime, Direction::Left, AnimationTrack::Body, "enterArcadeRoomFirstTime", "wingIdle"},
        {EatCookieStar, Direction::Neutral, AnimationTrack::Eat, "eatCookieStar", "wingIdle"},
        {Neutral, Direction::Neutral, AnimationTrack::Face, "faceNeutral", "wingIdle"},
        {Neutral, Direction::Right, AnimationTrack::Face, "faceNeutralSide", "wingIdle"},
    };
    // One puppet serves all rows, so the wings must also leave their last clip: Pickup raises
    // them, the song lowers them and the entrance returns them to idle.
    for (const auto& [request, direction, track, clip, wings] : cases) {
        puppet.PlayAnimation(request, Playback::Loop, direction);
        EXPECT_EQ(ClipOn(puppet, track), clip);
        EXPECT_EQ(ClipOn(puppet, AnimationTrack::Wings), wings);
    }
}

TEST_F(CreaturePuppetTest, AWalkTakesItsOwnSpeedAndASeatNeverTheLastIdle) {
    UnicornAnimations& puppet = MakeAdult("small");
    // Set to a speed that no walk uses, to show that a walk brings its own: 0.5 for bodyWalk03 and
    // 1 for the others, not 2 or a multiple of it.
    puppet.TrackMovement().SetTimeScale(2);
    std::set<std::string> seated;
    // A request picks one of several clips, so a single call proves little. Sixty rounds collect
    // the seated idles in a sorted set, which is why ElementsAre can name them in order.
    for (int i = 0; i < 60; ++i) {
        const TrackEntry walk = puppet.PlayAnimation(Animations::Walk, Playback::Loop);
        EXPECT_EQ(walk.TimeScale(), walk.ClipName() == "bodyWalk03" ? 0.5f : 1);
        seated.emplace(
            puppet.PlayAnimation(Animations::Idle, Playback::Loop, Direction::Neutral, {.isInToy = true}).ClipName());
    }
    EXPECT_THAT(seated, ElementsAre("bodyIdle01", "bodyIdle02"));
}

TEST_F(CreaturePuppetTest, TheCheckNoticesAShortSetAndAMissingClip) {
    const Asset<RigData> rig = AdultRig(UnicornCategory::Tall);
    const auto checkWith = [&](std::string_view from, std::string_view to) { CheckWith(*rig, from, to); };
    EXPECT_NO_THROW(CreatureClips::Get().Check(*rig));
    // The edits in turn make a song set one clip shorter, leave a face without its side clip and
    // put hammerToyDraw where hammerToyWin was expected.
    EXPECT_THROW(checkWith(", karaokeSong03", ""), ContentError);
    EXPECT_THROW(checkWith("[faceNeutral, faceNeutralSide]", "faceNeutral"), ContentError);
    EXPECT_THROW(checkWith("hammerToyWin}", "hammerToyDraw}"), ContentError);
}

TEST_F(CreaturePuppetTest, TheCheckWantsFifteenDancesTheFaceThatSoundsAndShowsThatLastOnEveryBody) {
    // Each row holds the text to find, its replacement and a part of the expected message. The
    // first keeps fifteen entries but repeats one, so counting alone would let it pass. The third
    // still mentions faceEmpty, but only paired with 0, and that does not satisfy the dancing
    // faces. The last two refuse faceEmpty in the dress-up sets, although the dancing faces
    // require it.
    const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
        {"danceStatic04, danceStatic05", "danceStatic04, danceStatic04",
         "the 15 dance moves must be different clips, but danceStatic04 comes twice"},
        {"[faceEmpty, [faceEmpty, 0]]", "[faceNeutral, [faceNeutral, 0]]",
         "the dancing faces need a clip named faceEmpty"},
        {"[faceEmpty, [faceEmpty, 0]]", "[[faceEmpty, 0], faceNeutral]",
         "the dancing faces need a clip named faceEmpty"},
        {"{anims: bodyDressUpClick}", "{anims: faceEmpty}", "the clip faceEmpty of bodyDressUpClickAnims on the rig"},
        {"bodyDressUp04, bodyDressUp05", "bodyDressUp04, faceEmpty", "the clip faceEmpty of bodyDressUpAnims"},
    };
    for (const UnicornCategory body : ADULT_BODIES) {
        const Asset<RigData> rig = AdultRig(body);
        EXPECT_NO_THROW(CreatureClips::Get().Check(*rig)) << rig->path;
        for (const auto& [from, to, problem] : cases) {
            // Both the type and the message must match, so an edit that is refused for another
            // reason does not count.
            EXPECT_THAT([&] { CheckWith(*rig, from, to); },
                        testing::ThrowsMessage<ContentError>(testing::HasSubstr(problem)))
                << rig->path << ": " << to;
        }
    }
}

TEST_F(CreaturePuppetTest, AKindsEffectFollowsTheBodyTrackAlone) {
    UnicornAnimations& puppet = MakeAdult("small");
    puppet.InitParticles(UnicornTypes::SmallStary);
    const ParticleSystem& stars = *puppet.Owner().GetComponentInChildren<ParticleSystem>();
    EXPECT_FALSE(stars.IsEmitting());

    puppet.PlayAnimation(Animations::Run, Playback::Loop, Direction::Left);
    // Neither this request nor the squat after it stops the stars begun by the run; they still
    // emit two seconds later, and Idle then stops them without a frame in between.
    puppet.PlayAnimation(Animations::Surprise, Playback::Once);
    puppet.PlayAnimation(VivletAnimation::BodySquat, Playback::Once, AnimationTrack::Body);
    RunSeconds(2);
    EXPECT_TRUE(stars.IsEmitting());

    puppet.PlayAnimation(Animations::Idle, Playback::Loop);
    EXPECT_FALSE(stars.IsEmitting());
}

TEST_F(CreaturePuppetTest, TheEveningSparesWhatGlowsAndRevealsNothingHidden) {
    // The component has to be registered before Make reads the text below, which refers to it by
    // name.
    ContentTypes::AddComponents<EnvironmentEffect>();
    Object& room = Make(R"(components: [EnvironmentEffectController,
        {EnvironmentEffect: {effectType: ChristmasSunset, objectColor: [0.5, 0.5, 1, 1]}}])");
    auto& evening = room.RequireComponent<EnvironmentEffect>();
    room.RequireComponent<EnvironmentEffectController>().SetSnowGlobeEffect(evening);
    // Each call makes a separate small puppet and tells its listener the kind. Body and rig are
    // thus the same for all three, and any difference in colour comes from the kind.
    const auto lit = [&](UnicornTypes kind) -> Rig& {
        UnicornAnimations& puppet = MakeAdult("small");
        puppet.GetComponent<UnicornEnvironmentListener>()->SetUnicornType(kind);
        return *puppet.SkeletonComponent();
    };
    Rig &plain = lit(UnicornTypes::SmallBlue), &fiery = lit(UnicornTypes::SmallFiery), &unset = lit(UnicornTypes::None);
    const auto colorOf = [&](const char* slot) { return fiery.GetSkeleton().SlotColor(fiery.Data().FindSlot(slot)); };

    evening.ShowEffect();
    // The effect halves red. The plain kind is tinted as a whole rig, while the fiery one keeps
    // its rig at 1 and is tinted slot by slot, so its body drops to 0.5 and its mane stays at 1. A
    // puppet without a kind is left alone.
    EXPECT_EQ(plain.color.r, 0.5f);
    EXPECT_EQ(unset.color.r, 1);
    EXPECT_EQ(fiery.color.r, 1);
    EXPECT_EQ(colorOf("body").r, 0.5f);
    EXPECT_EQ(colorOf("mane").r, 1);
    // A slot hidden by zero alpha must keep that alpha when colours are written, or the grey mane
    // would show up over the glowing one.
    EXPECT_EQ(colorOf("mane-grey").a, 0);

    evening.HideEffect();
    EXPECT_EQ(plain.color.r, 1);
    EXPECT_EQ(colorOf("body").r, 1);
}

TEST_F(CreaturePuppetTest, AHolderShowsTheKindsBodyAndCanBePaused) {
    auto& holder = Instantiate<UISkeletonController>(Template::Load("creatures/puppets/any-portrait"));
    holder.Init(UnicornTypes::DedozevBee);
    EXPECT_EQ(ClipOn(The<UnicornRigUI>(), AnimationTrack::Wings), "wingIdle");

    holder.Init(UnicornTypes::SmallMint);
    // A second kind replaces the first puppet instead of joining it, so the reference is fetched
    // only after this Init.
    ASSERT_EQ(Object::FindComponents<UnicornRigUI>().size(), 1);
    UnicornRigUI& shown = The<UnicornRigUI>();
    EXPECT_EQ(shown.Owner().Name(), "Small");
    EXPECT_EQ(ClipOn(shown, AnimationTrack::Wings), "");

    RunSeconds(0.5);
    // Asking for the kind already shown must not start its clip again. The 0.5 below proves two
    // things: a restart would read 0, and a pause without effect would read 1.0.
    holder.Init(UnicornTypes::SmallMint);
    shown.SetPause(true);
    RunSeconds(0.5);
    EXPECT_NEAR(shown.SkeletonComponent()->GetTracks().Current(0).Time(), 0.5, 0.04);
}

}  // namespace
}  // namespace tests
