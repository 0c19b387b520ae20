#include "engine/render/gpu/TextureCache.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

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
/// So many new pictures in one frame are a new scene, or much of one.
constexpr std::size_t SCENE_OF_PICTURES = 100;
/// So few new pictures in one frame are read at once rather than side by side, which would draw the frame twice.
constexpr int FEW_PICTURES = 2;

/// Filtering copes with up to two texels a pixel. A copy that is there is kept over a wider range than it is made for,
/// so that a picture that breathes across the limit does not flicker between two.
constexpr float HALVE_ABOVE = 1.7f;
constexpr float KEEP_FROM = 0.75f, KEEP_TO = 2;

int Area(glm::ivec2 size) {
    return size.x * size.y;
}

/// Whether a picture of `size` texels, without its rim, goes into the atlas rather than a texture of its own.
bool IsShared(glm::ivec2 size) {
    return Area(size) <= LARGEST_SHARED_AREA && size.y <= LARGEST_SHARED_HEIGHT && size.x + 2 <= ATLAS_WIDTH;
}

}  // namespace

TextureCache::TextureCache()
    : largestSide(Texture::LargestSide()), threads(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8)) {
    ResetAtlas();
}

TextureCache::~TextureCache() {
    EvictUnusedFor(0);
}

void TextureCache::ResetAtlas() {
    EvictUnusedFor(0);
    waiting.clear();
    // Its memory is taken when it is first used, by then perhaps at a larger size, with nothing to copy.
    letGo = letGo || (atlas && atlas->HasPixels());
    atlas.reset();
    atlas = std::make_unique<Texture>(glm::ivec2(ATLAS_WIDTH, ATLAS_FIRST_HEIGHT));
    packer = ShelfPacker(atlas->Size());
}

bool TextureCache::BeginFrame() {
    ++frame;
    letGo = false;
    readAtOnce = 0;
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
    return letGo;
}

const CachedPicture* TextureCache::Get(const Picture& shown, float texelsPerPixel) {
    const PictureData& picture = *shown.Data();
    if (Area(picture.pixelSize) == 0 || picture.unreadable) return nullptr;
    int wanted = 0;
    for (int level = 0; level < PictureData::LEVELS; ++level, texelsPerPixel /= 2) {
        if (level > 0 && texelsPerPixel < KEEP_FROM) break;
        const bool isLast = level == PictureData::LEVELS - 1;
        if (texelsPerPixel > HALVE_ABOVE && !isLast) wanted = level + 1;
        CachedPicture* entry = picture.cached[level].get();
        const bool isThere = entry && entry->texture, isComing = (picture.deferredLevels >> level & 1) != 0;
        if ((isThere || isComing) && (texelsPerPixel <= KEEP_TO || isLast)) {
            // One that is coming serves as it would if it were there, so that deferring changes nothing.
            if (!isThere) return nullptr;
            entry->lastUsedFrame = frame;
            return entry;
        }
    }
    return Load(shown, wanted);
}

void TextureCache::SetDeferring(bool value) {
    deferring = value;
}

bool TextureCache::LoadDeferred() {
    if (wanted.empty()) return false;
    // Their sizes are known before their pixels are read: room is found for all of them first, so that the atlas
    // grows at most once, before they go in, and no picture waits in memory for it to grow.
    std::vector<std::optional<Room>> rooms;
    rooms.reserve(wanted.size());
    for (const Wanted& each : wanted) rooms.push_back(Reserve(ShrunkSize(*each.picture.Data(), each.level)));
    // A scene that has all but filled the atlas soon wants more of it. Growing costs the game thread tens of
    // milliseconds in software, so it grows in this frame, which is long anyway, and not in the middle of play.
    const bool isNearlyFull = packer.UnshelvedHeight() < ATLAS_STEP;
    if (wanted.size() >= SCENE_OF_PICTURES && isNearlyFull && packer.Size().y + ATLAS_STEP <= largestSide) {
        packer.GrowTo(packer.Size().y + ATLAS_STEP);
    }
    GrowAtlas();

    // Read side by side, the game thread among the readers, and put in in order as each is ready. None is read
    // further ahead of the one that goes in next than there are readers, so that a scene of large pictures never
    // holds all of their full-sized pixels at once.
    const std::size_t count = wanted.size(), window = threads;
    std::vector<std::optional<Prepared>> ready(count);
    std::mutex mutex;
    std::condition_variable forGameThread, forHelpers;
    std::size_t next = 0, takenIn = 0, idleHelpers = 0;
    bool stopping = false;
    // With `lock` held: reads the next one, if that may be read now.
    const auto readNext = [&](std::unique_lock<std::mutex>& lock) {
        if (next >= count || next >= takenIn + window) return false;
        const std::size_t i = next++;
        lock.unlock();
        Prepared prepared = Prepare(*wanted[i].picture.Data(), wanted[i].level);
        lock.lock();
        ready[i] = std::move(prepared);
        if (i == takenIn) forGameThread.notify_one();
        return true;
    };
    const auto help = [&] {
        std::unique_lock lock(mutex);
        while (!stopping && next < count) {
            if (readNext(lock)) continue;
            ++idleHelpers;
            forHelpers.wait(lock);
            --idleHelpers;
        }
    };
    std::vector<std::jthread> helpers;
    const auto stop = [&] {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        forHelpers.notify_all();
        helpers.clear();
    };
    try {
        for (std::size_t helper = 1; helper < std::min(threads, count); ++helper) helpers.emplace_back(help);
        for (std::size_t i = 0; i < count; ++i) {
            Prepared prepared;
            {
                std::unique_lock lock(mutex);
                while (!ready[i]) {
                    if (!readNext(lock)) forGameThread.wait(lock);
                }
                prepared = std::move(*ready[i]);
                ready[i].reset();
                ++takenIn;
                if (idleHelpers > 0) forHelpers.notify_all();
            }
            const PictureData& picture = *wanted[i].picture.Data();
            picture.deferredLevels = 0;
            TakeIn(picture, wanted[i].level, std::move(prepared), rooms[i]);
        }
    } catch (...) {
        stop();
        throw;
    }
    stop();
    wanted.clear();
    return true;
}

TextureCache::Prepared TextureCache::Prepare(const PictureData& picture, int level) const {
    Prepared prepared;
    try {
        prepared.image = picture.readPixels();
        if (!prepared.image.IsEmpty()) Shrink(picture, level, prepared);
    } catch (const std::exception& error) {
        prepared = {.error = error.what()};
    }
    return prepared;
}

void TextureCache::Shrink(const PictureData& picture, int level, Prepared& prepared) const {
    prepared.extent = Vec2(prepared.image.Width(), prepared.image.Height());
    for (int i = 0; i < level || std::max(prepared.image.Width(), prepared.image.Height()) + 2 > largestSide; ++i) {
        prepared.image = Halved(prepared.image);
        prepared.extent /= 2.f;
    }
    if (!picture.opaque && Area({prepared.image.Width(), prepared.image.Height()}) >= SMALLEST_COVERED_AREA) {
        for (const Rect& part : InkCover(prepared.image)) {
            const Vec2 from = part.min / prepared.extent, to = glm::min(part.max / prepared.extent, Vec2(1));
            prepared.cover.push_back({Vec2(from.x, 1 - to.y), Vec2(to.x, 1 - from.y)});
        }
    }
    prepared.image = WithRim(prepared.image);
}

glm::ivec2 TextureCache::ShrunkSize(const PictureData& picture, int level) const {
    // As Shrink() makes it.
    glm::ivec2 size = picture.pixelSize;
    for (int i = 0; i < level || std::max(size.x, size.y) + 2 > largestSide; ++i) size = (size + 1) / 2;
    return size;
}

std::optional<TextureCache::Room> TextureCache::Reserve(glm::ivec2 size) {
    if (!IsShared(size)) return std::nullopt;
    const auto corner = FindRoom(size + 2);
    return corner ? std::optional<Room>({*corner, size + 2}) : std::nullopt;
}

const CachedPicture* TextureCache::Load(const Picture& picture, int level) {
    if (!deferring || (wanted.empty() && readAtOnce < FEW_PICTURES)) {
        readAtOnce += deferring ? 1 : 0;
        return TakeIn(*picture.Data(), level, Prepare(*picture.Data(), level));
    }
    picture.Data()->deferredLevels |= 1U << level;
    wanted.push_back({picture, level});
    return nullptr;
}

const CachedPicture* TextureCache::TakeIn(const PictureData& picture, int level, Prepared prepared,
                                          std::optional<Room> room) {
    if (!prepared.error.empty()) Log::Error("The picture '{}' cannot be drawn: {}", picture.name, prepared.error);
    const Image& rimmed = prepared.image;
    const glm::ivec2 size = glm::ivec2(rimmed.Width(), rimmed.Height()) - 2;
    // Pixels that are not of the size that their picture gives are put where they fit.
    if (room && (prepared.image.IsEmpty() || room->size != size + 2)) {
        packer.Free(room->corner, room->size);
        room.reset();
    }
    picture.unreadable = prepared.image.IsEmpty();
    if (picture.unreadable) return nullptr;

    const auto entry = std::make_shared<CachedPicture>();
    entry->extent = prepared.extent;
    entry->cover = std::move(prepared.cover);
    const auto corner = room ? room->corner : IsShared(size) ? FindRoom(size + 2) : std::nullopt;
    if (corner) {
        // Into a fresh atlas nothing goes before the frame knows how large it must be.
        if (packer.Size() == atlas->Size() && atlas->HasPixels()) {
            atlas->Upload(std::move(prepared.image), *corner);
        } else {
            waiting.emplace_back(std::move(prepared.image), *corner);
        }
        entry->texture = atlas.get();
        entry->slotCorner = *corner;
        entry->slotSize = size + 2;
    } else {
        entry->ownTexture = std::make_unique<Texture>(size + 2);
        entry->ownTexture->Upload(std::move(prepared.image), {0, 0});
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
    GrowAtlas();
}

void TextureCache::GrowAtlas() {
    if (packer.Size() != atlas->Size()) atlas->GrowTo(packer.Size().y);
    for (Waiting& each : waiting) atlas->Upload(std::move(each.image), each.corner);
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
    letGo = letGo || entry.ownTexture;
    entry.ownTexture.reset();
    entry.texture = nullptr;
}

std::size_t TextureCache::Bytes() const {
    std::size_t bytes = atlas->Bytes();
    for (const auto& entry : entries) bytes += entry->ownTexture ? entry->ownTexture->Bytes() : 0;
    return bytes;
}

}  // namespace engine::inline render
