#pragma once

#include <map>
#include <span>

#include "game/creatures/animation/base/RigAnimationBase.h"
#include "game/looks/catalogue/DressUpData.h"

namespace engine::inline render {
class ParticleSystem;
}

namespace game::inline looks {

BOOST_DEFINE_ENUM_CLASS(MannequinAnimation, RandomPose)

class MannequinAnimations final : public RigAnimationBase<MannequinAnimation> {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    /// Any of its poses.
    std::string ClipName(MannequinAnimation) const override;

private:
    std::vector<std::string> poses;
};

/// The bursts that greet a new item, by its type.
using DressUpCategoryParticles = std::map<DressUpItemType, std::vector<Handle<ParticleSystem>>>;

/// Has the golden mannequin on its object model one item at a time. Nothing is saved.
class MannequinSkinController final : public Component {
public:
    static constexpr std::string_view MANNEQUIN_SKIN = "tallSkins/goldenMannequin";
    static constexpr UnicornCategory UNICORN_CATEGORY = UnicornCategory::Tall;

    void Describe(Fields& fields) override;
    void OnStarted() override { Initialize(); }

    /// Once: shows the bare mannequin, unless it wears something already.
    void Initialize();
    void ResetSkin() { Wear({}); }
    /// Also strikes a pose.
    void SetMannequinSkin(const DressUpData& data);
    void PlayParticles(DressUpItemType category);

private:
    void Wear(std::span<const ClothesItem> pieces);

    DressUpCategoryParticles particles;
    bool initializationDone = false;
};

}  // namespace game::inline looks
