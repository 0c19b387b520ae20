/*
 * Random pieces are packed into a full square, with random ones freed whenever the next finds no
 * room, and then all are given back.
 */
#include "engine/render/gpu/ShelfPacker.h"

#include <random>

namespace {

using glm::ivec2;

TEST(ShelfPacker, NeverOverlapsAndGetsAllItsRoomBack) {
    const ivec2 whole{256, 256};
    engine::ShelfPacker packer(whole);
    std::vector<std::pair<ivec2, ivec2>> held;
    std::mt19937 random(1);
    const auto freeOne = [&] {
        const auto chosen = held.begin() + random() % held.size();
        packer.Free(chosen->first, chosen->second);
        held.erase(chosen);
    };
    for (int i = 0; i < 2000; ++i) {
        const ivec2 size(1 + random() % 90, 1 + random() % 70);
        std::optional<ivec2> corner;
        while (!(corner = packer.Allocate(size))) freeOne();
        ASSERT_TRUE(all(lessThanEqual(*corner + size, whole)));
        // Two pieces overlap when the larger corner is below the smaller far corner on both axes;
        // edges that merely touch are equal and pass.
        for (const auto& [otherCorner, otherSize] : held)
            ASSERT_FALSE(all(lessThan(max(*corner, otherCorner), min(*corner + size, otherCorner + otherSize))));
        held.emplace_back(*corner, size);
    }
    while (!held.empty()) freeOne();
    // This succeeds only if the freed pieces have merged into one whole again.
    EXPECT_EQ(packer.Allocate(whole), ivec2(0, 0));
}

}  // namespace
