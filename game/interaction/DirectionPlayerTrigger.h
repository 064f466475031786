#pragma once
// A player volume that counts the player only when coming in (or going out) the intended way: the main
// camera's horizontal line of sight to the volume must lie within `_angle` degrees of the direction
// object's horizontal forward. Without direction objects it is a PlayerTrigger that accepts every exit.
// An exit is judged by direction alone, not by whether the enter counted, so an exit may be reported for a
// player whose enter was refused (scene logic relies on hearing every way out).
//
//   {"type": "DirectionPlayerTrigger", "_enterDirection": "Gate/In", "_exitDirection": "Gate/Out",
//    "_angle": 60}   beside a trigger collider

#include "engine/content/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/interaction/PlayerTrigger.h"

namespace MainGame::Interaction {

class DirectionPlayerTrigger final : public PlayerTrigger {
public:
    HUSH_CLONABLE(DirectionPlayerTrigger)
    static void Describe(engine::Fields<DirectionPlayerTrigger>& f) {
        f.Base<PlayerTrigger>()
            .Ref("_enterDirection", &DirectionPlayerTrigger::_enterDirection)
            .Ref("_exitDirection", &DirectionPlayerTrigger::_exitDirection)
            .Field("_angle", &DirectionPlayerTrigger::_angle);
    }

    DirectionPlayerTrigger() = default;
    DirectionPlayerTrigger(const DirectionPlayerTrigger& other)
        : PlayerTrigger(other),
          _enterDirection(other._enterDirection),
          _exitDirection(other._exitDirection),
          _angle(other._angle) {}

    void SetDirections(engine::Transform* enterDirection, engine::Transform* exitDirection, float angle) {
        _enterDirection = engine::Ref<engine::Transform>(enterDirection);
        _exitDirection = engine::Ref<engine::Transform>(exitDirection);
        _angle = angle;
    }

    // Whether the main camera looks at this volume within `_angle` of `direction`'s forward, both taken
    // on the horizontal plane.
    [[nodiscard]] bool CheckDirection(const engine::Transform& direction) const;

protected:
    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;
    [[nodiscard]] bool EnterValidate(Character::PlayerBody& body) override;
    [[nodiscard]] bool ExitValidate(Character::PlayerBody& body) override;

private:
    [[nodiscard]] const engine::Transform* Camera() const;

    engine::Ref<engine::Transform> _enterDirection;
    engine::Ref<engine::Transform> _exitDirection;
    float _angle = 0;
    mutable engine::Ref<engine::Transform> _camera;
};

}  // namespace MainGame::Interaction
