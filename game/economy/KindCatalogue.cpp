/*
 * Answers questions about the kinds from one loaded table, and checks that table for
 * contradictions. The lookups by key or source go through KindsWith, which counts the matches
 * before it collects them and throws on a wrong number. CheckContent leans on this: it calls the
 * lookups just to have them throw.
 */
#include "game/economy/KindCatalogue.h"

#include <algorithm>
#include <set>

#include "engine/content/Asset.h"
#include "engine/core/Global.h"

namespace game::inline economy {

namespace {

struct Table {
    void Describe(Fields& fields) { fields.Required("kinds", kinds); }

    std::vector<UnicornSpawnData> kinds;
};

struct State {
    // Loaded when the global state is made; the later calls of Kinds read the same table.
    Asset<Table> table = Asset<Table>::Load("economy/kinds");
};

/// The kinds with this key or source; throws unless there are exactly `COUNT`.
template <size_t COUNT, class Wanted, class Property>
std::array<UnicornTypes, COUNT> KindsWith(Property property, Wanted wanted) {
    const auto& kinds = KindCatalogue::Kinds();
    // Counting first also keeps the loop below from writing past the end of the array, which has
    // room for just COUNT kinds.
    if (std::ranges::count(kinds, wanted, property) != COUNT)
        throw ContentError(fmt::format("the catalogue must mark {} of its kinds as {}", COUNT, EnumName(wanted)));

    std::array<UnicornTypes, COUNT> found{};
    auto next = found.begin();
    for (const UnicornSpawnData& data : kinds) {
        // `invoke` lets the property be a field, like keyType, or a method, like UnlockType.
        if (std::invoke(property, data) == wanted) *next++ = data.unicornType;
    }
    return found;
}

}  // namespace

const std::vector<UnicornSpawnData>& KindCatalogue::Kinds() {
    return Global<State>().table->kinds;
}

std::vector<AnimalCombination> KindCatalogue::Recipes() {
    std::vector<AnimalCombination> recipes;
    for (const UnicornSpawnData& data : Kinds()) {
        // A kind without parents makes no recipe. The recipes keep the table's order, so moving a
        // kind there also moves its recipe.
        if (data.parents) recipes.push_back({data.parents->front(), data.parents->back(), data.unicornType});
    }
    return recipes;
}

std::array<UnicornTypes, 2> KindCatalogue::PortalKeys() {
    return KindsWith<2>(&UnicornSpawnData::keyType, KeyType::Portal);
}

UnicornTypes KindCatalogue::PortalEgg() {
    return KindFrom(UnicornUnlockType::Portal);
}

UnicornTypes KindCatalogue::KindFrom(UnicornUnlockType source) {
    return KindsWith<1>(&UnicornSpawnData::UnlockType, source).front();
}

UnicornTypes KindCatalogue::ArcadeKey() {
    return KindsWith<1>(&UnicornSpawnData::keyType, KeyType::ArcadeRoom).front();
}

void KindCatalogue::CheckContent() {
    for (const UnicornTypes kind : AllKinds()) {
        // Tested before `Of`, so the record read next is the kind's only one.
        if (std::ranges::count(Kinds(), kind, &UnicornSpawnData::unicornType) != 1)
            throw ContentError(fmt::format("the catalogue must list {} once", KindKey(kind)));
        const UnicornSpawnData& data = UnicornSpawnData::Of(kind);
        // Both sides must agree: a kind for sale at 0 throws, and so does one with parents or a
        // source that has a price of 50.
        if (data.CanPurchase() != (data.price > 0))
            throw ContentError(fmt::format("{} needs either a price, or parents, or a source", KindKey(kind)));
        // The results are dropped; the calls are made so that a missing picture comes to light
        // here.
        data.Egg();
        data.GrownUp();
    }

    std::set<std::pair<UnicornTypes, UnicornTypes>> couples;
    for (const auto& [first, second, result] : Recipes()) {
        // `minmax` puts the parents in one order, so A with B and B with A are the same couple,
        // and the second insert fails.
        if (first == second || !couples.insert(std::minmax(first, second)).second)
            throw ContentError(fmt::format("{} needs two different parents that make nothing else", KindKey(result)));
    }

    PortalKeys();
    ArcadeKey();
    for (const auto source : {UnicornUnlockType::Start, UnicornUnlockType::FreeGift, UnicornUnlockType::DailyBonus,
                              UnicornUnlockType::Portal, UnicornUnlockType::ArcadeRoom})
        KindFrom(source);
}

}  // namespace game::inline economy
