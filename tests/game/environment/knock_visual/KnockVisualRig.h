#pragma once
// The smallest world for particle and decal effects: a manager, a floor and a crate, and contacts on the
// floor. Results are driven as the manager drives them: a collision is processed once; a slide goes through
// AddOrUpdateContinuousInteractionResult, with the manager's step (Age) between reports.

#include <cstdint>
#include <string>

#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "game/environment/collision_effects/data/InteractionData.h"
#include "game/environment/collision_effects/interactions/KnockInteraction.h"
#include "game/environment/collision_effects/manager/KnockManagerInstance.h"
#include "support/World.h"

namespace knock_visual_tests {

using Knock::Data::InteractionData;

inline constexpr std::int32_t kCollision = InteractionData::InteractionTypeCollision;
inline constexpr std::int32_t kSlide = InteractionData::InteractionTypeSlide;

inline bool Near(const engine::Vector3& a, const engine::Vector3& b, float tolerance = 1e-4f) {
    return engine::Vector::Distance(a, b) <= tolerance;
}

class VisualRig {
public:
    VisualRig() {
        engine::Random::InitState(11);
        manager = Knock::KnockManagerInstance::GetInstance(true);
        floor = &world.Scene().CreateGameObject("Floor");
        crate = &world.Scene().CreateGameObject("Crate");
    }

    // A contact of the crate on the floor at `point`: head-on (collision) or grazing along +x (slide, roll),
    // so its intensity is `speed`.
    [[nodiscard]] InteractionData Contact(std::int32_t type, const engine::Vector3& point,
                                          float speed = 5) const {
        InteractionData data;
        data.InteractionType = type;
        data.Point = point;
        data.Normal = {0, 1, 0};
        data.Velocity = type == InteractionData::InteractionTypeCollision ? engine::Vector3{0, -speed, 0}
                                                                          : engine::Vector3{speed, 0, 0};
        data.ThisObject = crate;
        data.OtherObject = floor;
        return data;
    }

    // One report of a continuous contact: a new key takes a slot and is processed, a running one is kept
    // alive. Returns the result the interaction made (disposed by now when it only kept another alive).
    Knock::Interactions::IInteractionResult* Report(const Knock::Interactions::IKnockInteraction& interaction,
                                                    const InteractionData& data) {
        auto* result = interaction.GetInteractionResult(data);
        if (auto* continuous = dynamic_cast<Knock::Interactions::IContinuousInteractionResult*>(result))
            manager->AddOrUpdateContinuousInteractionResult(nullptr, continuous);
        return result;
    }

    // The manager's own step, without the rest of the frame.
    void Age(int steps = 1) {
        for (int i = 0; i < steps; ++i) manager->FixedUpdate();
    }

    hush_test::World world;
    Knock::KnockManager* manager = nullptr;
    engine::GameObject* floor = nullptr;
    engine::GameObject* crate = nullptr;
};

}  // namespace knock_visual_tests
