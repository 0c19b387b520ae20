#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/gpu/PictureData.h"
#include "engine/render/gpu/ShelfPacker.h"
#include "engine/render/gpu/Texture.h"

namespace engine::inline render {

/// One picture at one size in graphics memory.
struct CachedPicture {
    /// Null once it has been evicted.
    const Texture* texture = nullptr;
    /// Where its ink lies, in texels from the top left.
    Vec2 corner{0, 0}, extent{0, 0};
    /// For a large picture with empty stretches, the rest of it, as fractions of the ink from the bottom left.
    std::vector<Rect> cover;

    std::unique_ptr<Texture> ownTexture;
    glm::ivec2 slotCorner{0, 0}, slotSize{0, 0};
    int lastUsedFrame = 0;
};

/// Keeps the pictures that are being drawn in one atlas, so that a frame needs few draw calls whichever sheets they
/// come from. Each enters when first drawn, halved until it is near the size it is drawn at, which both saves memory
/// and keeps it from shimmering. It leaves with its Picture, or when it has gone unused and its room is wanted.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();

    /// Returns whether it let go of a texture that had pixels, whose memory the driver may still hold.
    bool BeginFrame();
    /// Puts in the pictures that did not fit until the atlas grew. Call it before anything is drawn with them.
    void EndFrame();
    /// The picture in the size that suits drawing it with `texelsPerPixel` of its full size; null if it has no pixels.
    /// Good until the next frame begins. While deferring, one that is not there yet is noted, and gives null too.
    const CachedPicture* Get(const Picture& picture, float texelsPerPixel);

    /// A frame that shows a new scene may need hundreds of pictures at once. Their pixels are read and shrunk side
    /// by side on other threads, so a frame is drawn twice: first deferring, to learn what is missing, then for real.
    void SetDeferring(bool deferring);
    /// Takes in the pictures noted while deferring, in the order in which they were asked for; false if there were
    /// none, and the frame as drawn is complete.
    bool LoadDeferred();

    std::size_t Bytes() const;

private:
    /// A picture's pixels, made ready for the atlas. Making it touches nothing shared, so any thread may.
    struct Prepared {
        Image image;
        Vec2 extent{0, 0};
        std::vector<Rect> cover;
        std::string error;
    };
    struct Wanted {
        Picture picture;  ///< Kept, as what drew it may let go of it before the frame is over.
        int level;
    };
    /// Room in the atlas, rim included.
    struct Room {
        glm::ivec2 corner, size;
    };

    /// Never throws: a fault is kept in `error`.
    Prepared Prepare(const PictureData& picture, int level) const;
    /// Halves it down to `level`, finds where its ink lies, and rims it.
    void Shrink(const PictureData& picture, int level, Prepared& prepared) const;
    /// Room in the atlas for a picture of `size` without its rim, found before its pixels are read; none for one
    /// that has a texture of its own, or when there is no room.
    std::optional<Room> Reserve(glm::ivec2 size);
    /// The size of the picture at `level`, without its rim, as Shrink() makes it.
    glm::ivec2 ShrunkSize(const PictureData& picture, int level) const;
    /// Puts it in `room`, if that fits it, or else where there is room.
    const CachedPicture* TakeIn(const PictureData& picture, int level, Prepared prepared,
                                std::optional<Room> room = std::nullopt);
    const CachedPicture* Load(const Picture& picture, int level);
    std::optional<glm::ivec2> FindRoom(glm::ivec2 size);
    /// Makes the atlas as large as the packer, and puts in the pictures that waited.
    void GrowAtlas();
    void EvictUnusedFor(int frames);
    void Evict(CachedPicture& entry);
    void ResetAtlas();

    int largestSide;
    /// That read pictures side by side, the game thread among them.
    std::size_t threads;
    std::unique_ptr<Texture> atlas;
    /// May be larger than the atlas: the atlas grows once a frame, however often its room ran out.
    ShelfPacker packer;
    /// Pixels that go below the atlas's present end, or into a fresh atlas, rimmed, and where. Its move is declared
    /// not to throw, which glm's vectors do not promise: else the list would copy all the pixels each time it grows.
    struct Waiting {
        Waiting(Image image, glm::ivec2 corner) : image(std::move(image)), corner(corner) {}
        Waiting(Waiting&&) noexcept = default;
        Waiting& operator=(Waiting&&) noexcept = default;

        Image image;
        glm::ivec2 corner;
    };
    static_assert(std::is_nothrow_move_constructible_v<Waiting>);
    std::vector<Waiting> waiting;
    std::vector<std::shared_ptr<CachedPicture>> entries;
    int frame = 0;
    /// Whether it let go of a texture that had pixels since the frame began.
    bool letGo = false;
    bool deferring = false;
    /// Pictures read at once while deferring, in this frame.
    int readAtOnce = 0;
    std::vector<Wanted> wanted;
};

}  // namespace engine::inline render
