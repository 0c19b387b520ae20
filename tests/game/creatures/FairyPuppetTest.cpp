/*
 * Plays clips, sequences and bundles on the fairy's puppet and checks her tracks, her sparkles and
 * her outfit. Movement and dance run on track 0, while hair colours have track 9 to themselves.
 * Several tests make a second puppet on purpose, because the place in a bundle and the saved look
 * belong to all her puppets together and must carry over to a new one.
 */
#include "engine/content/Yaml.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/creatures/animation/fairy/FairyGirlAnimationsData.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/looks/catalogue/DressUpDatabase.h"
#include "game/looks/skins/FairyGirlSkinController.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

using enum FairyGirlAnimName;
using testing::ElementsAre;

class FairyPuppetTest : public GameTest {
protected:
    // Every call adds another puppet and leaves earlier ones in place. Frames run before it is
    // returned, so callers do not meet it in the middle of starting up.
    static FairyGirlAnimationsData& MakeFairy() {
        auto& fairy = Instantiate<FairyGirlAnimationsData>(Template::Load("creatures/puppets/fairy"));
        RunFrames();
        return fairy;
    }

    static std::string ClipOn(const Puppet& fairy, int track) {
        return std::string(fairy.SkeletonComponent()->GetTracks().Current(track).ClipName());
    }

    // Compares outfits by the picture in the left shoe's slot. Something must be shown there,
    // since the result is used without a check.
    static std::string Shoe(const Component& fairy) {
        Rig& rig = *fairy.GetComponent<Rig>();
        return rig.GetSkeleton().ShownAttachment(rig.Data().FindSlot("shoeL"))->pictureName;
    }
};

TEST_F(FairyPuppetTest, ALoopIsNotRestartedAndOnlyTrackZeroMovesHerSparkles) {
    FairyGirlAnimationsData& fairy = MakeFairy();
    const auto& sparkles = fairy.Owner().FindChild("FlySparkles")->RequireComponent<ParticleSystem>();
    const TrackEntry flight = fairy.PlayAnimation(Movement_FlyLeft, Playback::Loop);
    fairy.PlayAnimation(Movement_FlyLeft, Playback::Loop);
    // Track 0 is asked for, yet the clip goes to 9. That keeps the flight on track 0 playing and
    // the sparkles with it.
    fairy.PlayAnimation(HairColoring_HairBlue, Playback::Once, 0);
    EXPECT_FALSE(flight.IsRetired());
    EXPECT_EQ(ClipOn(fairy, 9), "hairColoring_HairBlue");
    EXPECT_TRUE(sparkles.IsEmitting());

    fairy.PlayAnimation(Idle_Standing, Playback::Loop);
    EXPECT_FALSE(sparkles.IsEmitting());
}

TEST_F(FairyPuppetTest, ASequencePlaysInTurnUntilAnotherTakesOver) {
    FairyGirlAnimationsData& fairy = MakeFairy();
    std::vector<int> ended;
    // This callback must stay silent, because the next sequence takes over before the wave ends; a
    // 1 in the list would mean the old sequence went on.
    fairy.PlaySequence({Dance_Waving}, [&] { ended.push_back(1); });
    fairy.PlaySequence({Movement_StandUp, Dance_BowDown}, [&] { ended.push_back(2); });
    // The extra 0.1 seconds lands just inside the bow. Running the length of the bow afterwards
    // ends 0.1 past its end, when the callback is due.
    RunSeconds(fairy.GetAnimationDuration(Movement_StandUp) + 0.1);
    EXPECT_EQ(ClipOn(fairy, 0), "dance_BowDown");
    EXPECT_TRUE(ended.empty());
    RunSeconds(fairy.GetAnimationDuration(Dance_BowDown));
    EXPECT_THAT(ended, ElementsAre(2));
}

TEST_F(FairyPuppetTest, ABundleGoesOnWhereAnyOfHerPuppetsLeftIt) {
    // Each round uses a new puppet but expects the next clip, so the place in the bundle cannot be
    // kept in the puppet itself.
    for (const char* expected : {"idle_SittingWavingHand", "idle_SittingYawning", "idle_SittingWave"}) {
        FairyGirlAnimationsData& fairy = MakeFairy();
        fairy.PlayNextInBundle(FairyGirlAnimationBundleName::IdlesSitting, Playback::Loop);
        EXPECT_EQ(ClipOn(fairy, 0), expected);
    }
    // The position in the list stands for the side: the first is for left, the second for right.
    // With two entries there is none for Neutral, and the result is empty.
    const FairyAnim blow{.animations = {Interactions_BlowSparklesLeft, Interactions_BlowSparklesRight}};
    EXPECT_EQ(blow.TryGetAnimation(Direction::Right), Interactions_BlowSparklesRight);
    EXPECT_FALSE(blow.TryGetAnimation(Direction::Neutral));
}

TEST_F(FairyPuppetTest, TheCheckNoticesABundleThatIsMissingOrGivesNothing) {
    const auto checkWith = [](std::string_view from, std::string_view to) {
        std::string text = Content::ReadText(std::string(FairyGirlClips::PATH) + ".data.yaml");
        text.replace(text.find(from), from.size(), to);
        ReadAs<FairyGirlClips>(ParseYaml(text, "fairy-clips")).Check();
    };
    EXPECT_NO_THROW(FairyGirlClips::Get().Check());
    // The newline is cut along with the entry, so the rest stays well-formed and only the bundle
    // is missing. The next edit keeps the bundle, but its one clip is paired with 0 and can give
    // nothing.
    EXPECT_THROW(checkWith("  Dragging: {animations: [Interactions_DragLeft, Interactions_DragRight]}\n", ""),
                 ContentError);
    EXPECT_THROW(checkWith("{animations: Idle_Standing}", "{animations: [[Idle_Standing, 0]]}"), ContentError);
}

TEST_F(FairyPuppetTest, HerOutfitOutlivesRemovingWhatSheDoesNotWear) {
    auto& look = *MakeFairy().GetComponent<FairyGirlSkinController>();
    const std::string plain = Shoe(look);
    look.AddClothesToCurrentSkin(*DressUpDatabase::Find(FairyDressUpItem::Shoes_Pink), SaveLook::Yes);
    const std::string dressed = Shoe(look);
    ASSERT_NE(dressed, plain);

    // She wears no necklace, so this must change neither the shoes nor what is saved; the new
    // puppet below reads its outfit from the save.
    look.RemoveCategoryClothesFromCurrentSkin(DressUpItemType::Necklace, {});
    EXPECT_EQ(Shoe(MakeFairy()), dressed);

    look.ResetSkin();
    // The hair colour is saved apart from the clothes, so it is set after the reset and the
    // clothes list still ends up empty. A new puppet plays the clip of the saved colour on track
    // 9; for Red that is hairColoring_HairHotPink.
    PlayerDataManager::SaveHairColorFairyGirl(HairColor::Red);
    const FairyGirlAnimationsData& next = MakeFairy();
    EXPECT_EQ(Shoe(next), plain);
    EXPECT_EQ(ClipOn(next, 9), "hairColoring_HairHotPink");
    EXPECT_EQ(SavedData::GetJSON("fairy_clothes_save"), R"({"items":[]})");
}

}  // namespace
}  // namespace tests
