#pragma once
// The climbing state: the ladder's data while on one, and the climbing-peak volumes (layer "ClimbingPeak")
// the player is inside, each counted once however many of its colliders it has.

#include <vector>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/player/IClimbing.h"

namespace MainGame::Character {

class CharacterClimbing final : public engine::Behaviour, public IClimbing {
public:
    static void Describe(engine::Fields<CharacterClimbing>&) {}

    [[nodiscard]] const std::optional<ClimbingData>& GetClimbingData() const override {
        return _climbingData;
    }
    [[nodiscard]] bool IsClimbing() const override { return _isClimbing; }
    [[nodiscard]] bool IsClimbingPeak() const override { return _isClimbingPeak; }
    void StartClimb(const ClimbingData& data) override;
    void StopClimb() override;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    std::vector<engine::Ref<engine::GameObject>> _peaks;
    std::optional<ClimbingData> _climbingData;
    bool _isClimbing = false;
    bool _isClimbingPeak = false;
};

}  // namespace MainGame::Character
