#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace engine::inline render {

/// Hands out rectangles of an area, in rows of like height, and takes them back.
class ShelfPacker {
public:
    explicit ShelfPacker(glm::ivec2 size = {0, 0}) : size(size) {}

    /// The corner of a free rectangle, if there is room.
    std::optional<glm::ivec2> Allocate(glm::ivec2 wanted);
    void Free(glm::ivec2 corner, glm::ivec2 allocated);
    /// Adds room below; nothing moves.
    void GrowTo(int height) { size.y = height; }

    glm::ivec2 Size() const { return size; }
    /// The height below the lowest shelf, where no rectangle has been yet.
    int UnshelvedHeight() const { return size.y - (shelves.empty() ? 0 : shelves.back().y + shelves.back().height); }

private:
    struct Gap {
        int x, width;
    };
    struct Shelf {
        int y, height;
        /// From left to right.
        std::vector<Gap> gaps;
    };

    bool IsEmpty(const Shelf& shelf) const { return shelf.gaps.size() == 1 && shelf.gaps[0].width == size.x; }
    Shelf* OpenShelf(int height);

    glm::ivec2 size;
    /// From the top, without space between them.
    std::vector<Shelf> shelves;
};

}  // namespace engine::inline render
