#pragma once
// A door that swings once to a fixed open pose and stays there: the offsets are relative to the door's pose
// when it swings (or is restored), so the scene places it closed.
//
//   {"type": "DisposableDoor", "_door": "Gate/Leaf", "_targetPosition": [0, 0, 0],
//    "_targetRotation": [0, 100, 0], "_movingDuration": 1.2}

#include <memory>
#include <utility>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/math/Types.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/events/IEvent.h"
#include "game/core/movement/TransformMovement.h"
#include "game/interaction/DisposeInteraction.h"

namespace MainGame::Interaction {

class DisposableDoor final : public DisposeInteraction {
public:
    HUSH_CLONABLE(DisposableDoor)
    static void Describe(engine::Fields<DisposableDoor>& f) {
        f.Base<DisposeInteraction>()
            .Ref("_door", &DisposableDoor::_door)
            .Field("_targetPosition", &DisposableDoor::_targetPosition)
            .Field("_targetRotation", &DisposableDoor::_targetRotation)
            .Field("_movingDuration", &DisposableDoor::_movingDuration)
            .Field("_startInteraction", &DisposableDoor::_startInteraction)
            .Field("_endAnimation", &DisposableDoor::_endAnimation);
    }

    // The editor data, for doors made in code.
    struct Settings {
        engine::Ref<engine::Transform> door;
        engine::Vector3 targetPosition{0, 0, 0};  // local offset
        engine::Vector3 targetRotation{0, 0, 0};  // Euler degrees, after the current local rotation
        float movingDuration = 0;
        Events::EventList startInteraction;
        Events::EventList endAnimation;
    };

    DisposableDoor() = default;
    explicit DisposableDoor(Settings settings);
    DisposableDoor(const DisposableDoor& other);
    ~DisposableDoor() override;

    void OnCloned(const engine::CloneMap& map) override;

protected:
    // The start actions, used up, then the swing (not awaited) and its end actions.
    void OnInteract(Character::Player& player) override;
    // Unusable, and the door at its open pose at once.
    void OnDisposeInitialize() override;
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<> PlayAnimation(engine::CancellationToken alive);
    [[nodiscard]] engine::Vector3 TargetPosition() const;
    [[nodiscard]] engine::Quaternion TargetRotation() const;
    // Made on first use, over `_door`.
    Presentation::TransformMovement* Movement();

    engine::Ref<engine::Transform> _door;
    engine::Vector3 _targetPosition{0, 0, 0};
    engine::Vector3 _targetRotation{0, 0, 0};
    float _movingDuration = 0;
    Events::EventList _startInteraction;
    Events::EventList _endAnimation;

    std::unique_ptr<Presentation::TransformMovement> _transformMovement;
    // Cancelled only when the door goes: the swing itself is never cancelled.
    std::unique_ptr<engine::CancellationTokenSource> _alive =
        std::make_unique<engine::CancellationTokenSource>();
};

}  // namespace MainGame::Interaction
