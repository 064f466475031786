#pragma once
// The antagonist as the rest of the game holds it: its state, pose and switch, placing and turning it,
// stopping it and moving its state machine. Placing goes through the navigation agent wrapper, so a
// placed antagonist stands on the mesh, also while it is switched off. (The voice reactions to state
// changes, noises and steps come with its voice.)

#include <memory>
#include <utility>

#include "engine/di/Lifecycle.h"
#include "engine/math/Types.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/body/AntagonistBindings.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/core/IChangableTransform.h"

namespace MainGame::AntagonistBrain {

class Antagonist final : public engine::IDisposable, public Movement::IChangableTransform {
public:
    // `bindings` is the scene's antagonist (a scene component); it must outlive the facade.
    Antagonist(std::shared_ptr<AntagonistBindings> bindings,
               std::shared_ptr<States::AntagonistStateMachine> machine)
        : _bindings(std::move(bindings)),
          _antagonistBody(&_bindings->Body()),
          _antagonistState(std::move(machine)) {}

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

    void Dispose() override {}

private:
    std::shared_ptr<AntagonistBindings> _bindings;
    AntagonistBody* _antagonistBody;
    std::shared_ptr<States::AntagonistStateMachine> _antagonistState;
};

}  // namespace MainGame::AntagonistBrain
