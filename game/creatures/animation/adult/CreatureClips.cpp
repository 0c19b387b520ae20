/*
 * Turns clip names and looser requests into clips of a rig, by way of weighted sets read from
 * content. Two tables tie enum members to a set and an index: `Find` reads the one for exact
 * names, and `Choose` the one for requests, after handling the special ones itself. `Check` holds
 * the content against both tables and a rig, so once it has passed, the lookups can count on sets
 * that are long enough and clips that exist. All callers of `Get` share one loaded asset.
 */
#include "game/creatures/animation/adult/CreatureClips.h"

#include <algorithm>

#include "engine/content/Asset.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/rig/RigData.h"

namespace game::inline creatures {
namespace {

using enum ClipSet;

/// A face set's first clip is for standing, its second for facing one way or the other.
constexpr int FACINGS = 2;

/// The dress-up activity ignores the end of a shorter show.
constexpr float SHORTEST_DRESS_UP_CLIP = 0.5f;

/// The third walk is a dawdle.
constexpr int SLOW_WALK = 2;
constexpr float SLOW_WALK_TIME_SCALE = 0.5f;

/// The members from `first` on take the clips of `set` from `index` on, `count` of them.
template <class Name>
struct Row {
    // Further members are found by their distance from this one, so the enum must list them
    // without a gap and in the order of the clips.
    Name first;
    ClipSet set;
    // Left out, the clip is drawn at random. Such a row must keep a count of 1, because a second
    // member would get index -1 + 1 = 0, a fixed clip.
    int index = RANDOM_CLIP;
    int count = 1;
};

/// What a dancing face is drawn from.
constexpr std::initializer_list<ClipSet> RANDOM_DANCE_FACE = {faceDanceAnims, faceEmptyAnims, faceHappyAnims,
                                                              faceUseSkateAnims, facePantingAnims};

using V = VivletAnimation;
// `UnicornBehaviour::DanceMove` counts from the same first member, so its index runs from 0 to 14.
constexpr int DANCE_MOVES = 15;
// A set may serve several rows: `Dab` is always clip 0 of `bodyReactToHairColorAnims`, while
// `RandomReactToHairColor` draws from the whole set. A name without a row is unknown to `Find`,
// except `RandomDanceFace`, which is drawn from several sets at once.
constexpr Row<V> CLIP_ROWS[] = {
    {V::BodyWalk01, bodyWalkAnims, 0, 3},
    {V::BodyLay01, bodyLayAnims, 0, 3},
    {V::BodyIdle01, bodyIdleAnims, 0, 3},
    {V::DanceMove01, bodyDanceAnims, 0, DANCE_MOVES},
    {V::BodyDressUp01, bodyDressUpAnims, 0, 5},
    {V::FaceTalk01, faceTalkAnims, 0, 2},
    {V::FaceTalk03, faceTalkAnims, 3},
    {V::FaceHappy01, faceHappyAnims, 0, 3},
    {V::BodySelectScreen01, bodySelectScreenAnims, 0, 3},
    {V::FaceSelectScreen01, faceSelectScreenAnims, 0, 3},
    {V::Dab, bodyReactToHairColorAnims, 0},
    {V::BodyPickUp, bodyPickupAnims},
    {V::BodyEat, bodyEatAnims},
    {V::BodySitting, bodySittingAnims},
    {V::BodyToyJump, bodyToyJump},
    {V::BodyEnterPortal, bodyEnterPortal},
    {V::BodyInTheAir, bodyInTheAirAnims},
    {V::BodyInTheAirWithGuitar, bodyInTheAirGuitarAnims},
    {V::BodyFawn, bodyFawnAnims},
    {V::BodyHeadShake, bodyHeadShakeAnims},
    {V::BodyHeadNod, bodyHeadNodAnims},
    {V::BodyLookAround, bodyLookAroundAnims},
    {V::BodyRun, bodyRunAnims},
    {V::BodySquat, bodySquatAnims},
    {V::BodyRunTreadmill, bodyTreadmillRunAnims},
    {V::BodyWalkDizzy, bodyDizzyAnims},
    {V::BodyDressUpClick, bodyDressUpClickAnims},
    {V::FaceTalk, faceTalkAnims},
    {V::FaceSurprise, faceSurpriseAnims},
    {V::FaceSad, faceSadAnims},
    {V::FaceEyesClosed, faceEyesCloseAnims},
    {V::FaceTongueOut, faceTongueOutAnims},
    {V::FacePanting, facePantingAnims},
    {V::FaceEmpty, faceEmptyAnims},
    {V::FaceNeutral, faceNeutralAnims},
    {V::FaceUseBathtub, faceUseBathtubAnims},
    {V::FaceUseBubbleMachine, faceUseBubbleMachineAnims},
    {V::FaceUseSkate, faceUseSkateAnims},
    {V::FaceUseSlideSlingshot, faceUseSlideSlingshotAnims},
    {V::WingIdle, wingIdleAnims},
    {V::WingIdleRun, wingIdleRunAnims},
    {V::WingDown, wingDownAnims},
    {V::WingUp, wingUpAnims},
    {V::HairColorDefault, hairColorAnimRed},
    {V::HairColorRed, hairColorAnimRed},
    {V::HairColorPink, hairColorAnimPink},
    {V::HairColorBlue, hairColorAnimBlue},
    {V::HairColorGreen, hairColorAnimGreen},
    {V::HairColorOrange, hairColorAnimOrange},
    {V::HairShake, hairShake},
    {V::HairColorRemoveLoop, hairColorRemoveLoop},
    {V::HairColorRemoveComplete, hairColorRemoveComplete},
    {V::RandomReactToHairColor, bodyReactToHairColorAnims},
    {V::RandomHairShakeFace, faceHairShakeAnims},
    {V::RandomDance, bodyDanceAnims},
    {V::RandomSpecialDance, bodySpecialDanceAnims},
    {V::EntranceEnterMain, entranceEnterMain},
    {V::EntranceExitMain, entranceExitMain},
    {V::EntranceEnterSecond, entranceEnterSecond},
    {V::EntranceExitArcade, entranceExitSecond},
    {V::TestDance01, testDance01},
    {V::TestDance02, testDance02},
    {V::TestDance03, testDance03},
    {V::TestDance04, testDance04},
    {V::TestDance05, testDance05},
    {V::Special_ChocoTrick, chocoAnimations},
    {V::Special_Candy, candyAnimations},
    {V::Special_JellyJumping, jellyAnimations},
};

using A = Animations;
// Requests with a case of their own in `Choose`, such as `Idle` and `Walk`, need no row. The row
// of `EatCookieHuman` also covers the enum member after it: the first gets clip 1, the second clip
// 2.
constexpr Row<A> REQUEST_ROWS[] = {
    {A::WalkDirectionalRandom, bodyWalkAnims},
    {A::WalkDizzyDirectional, bodyDizzyAnims},
    {A::Run, bodyRunAnims},
    {A::TreadmillRun, bodyTreadmillRunAnims},
    {A::Lay, bodyLayAnims},
    {A::Sit, bodySittingAnims},
    {A::Squat, bodySquatAnims},
    {A::InTheAir, bodyInTheAirAnims},
    {A::Pickup, bodyPickupAnims},
    {A::Dance, bodyDanceAnims},
    {A::Talk, faceTalkAnims},
    {A::EyesClose, faceEyesCloseAnims},
    {A::Surprise, faceSurpriseAnims},
    {A::TongueOut, faceTongueOutAnims},
    {A::TongueEyes, facePantingAnims},
    {A::Bathtub, faceUseBathtubAnims},
    {A::BubbleMachine, faceUseBubbleMachineAnims},
    {A::Skate, faceUseSkateAnims},
    {A::SlideSlingshot, faceUseSlideSlingshotAnims},
    {A::Eat, bodyEatAnims, 0},
    {A::EatCookieHuman, bodyEatAnims, 1, 2},
    {A::EnterPortal, bodyEnterPortal},
    {A::AirHockeyReadyToPlay, bodySelectScreenAnims, 0},
    {A::AirHockeyWinRight, bodyAirHockeyRightWin},
    {A::AirHockeyLoseRight, bodyAirHockeyRightLose},
    {A::AirHockeyWinLeft, bodyAirHockeyLeftWin},
    {A::AirHockeyLoseLeft, bodyAirHockeyLeftLose},
    {A::CottonCandyMaking, bodyCottonCandyMaking},
    {A::CottonCandyEating, bodyCottonCandyEating},
    {A::HammerToyWin, bodyHammerToyWin},
    {A::HammerToyLose, bodyHammerToyLose},
    {A::KaraokeSong01, bodySingKaraoke, 0, 3},
    {A::ExitMainRoom, entranceExitMain},
    {A::EnterMainRoom, entranceEnterMain},
    {A::ExitArcadeRoom, entranceExitSecond},
    {A::EnterArcadeRoom, entranceEnterSecond, 0, 2},
    {A::Special_ChocoTrick, chocoAnimations},
    {A::Special_JellyJumping, jellyAnimations},
    {A::Special_Candy, candyAnimations},
};

/// The row of one member alone.
template <class Name, size_t COUNT>
std::optional<Row<Name>> FindRow(const Row<Name> (&rows)[COUNT], Name name) {
    for (const Row<Name>& row : rows) {
        // The member two places after `BodyWalk01` has offset 2, which is below that row's count
        // of 3, so it comes back with index 0 + 2. A negative offset means that the member lies
        // before the row. In a random row only offset 0 fits, which leaves the index at
        // `RANDOM_CLIP`.
        const int offset = static_cast<int>(name) - static_cast<int>(row.first);
        if (offset >= 0 && offset < row.count) return Row<Name>{name, row.set, row.index + offset};
    }
    return std::nullopt;
}

// For these names the caller's index picks the clip; for all others the table's index counts and
// the caller's is ignored.
bool TakesIndex(V name) {
    return name == V::BodyPickUp || name == V::BodyEat || name == V::BodySitting || CreatureClips::IsWingClip(name);
}

// A key without an entry is no error, neither here nor in `Check`, which looks only at the entries
// that exist.
template <class Key>
RigAni LoopOf(const std::map<Key, std::string>& loops, Key key, AnimationTrack track) {
    const auto found = loops.find(key);
    return {found == loops.end() ? "" : found->second, track};
}

struct State {
    // Making the state loads the clips, and `Get` returns a reference to the asset held here, not
    // a copy.
    Asset<CreatureClips> clips = Asset<CreatureClips>::Load(CreatureClips::PATH);
};

}  // namespace

void UnicornClothesAnimation::Describe(Fields& fields) {
    fields.Required("anim", anim);
    fields.Required("track", track);
    fields.Required("items", items);
}

const CreatureClips& CreatureClips::Get() {
    return *Global<State>().clips;
}

void CreatureClips::Describe(Fields& fields) {
    fields.Required("sets", sets);
    // Without these three, `ClipsOf` returns an empty list and both forms of `ClipOf` find no
    // entry.
    fields.Optional("customAnims", customAnims);
    fields.Optional("clothesAnims", clothesAnims);
    fields.Optional("hairstylesAnims", hairstylesAnims);
}

// Throws a `ContentError` at the first rule that is broken. The order matters, as later steps
// index sets and read clips that earlier ones have shown to be there.
void CreatureClips::Check(const RigData& rig) const {
    const auto requireCount = [&](ClipSet set, int count) {
        if (Set(set).Count() < count)
            throw ContentError(fmt::format("{}: the set {} needs {} or more clips", PATH, EnumName(set), count));
    };
    // This also catches a set that content leaves out, since `Set` returns an empty one for it.
    for (const auto& member : ENUM_MEMBERS<ClipSet>) requireCount(member.value, 1);
    // Index plus count is the number of clips that a row reaches into: 0 + 15 for the dance moves,
    // 3 + 1 for `FaceTalk03`. A random row gives -1 + 1 = 0 and so asks for nothing beyond the one
    // clip demanded above.
    for (const auto& row : CLIP_ROWS) requireCount(row.set, row.index + row.count);
    for (const auto& row : REQUEST_ROWS) requireCount(row.set, row.index + row.count);
    // `Choose` picks from these two by facing, 0 or 1, without a row in the table.
    for (const ClipSet set : {faceNeutralAnims, faceEmptyAnims}) requireCount(set, FACINGS);

    const WeightedAnimations& dances = Set(bodyDanceAnims);
    // Compares each move with those before it. The indexes stay within the set because the row of
    // `DanceMove01` has already demanded 15 clips; clips after the fifteenth may repeat.
    for (int move = 0; move < DANCE_MOVES; ++move) {
        for (int other = 0; other < move; ++other) {
            if (dances.anims[move].value == dances.anims[other].value)
                throw ContentError(fmt::format("{}: the {} dance moves must be different clips, but {} comes twice",
                                               PATH, DANCE_MOVES, dances.anims[move].value));
        }
    }
    // Joined just as `Find` does it for `RandomDanceFace`, so the test sees the same entries and
    // weights as the draw.
    const WeightedAnimations danceFaces = Chain(RANDOM_DANCE_FACE);
    if (std::ranges::none_of(danceFaces.anims, [](const WeightedAni& entry) {
            return entry.value == DANCE_FACE_WITH_SOUND && entry.weight > 0;
        }))
        throw ContentError(
            fmt::format("{}: the dancing faces need a clip named {} that can be drawn", PATH, DANCE_FACE_WITH_SOUND));

    // Gathered instead of thrown one at a time, so that a single error names all the clips this
    // rig lacks. A clip used in several places is listed once for each.
    std::string missing;
    const auto requireClip = [&](const std::string& clip) {
        if (!rig.FindClip(clip)) missing += " " + clip;
    };
    for (const auto& [name, set] : sets) {
        for (const WeightedAni& entry : set.anims) requireClip(entry.value);
    }
    for (const auto& [kind, clip] : customAnims) requireClip(clip);
    for (const UnicornClothesAnimation& entry : clothesAnims) requireClip(entry.anim);
    for (const auto& [hairstyle, clip] : hairstylesAnims) requireClip(clip);
    if (!missing.empty())
        throw ContentError(fmt::format("{}: the rig '{}' lacks the clips{}", PATH, rig.path, missing));

    // This has to follow the test for missing clips, because the result of `FindClip` is used here
    // without a null check. A clip of exactly 0.5 s is refused too.
    for (const ClipSet set : {bodyDressUpAnims, bodyDressUpClickAnims}) {
        for (const WeightedAni& entry : Set(set).anims) {
            if (rig.FindClip(entry.value)->length <= SHORTEST_DRESS_UP_CLIP)
                throw ContentError(fmt::format("{}: the clip {} of {} on the rig '{}' must last longer than {} s", PATH,
                                               entry.value, EnumName(set), rig.path, SHORTEST_DRESS_UP_CLIP));
        }
    }
}

const WeightedAnimations& CreatureClips::Set(ClipSet set) const {
    // Static, so that the reference returned for an absent set outlives the call.
    static const WeightedAnimations none;
    const auto found = sets.find(set);
    return found == sets.end() ? none : found->second;
}

WeightedAnimations CreatureClips::Chain(std::initializer_list<ClipSet> chain) const {
    // The chain must name at least one set, as the first is read here for its track. The list
    // starts empty, so the loop adds that first set's clips only once.
    WeightedAnimations all{Set(*chain.begin()).trackIndex, {}};
    for (const ClipSet set : chain) all = all.Chain(Set(set));
    return all;
}

RigAni CreatureClips::RandomOf(std::initializer_list<ClipSet> chain) const {
    // One draw over all the joined clips, not a set first and then a clip within it.
    return Chain(chain).GetRandom();
}

// An empty result means that the name has no row.
std::optional<RigAni> CreatureClips::Find(VivletAnimation name, int index) const {
    if (name == V::RandomDanceFace) return RandomOf(RANDOM_DANCE_FACE);
    const auto row = FindRow(CLIP_ROWS, name);
    if (!row) return std::nullopt;
    return Set(row->set).Get(TakesIndex(name) ? index : row->index);
}

// Logs the miss and falls back to a random idle, so an unknown name does not stop the puppet.
RigAni CreatureClips::Substitute(VivletAnimation name, const Object& puppet) const {
    Log::Error("Animation {} on {} not found.", EnumName(name), puppet.Name());
    return Set(bodyIdleAnims).GetRandom();
}

CreatureClips::Choice CreatureClips::Choose(Animations request, Playback playback, Direction direction,
                                            bool isInToy) const {
    const WeightedAnimations& idles = Set(bodyIdleAnims);
    // Left and right both give 1, so the second clip of a face set serves both sides.
    const int facing = direction == Direction::Neutral ? 0 : 1;
    switch (request) {
        // The upper bound of `Random::Range` is excluded: with three idles, a looping idle in a
        // toy draws index 0 or 1, without regard to weights. The range cannot be empty, as the
        // table demands three idles or more.
        case A::Idle:
            // The last idle is too lively for a seat.
            if (playback == Playback::Loop && isInToy) return {idles.GetSpecific(Random::Range(0, idles.Count() - 1))};
            return {idles.GetRandom()};
        case A::Walk: {
            // The index is drawn here and not by `GetRandom`, because it must be known to spot the
            // dawdle. Index 2 plays at half speed, so a clip of 1 s takes 2 s; the others keep a
            // scale of 1. The weights of the walks have no say.
            const int index = Random::Range(0, Set(bodyWalkAnims).Count());
            return {Set(bodyWalkAnims).GetSpecific(index), index == SLOW_WALK ? SLOW_WALK_TIME_SCALE : 1};
        }
        // `Chain` starts from the track of the first set named, so a request should join only sets
        // of one track: body sets in this case and the next, face sets in the three after them.
        case A::DirectionResponse: return {RandomOf({bodyIdleAnims, bodyHeadNodAnims, bodyHeadShakeAnims})};
        case A::DirectionAnim: return {RandomOf({bodyHeadNodAnims, bodyHeadShakeAnims, bodyIdleAnims, bodyFawnAnims})};
        case A::ComunicationEmotions: return {RandomOf({faceHappyAnims, faceSadAnims, faceSurpriseAnims})};
        case A::ClickEmotions: return {RandomOf({faceHappyAnims, faceSurpriseAnims})};
        case A::CollisionEmotions:
            return {RandomOf({faceHappyAnims, faceSurpriseAnims, faceEyesCloseAnims, faceTongueOutAnims})};
        case A::Neutral: return {Set(faceNeutralAnims).GetSpecific(facing)};
        case A::Empty: return {Set(faceEmptyAnims).GetSpecific(facing)};
        default: {
            // A request without a row gets a random idle and, unlike in `Substitute`, nothing is
            // logged.
            const auto row = FindRow(REQUEST_ROWS, request);
            return {row ? Set(row->set).Get(row->index) : idles.GetRandom()};
        }
    }
}

std::vector<RigAni> CreatureClips::ClipsOf(UnicornDressUpItem item) const {
    std::vector<RigAni> clips;
    for (const UnicornClothesAnimation& entry : clothesAnims) {
        // An item may occur in several entries and so bring several clips, in the order of the
        // content. An entry that lists the item twice still adds its clip once.
        if (std::ranges::count(entry.items, item) > 0) clips.push_back({entry.anim, entry.track});
    }
    return clips;
}

RigAni CreatureClips::ClipOf(UnicornTypes kind) const {
    return LoopOf(customAnims, kind, AnimationTrack::Custom);
}

// The hairstyle's clip has a track apart from the kind's, so both can play at once. `Hair` is the
// higher of the two and wins where both key the same thing.
RigAni CreatureClips::ClipOf(Hairstyle hairstyle) const {
    return LoopOf(hairstylesAnims, hairstyle, AnimationTrack::Hair);
}

}  // namespace game::inline creatures
