#pragma once

#include "engine/core/Color.h"
#include "engine/render/Affine.h"
#include "engine/render/Picture.h"

#include <span>
#include <string>
#include <vector>

namespace engine::inline rig {

/// A picture placed on a rig. It only names a baked picture, so a skin that nobody wears holds no texture.
struct Attachment {
    /// Empty, without a `runtimePicture`, for a blank attachment.
    std::string pictureName;
    Picture runtimePicture;
    /// From the picture's own space to the rig's sheet.
    Affine placement;
    Color color{1, 1, 1, 1};
    Color dark{0, 0, 0, 1};

    /// A copy that shows another picture, at that picture's own size, with its pivot in the same place.
    Attachment Remapped(const Picture& picture) const;
    Picture LoadPicture() const;
};

/// The attachments for the slots of one rig, by slot index and name. Skeletons share skins, and show a change to one
/// at once.
class Skin {
public:
    struct Entry {
        int slot = 0;
        std::string name;
        Attachment attachment;
    };

    explicit Skin(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    std::span<const Entry> Entries() const { return entries; }
    /// Null if there is none. Valid until the skin changes.
    const Attachment* Find(int slot, std::string_view attachmentName) const;

    void Set(int slot, std::string attachmentName, Attachment attachment);
    void Remove(int slot, std::string_view attachmentName);
    /// Copies the other skin's attachments by value, over those of the same slot and name.
    void Add(const Skin& other);
    /// Gives every attachment this colour, in place of the one it had.
    void SetColor(Color color);

    /// Rises with every change.
    unsigned Revision() const { return revision; }

private:
    std::string name;
    std::vector<Entry> entries;
    unsigned revision = 0;
};

using SkinPtr = std::shared_ptr<Skin>;

}  // namespace engine::inline rig
