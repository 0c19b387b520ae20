#include "engine/render/gpu/TextureCache.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/gpu/PixelWork.h"

namespace engine::inline render {
namespace {

/// Not powers of two, for which a software renderer would stop to compile every shader a second time.
constexpr int ATLAS_WIDTH = 2040;
constexpr int ATLAS_FIRST_HEIGHT = 2040;
constexpr int ATLAS_STEP = 1024;
/// Up to this height (24 MB) the atlas would rather grow than lose pictures that were drawn a short while ago.
constexpr int ATLAS_ROOMY_HEIGHT = ATLAS_FIRST_HEIGHT + ATLAS_STEP;
/// A backdrop would leave a hole that nothing else fills, and costs far more to draw than its own draw call does.
constexpr int LARGEST_SHARED_AREA = 640 * 640;
constexpr int LARGEST_SHARED_HEIGHT = 768;
constexpr int SMALLEST_COVERED_AREA = 160 * 160;
constexpr int STALE_FRAMES = 600;

/// Filtering copes with up to two texels a pixel. A copy that is there is kept over a wider range than it is made for,
/// so that a picture that breathes across the limit does not flicker between two.
constexpr float HALVE_ABOVE = 1.7f;
constexpr float KEEP_FROM = 0.75f, KEEP_TO = 2;

int Area(glm::ivec2 size) {
    return size.x * size.y;
}

}  // namespace

TextureCache::TextureCache() : largestSide(Texture::LargestSide()) {
    ResetAtlas();
}

TextureCache::~TextureCache() {
    EvictUnusedFor(0);
}

void TextureCache::ResetAtlas() {
    EvictUnusedFor(0);
    waiting.clear();
    if (!atlas || atlas->Size().y > ATLAS_FIRST_HEIGHT) {
        atlas.reset();
        atlas = std::make_unique<Texture>(glm::ivec2(ATLAS_WIDTH, ATLAS_FIRST_HEIGHT));
    }
    packer = ShelfPacker(atlas->Size());
}

void TextureCache::BeginFrame() {
    ++frame;
    int used = 0, orphaned = 0;
    for (const auto& entry : entries) {
        const bool isOrphan = entry.use_count() == 1;
        (isOrphan ? orphaned : used) += Area(entry->slotSize);
        if (isOrphan || (entry->ownTexture && frame - entry->lastUsedFrame > STALE_FRAMES)) Evict(*entry);
    }
    std::erase_if(entries, [](const auto& entry) { return !entry->texture; });
    // Most of it has gone with a scene: start afresh, so that the next scene is not packed round the leftovers of the
    // last, and give back the memory of a grown atlas.
    if (orphaned > used) ResetAtlas();
}

const CachedPicture* TextureCache::Get(const PictureData& picture, float texelsPerPixel) {
    if (Area(picture.pixelSize) == 0 || picture.unreadable) return nullptr;
    int wanted = 0;
    for (int level = 0; level < PictureData::LEVELS; ++level, texelsPerPixel /= 2) {
        if (level > 0 && texelsPerPixel < KEEP_FROM) break;
        const bool isLast = level == PictureData::LEVELS - 1;
        if (texelsPerPixel > HALVE_ABOVE && !isLast) wanted = level + 1;
        CachedPicture* entry = picture.cached[level].get();
        if (entry && entry->texture && (texelsPerPixel <= KEEP_TO || isLast)) {
            entry->lastUsedFrame = frame;
            return entry;
        }
    }
    return Load(picture, wanted);
}

const CachedPicture* TextureCache::Load(const PictureData& picture, int level) {
    Image image;
    try {
        image = picture.readPixels();
    } catch (const std::exception& error) {
        Log::Error("The picture '{}' cannot be drawn: {}", picture.name, error.what());
    }
    picture.unreadable = image.IsEmpty();
    if (picture.unreadable) return nullptr;

    const auto entry = std::make_shared<CachedPicture>();
    entry->extent = Vec2(image.Width(), image.Height());
    for (int i = 0; i < level || std::max(image.Width(), image.Height()) + 2 > largestSide; ++i) {
        image = Halved(image);
        entry->extent /= 2.f;
    }
    const glm::ivec2 size(image.Width(), image.Height());
    if (!picture.opaque && Area(size) >= SMALLEST_COVERED_AREA) {
        for (const Rect& part : InkCover(image)) {
            const Vec2 from = part.min / entry->extent, to = glm::min(part.max / entry->extent, Vec2(1));
            entry->cover.push_back({Vec2(from.x, 1 - to.y), Vec2(to.x, 1 - from.y)});
        }
    }

    const bool isShared =
        Area(size) <= LARGEST_SHARED_AREA && size.y <= LARGEST_SHARED_HEIGHT && size.x + 2 <= ATLAS_WIDTH;
    if (const auto corner = isShared ? FindRoom(size + 2) : std::nullopt) {
        if (packer.Size() == atlas->Size()) {
            atlas->Upload(WithRim(image), *corner);
        } else {
            waiting.push_back({WithRim(image), *corner});
        }
        entry->texture = atlas.get();
        entry->slotCorner = *corner;
        entry->slotSize = size + 2;
    } else {
        entry->ownTexture = std::make_unique<Texture>(size + 2);
        entry->ownTexture->Upload(WithRim(image), {0, 0});
        entry->texture = entry->ownTexture.get();
    }
    entry->corner = Vec2(entry->slotCorner + 1);
    entry->lastUsedFrame = frame;
    picture.cached[level] = entry;
    return entries.emplace_back(entry).get();
}

std::optional<glm::ivec2> TextureCache::FindRoom(glm::ivec2 size) {
    if (const auto corner = packer.Allocate(size)) return corner;
    EvictUnusedFor(packer.Size().y < ATLAS_ROOMY_HEIGHT ? STALE_FRAMES : 2);
    std::optional<glm::ivec2> corner;
    while (!(corner = packer.Allocate(size)) && packer.Size().y + ATLAS_STEP <= largestSide)
        packer.GrowTo(packer.Size().y + ATLAS_STEP);
    return corner;
}

void TextureCache::EndFrame() {
    if (packer.Size() == atlas->Size()) return;
    atlas->GrowTo(packer.Size().y);
    for (const auto& [image, corner] : waiting) atlas->Upload(image, corner);
    waiting.clear();
}

void TextureCache::EvictUnusedFor(int frames) {
    for (const auto& entry : entries) {
        if (frame - entry->lastUsedFrame >= frames) Evict(*entry);
    }
    std::erase_if(entries, [](const auto& entry) { return !entry->texture; });
}

void TextureCache::Evict(CachedPicture& entry) {
    if (!entry.ownTexture) packer.Free(entry.slotCorner, entry.slotSize);
    entry.ownTexture.reset();
    entry.texture = nullptr;
}

std::size_t TextureCache::Bytes() const {
    std::size_t bytes = atlas->Bytes();
    for (const auto& entry : entries) bytes += entry->ownTexture ? entry->ownTexture->Bytes() : 0;
    return bytes;
}

}  // namespace engine::inline render
