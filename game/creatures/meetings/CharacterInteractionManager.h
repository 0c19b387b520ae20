#pragma once

#include <functional>
#include <vector>

#include "engine/content/Asset.h"
#include "game/creatures/meetings/FairyInteractionWithUnicorn.h"
#include "game/frame/Singleton.h"

namespace game::inline creatures {

class BaseAnimalBehaviour;
class FairyGirlAnimationsData;
class FairyGirlBehaviour;

/// Directs the scenes that the fairy and a creature play when one is dropped on the other.
class CharacterInteractionManager final : public Singleton<CharacterInteractionManager> {
public:
    using Script = Asset<FairyInteractionWithUnicorn>;

    /// The two players, once both stand in their places.
    struct Cast {
        Handle<FairyGirlAnimationsData> fairy;
        Handle<BaseAnimalBehaviour> animal;
        /// Sends the fairy back to her own life. Called at most once, and only while she exists.
        std::function<void()> releaseFairy;
    };

    /// Brings the two together and plays any script. False unless both are free, and the scene has a script for them.
    static bool TryInteract(FairyGirlBehaviour& fairy, BaseAnimalBehaviour& animal);

    void Describe(Fields& fields) override;

    /// Empty if there are no scripts.
    Script ChooseScript() const;
    /// Plays the steps. If either player vanishes, the other is let go at once.
    void Perform(Script script, Cast cast) { Start(PlaySteps(std::move(script), std::move(cast))); }

private:
    static Task PlaySteps(Script script, Cast cast);

    std::vector<Script> fairyUnicornInteractions;
};

}  // namespace game::inline creatures
