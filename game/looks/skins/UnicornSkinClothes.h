#pragma once

#include "game/looks/catalogue/DressUpData.h"
#include "game/looks/skins/Tailor.h"

namespace game::inline looks {

/// The look of one kind, kept for the whole run and shared by all its puppets.
struct UnicornClothesCache {
    /// Null until it is composed.
    SkinPtr skin;
    SkinSaveClothes skinSave;
    /// The pieces of the saved items.
    std::vector<ClothesItem> clothes;
};

/// What a reset leaves on: `{.hair = true}`.
struct KeptLooks {
    bool hair = false;
    bool bodyPaint = false;
    bool clothes = false;
};

/// Whether a change of look goes into the kind's record and the store, or is only tried on.
enum class SaveLook { No, Yes };

/// Composes the skin of a creature from its kind's record (kind, hairstyle, pattern, clothes, in that order) and keeps
/// the record in step with changes. Every operation shows its result on the rig. Those that take a skin change it in
/// place, so if it is the kind's cached one, every puppet of the kind changes too.
class UnicornSkinClothes {
public:
    explicit UnicornSkinClothes(Rig& rig) : tailor(rig) {}

    /// The look of the kind that it last worked on; a default one before that.
    const UnicornClothesCache& Current() const { return Look(); }

    /// Reads the record anew, and takes out of it, for good, whatever is no longer available.
    void LoadSave(UnicornTypes kind);
    /// The kind's cached skin, composed now if there is none. Null for `None`.
    SkinPtr LoadClothesItems(UnicornTypes kind, bool applyBodyPaint);

    void AddHairstyle(UnicornTypes kind, const SkinPtr& skin, Hairstyle hairstyle, SaveLook save);
    /// `Default` stands for the pattern in the record, which takes the new colour.
    void AddBodyPattern(UnicornTypes kind, const SkinPtr& skin, BodyPatternInfo pattern, SaveLook save);
    void AddClothes(UnicornTypes kind, const SkinPtr& skin, const DressUpData& data, SaveLook save);

    /// Saves, and gives a skin composed afresh; or `skin` itself if no item of the type is worn.
    SkinPtr RemoveClothes(UnicornTypes kind, SkinPtr skin, DressUpItemType type,
                          std::span<const ClothesAttachment> attachmentsToRemove);
    /// Gives a skin composed afresh. Null for `None`.
    SkinPtr ResetSkin(UnicornTypes kind, KeptLooks kept, SaveLook save);

private:
    UnicornClothesCache& Look() const;
    /// Makes the kind the current one. False, with an error in the log, for `None`.
    bool TurnTo(UnicornTypes kind);
    SkinPtr Compose(bool applyBodyPaint = true) const;
    SkinPtr Finish(SkinPtr skin, SaveLook save) const;

    Tailor tailor;
    UnicornTypes currentUnicornType = UnicornTypes::None;
};

}  // namespace game::inline looks
