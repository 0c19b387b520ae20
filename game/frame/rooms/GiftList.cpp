/*
 * Keeps the waiting gifts as one JSON list in SavedData, with the toy count and the coin flag
 * under keys of their own. Append() reads, extends and rewrites the whole list, so a list loaded
 * earlier lacks the new gift, and saving that one would drop it.
 */
#include "game/frame/rooms/GiftList.h"

#include "engine/content/Json.h"
#include "sdk/core/SavedData.h"

// Passes through int, so a byte is stored as a plain number. Reading keeps the low eight bits: 255
// stays 255, and 256 becomes 0.
template <>
struct engine::Codec<uint8_t> {
    static void Read(uint8_t& target, const Value& value, const Reader& reader) {
        target = static_cast<uint8_t>(ReadAs<int>(value, reader));
    }

    static Value Write(uint8_t source) { return ToValue<int>(source); }
};

namespace game::inline frame {

namespace {

constexpr std::string_view LIST_KEY = "GiftList";
constexpr std::string_view TOY_INDEX_KEY = "ToyGiftIndex";
constexpr std::string_view COIN_GIFT_KEY = "CoinGiftActive";

}  // namespace

void GiftData::Describe(Fields& fields) {
    fields.Optional("x", x);
    fields.Optional("z", z);
    fields.Optional("type", type);
    fields.Optional("coinAmount", coinAmount);
    fields.Optional("giftIndex", giftIndex);
}

GiftList GiftList::Load() {
    return Json::Read<GiftList>(SavedData::GetJSON(LIST_KEY)).value_or(GiftList());
}

bool GiftList::IsSaved() {
    return SavedData::HasKey(LIST_KEY);
}

void GiftList::Append(const GiftData& gift) {
    GiftList gifts = Load();
    gifts.list.push_back(gift);
    gifts.Save();
}

int GiftList::ToyGiftIndex() {
    return SavedData::GetInt(TOY_INDEX_KEY);
}

void GiftList::SetToyGiftIndex(int count) {
    SavedData::SetInt(TOY_INDEX_KEY, count);
}

bool GiftList::CoinGiftActive() {
    return SavedData::GetInt(COIN_GIFT_KEY) == 1;
}

// Stored as 1 or 0; CoinGiftActive() takes any value but 1 as false.
void GiftList::SetCoinGiftActive(bool active) {
    SavedData::SetInt(COIN_GIFT_KEY, active);
}

void GiftList::Describe(Fields& fields) {
    fields.Optional("list", list);
}

void GiftList::Save() const {
    SavedData::SetJSON(LIST_KEY, Json::Write(*this));
}

}  // namespace game::inline frame
