/*
 * Defines what a creature can be given in the naming room and the record that holds it. Each enum
 * field starts at None, so a fresh record means that nothing was chosen.
 */
#pragma once

#include <string>

#include "game/creatures/AnimalData.h"
#include "game/looks/DressUpTypes.h"

namespace game::inline activities {

BOOST_DEFINE_ENUM_CLASS(FavoriteColor, None, Red, Pink, Blue, Green, Orange, Yellow, Purple, Navy, Black, Maroon,
                        Fuschia, BlueViolet, HotPink, Lime, Olive, Teal, Aqua)

BOOST_DEFINE_ENUM_CLASS(Hobby, None, Astronomy, Basketball, Cooking, Cycling, Dancing, Drawing, Drums, Fishing,
                        Football, Gardening, Movies, Music, Photography, Piano, Reading, Singing, Skating, Swimming,
                        Volleyball)

/// What the player chose for one creature in the naming room.
struct NamingData {
    void Describe(Fields& fields);

    // Empty counts as unnamed: NameTagUI then hides its label, even though a record exists.
    std::string name;
    FavoriteColor color = FavoriteColor::None;
    Hobby hobby = Hobby::None;
    /// Its best friend.
    UnicornTypes bff = UnicornTypes::None;
    UnicornDressUpItem dressUp = UnicornDressUpItem::None;
};

}  // namespace game::inline activities
