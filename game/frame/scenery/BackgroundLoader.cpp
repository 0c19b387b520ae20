/*
 * Gives backdrop pieces the picture of the present theme, and holds back those on the two sides
 * until the room reaches them. The loader's OnCreated marks each side piece as waiting, so the
 * piece's own OnStarted skips it and CheckForLoad calls LoadSprite later. This relies on the mark
 * being set before the piece starts. A piece that no loader marks loads itself at its start.
 */
#include "game/frame/scenery/BackgroundLoader.h"

#include <fmt/format.h>
#include "engine/content/Asset.h"
#include "game/frame/MainConfig.h"

namespace game::inline frame {

namespace {

Picture LoadBackground(EventTheme theme, std::string_view name) {
    // Every theme but Christmas shares the Default folder: "Hills" becomes
    // "Christmas/Backgrounds/Hills" or "Default/Backgrounds/Hills".
    return Picture::Load(
        fmt::format("{}/Backgrounds/{}", theme == EventTheme::Christmas ? "Christmas" : "Default", name));
}

template <class T>
std::vector<Handle<T>> AllIn(const std::vector<Handle<Object>>& objects) {
    std::vector<Handle<T>> found;
    for (const Object* object : objects)
        std::ranges::copy(object->GetComponentsInChildren<T>(Search::All), std::back_inserter(found));
    return found;
}

}  // namespace

void Background::Describe(Fields& fields) {
    fields.Required("spriteName", spriteName);
    fields.Optional("leftWidth", leftWidth);
    fields.Optional("rightWidth", rightWidth);
    fields.Optional("forceReload", forceReload);
}

void Background::Validate() {
    // The result is dropped, as the call is made only to require a Sprite on the object.
    Renderer();
    for (const auto& theme : ENUM_MEMBERS<EventTheme>) LoadBackground(theme.value, spriteName);
}

void Background::OnStarted() {
    if (!waitsForLoader) LoadSprite();
}

void Background::LoadSprite() {
    // Once this is cleared, NeedsLoad depends only on whether the sprite has a picture, so later
    // checks do not load the piece again.
    forceReload = false;
    Renderer().picture = LoadBackground(MainConfig::EVENT_THEME(), spriteName);
}

void BackgroundRenderers::Describe(Fields& fields) {
    fields.Required("type", type);
    fields.Required("renderers", renderers);
}

void BackgroundLoader::Describe(Fields& fields) {
    fields.Optional("leftSideBackgrounds", leftSideBackgrounds);
    fields.Optional("rightSideBackgrounds", rightSideBackgrounds);
    fields.Optional("otherBackgrounds", otherBackgrounds);
}

void BackgroundLoader::OnCreated() {
    for (Background* piece : AllIn<Background>(BothSides())) piece->waitsForLoader = true;
}

void BackgroundLoader::CheckForLoad(float leftWidth, float rightWidth) {
    for (Background* piece : AllIn<Background>(leftSideBackgrounds)) {
        // With a left bound of -20, a piece whose inner edge is at -15 loads, and one at -25 or
        // exactly -20 waits.
        if (piece->leftWidth > leftWidth && piece->NeedsLoad()) piece->LoadSprite();
    }
    for (Background* piece : AllIn<Background>(rightSideBackgrounds)) {
        // The mirror of the left side: with a right bound of 20, an edge at 15 loads and one at 25
        // waits.
        if (piece->rightWidth < rightWidth && piece->NeedsLoad()) piece->LoadSprite();
    }
}

std::vector<Handle<Sprite>> BackgroundLoader::GetSpriteRenderers(BackgroundType type) const {
    std::vector<Handle<Object>> objects;
    if (type == BackgroundType::Main) objects = BothSides();
    for (const BackgroundRenderers& group : otherBackgrounds) {
        // Several groups may have the same type, and their objects add up. Groups of type Main
        // join the two sides.
        if (group.type == type) objects.insert(objects.end(), group.renderers.begin(), group.renderers.end());
    }
    return AllIn<Sprite>(objects);
}

void BackgroundLoader::UnloadAllBackgrounds() {
    // The exchange sets the flag and gives its old value, so only the first call does the work.
    if (std::exchange(assetsUnloaded, true)) return;
    // The references go first, since pictures still held by sprites would count as used in the
    // call below. The sprites in otherBackgrounds keep theirs.
    for (const Background* piece : AllIn<Background>(BothSides())) piece->Renderer().picture = {};
    Assets::UnloadUnused();
}

std::vector<Handle<Object>> BackgroundLoader::BothSides() const {
    std::vector<Handle<Object>> objects = leftSideBackgrounds;
    objects.insert(objects.end(), rightSideBackgrounds.begin(), rightSideBackgrounds.end());
    return objects;
}

}  // namespace game::inline frame
