#pragma once

#include <string>
#include <string_view>

#include "engine/render/Picture.h"
#include "game/Game.h"

namespace game::inline room {

/// The dance items. Each name is the save key of owning it. The numbers are not dance move indexes.
BOOST_DEFINE_ENUM_CLASS(MoveItemType, Jump0, Jump1, Jump2, Jump3, Jump4, Stay0, Stay1, Stay2, Stay3, Stay4, Walk0,
                        Walk1, Walk2, Walk3, Walk4, FormationArrow, FormationX, FormationDiagonal, FormationDiamond,
                        FormationLine, FormationLineBump, FormationSquare, FormationStar, FormationW)

bool IsFormation(std::string_view itemName);
/// "Line" for "FormationLine".
std::string_view FormationNameOf(std::string_view itemName);
/// The number by which puppets know a move: walks from 0, jumps from 5, stays from 10. 0 for any other name.
int ConvertToDanceMoveIndex(std::string_view itemName);

/// A move or a formation as the shop offers it.
struct MoveItemData {
    void Describe(Fields& fields);

    std::string Name() const { return std::string(EnumName(itemType)); }
    Picture Icon() const { return Picture::Load("ui/dance#" + Name()); }
    int Index() const { return ConvertToDanceMoveIndex(Name()); }
    /// Half the price while the ad layer is disabled, as no coins can then be had for watching.
    int CurrentPrice() const;

    bool IsUnlocked() const;
    /// Whether it may be danced: it is owned, or free.
    bool IsAvailable() const { return IsUnlocked() || (price == 0 && !IsUnlockedInMinigame()); }
    bool IsUnlockedInMinigame() const { return ribbonCount > 0; }
    void Unlock() const;

    MoveItemType itemType = MoveItemType::Jump0;
    std::string displayTitle;
    int price = 0;
    /// The level of the dance battle that awards it; 0 if it is sold.
    int ribbonCount = 0;
};

}  // namespace game::inline room
