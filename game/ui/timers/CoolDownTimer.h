#pragma once

#include <optional>
#include <string_view>

#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "game/Game.h"

namespace game::inline ui {

/// For a component of something that a creature tires of: a toy, a bed, a ball pit, a toy box.
class ICoolDownSource {
public:
    /// Things that give the same name share their cooldown: "Bed", or a toy's type.
    virtual std::string_view CoolDownKind() const = 0;

protected:
    ~ICoolDownSource() = default;
};

/// Keeps a creature from using the same kind of thing again for a while.
class CoolDownTimer final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("time", time); }
    void Tick() override;

    void StartTimer(Object* used, std::optional<float> customTime = {});
    bool IsCoolDownCompleteForObject(const Object* wanted) const;
    void Complete() { Reset(); }
    void Reset();

private:
    float time = 2.5f;

    Handle<Object> timerObject;
    /// Empty unless it is counting.
    std::optional<float> assignedTime;
    float timer = 0;
};

}  // namespace game::inline ui
