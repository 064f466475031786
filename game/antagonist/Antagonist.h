#pragma once
// The antagonist as the rest of the game holds it: its state, pose and switch, placing and turning it,
// stopping it and moving its state machine, and the voice reactions that go with its state changes, the
// noises it hears and its footsteps. Placing goes through the navigation agent wrapper, so a placed
// antagonist stands on the mesh, also while it is switched off.
//
// Voice reactions: entering CatchPlayer says the catch line; entering Stun the line of the stun's type
// (Brick: hit, StickyTrap: trap, SleepingSpray: sleep; any other value is an ArgumentOutOfRangeException
// from the state change); every heard sound asks for a reaction line and every footstep of the walk
// plays a step. Whether a line is actually said is the voice's business.

#include <memory>
#include <utility>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/math/Types.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/body/AntagonistBindings.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/core/IChangableTransform.h"

namespace MainGame::AntagonistBrain {

class AntagonistEarsSensor;
class AntagonistSound;

class Antagonist final : public engine::IDisposable, public Movement::IChangableTransform {
public:
    // `bindings` is the scene's antagonist (a scene component); it must outlive the facade. Subscribes, in
    // this order, the body's steps, the ears' sounds and the machine's state changes. Without ears nothing
    // heard is answered; without a sound there are no reactions at all.
    Antagonist(std::shared_ptr<AntagonistBindings> bindings, std::shared_ptr<AntagonistEarsSensor> earsSensor,
               std::shared_ptr<States::AntagonistStateMachine> machine,
               std::shared_ptr<AntagonistSound> sound);
    // Without ears and voice (rigs that exercise other parts).
    Antagonist(std::shared_ptr<AntagonistBindings> bindings,
               std::shared_ptr<States::AntagonistStateMachine> machine)
        : Antagonist(std::move(bindings), nullptr, std::move(machine), nullptr) {}
    ~Antagonist() override;
    Antagonist(const Antagonist&) = delete;
    Antagonist& operator=(const Antagonist&) = delete;

    [[nodiscard]] States::EnemyState EnemyState() const { return _antagonistState->CurrentStateType(); }
    [[nodiscard]] engine::Transform& CameraPoint() const { return _bindings->CameraPoint(); }
    [[nodiscard]] engine::Vector3 Position() const override { return _antagonistBody->Position(); }
    [[nodiscard]] engine::Quaternion Rotation() const override { return _antagonistBody->Rotation(); }
    [[nodiscard]] bool Enabled() const { return _antagonistBody->Enabled(); }
    [[nodiscard]] bool IsLinking() const { return _antagonistBody->Linking(); }

    void Stop() { _antagonistBody->Stop(); }
    void MoveTo(const engine::Transform& transform) { _antagonistBody->MoveTo(transform); }
    void SetPosition(const engine::Vector3& position) override { _antagonistBody->SetPosition(position); }
    void SetRotation(const engine::Quaternion& rotation) override { _antagonistBody->SetRotation(rotation); }
    void SetPositionAndRotation(const engine::Vector3& position,
                                const engine::Quaternion& rotation) override {
        _antagonistBody->SetPositionAndRotation(position, rotation);
    }
    void SetPositionAndRotation(const engine::Transform& transform) {
        SetPositionAndRotation(transform.position(), transform.rotation());
    }
    void ActiveAgentUpdating(bool active) { _antagonistBody->ActiveAgentUpdating(active); }

    template <class T>
    void MoveToState() {
        _antagonistState->MoveToState<T>();
    }
    template <class T, class TArg>
    void MoveToState(TArg arg) {
        _antagonistState->MoveToState<T, TArg>(std::move(arg));
    }

    // Removes the three subscriptions; repeatable.
    void Dispose() override;

private:
    void Step();
    void HearStep();
    void StateChanged();

    std::shared_ptr<AntagonistBindings> _bindings;
    AntagonistBody* _antagonistBody;
    std::shared_ptr<AntagonistEarsSensor> _earsSensor;
    std::shared_ptr<States::AntagonistStateMachine> _antagonistState;
    std::shared_ptr<AntagonistSound> _sound;
    engine::Subscription _step;
    engine::Subscription _hear;
    engine::Subscription _stateChanged;
};

}  // namespace MainGame::AntagonistBrain
