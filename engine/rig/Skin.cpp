/*
 * Stores a skin as a flat list of attachments, found by slot and name. Set replaces an entry that
 * has the same pair, and each edit raises the revision, by which users notice that what they built
 * from the skin is stale.
 */
#include "engine/rig/Skin.h"

#include <algorithm>

namespace engine::inline rig {
namespace {

auto HasKey(int slot, std::string_view name) {
    return [=](const Skin::Entry& entry) { return entry.slot == slot && entry.name == name; };
}

}  // namespace

Attachment Attachment::Remapped(const Picture& picture) const {
    Attachment copy = *this;
    // A picture with a name is kept by name alone and loaded on demand; one without has to be held
    // itself, since LoadPicture could not find it again.
    copy.pictureName = picture ? picture.Name() : std::string();
    copy.runtimePicture = copy.pictureName.empty() ? picture : Picture();
    return copy;
}

Picture Attachment::LoadPicture() const {
    return pictureName.empty() ? runtimePicture : Picture::Load(pictureName);
}

// The pointer leads into the list, so it must not be kept across a Set or Remove.
const Attachment* Skin::Find(int slot, std::string_view attachmentName) const {
    const auto found = std::ranges::find_if(entries, HasKey(slot, attachmentName));
    return found == entries.end() ? nullptr : &found->attachment;
}

void Skin::Set(int slot, std::string attachmentName, Attachment attachment) {
    const auto found = std::ranges::find_if(entries, HasKey(slot, attachmentName));
    if (found != entries.end())
        found->attachment = std::move(attachment);
    else
        entries.push_back({slot, std::move(attachmentName), std::move(attachment)});
    ++revision;
}

void Skin::Remove(int slot, std::string_view attachmentName) {
    std::erase_if(entries, HasKey(slot, attachmentName));
    // Counted even if nothing matched.
    ++revision;
}

void Skin::Add(const Skin& other) {
    for (const Entry& entry : other.entries) Set(entry.slot, entry.name, entry.attachment);
}

void Skin::SetColor(Color color) {
    for (Entry& entry : entries) entry.attachment.color = color;
    ++revision;
}

}  // namespace engine::inline rig
