/*
 * Planks are handled by index: construction records one start pose per list entry, and the return
 * to Available reads it back from the same index. A thrown object leads to Break, which lets the
 * planks fly from where they stand, while OnDisposeInitialize puts them straight at their marked
 * broken poses without push or events. Both leave the object on "Ignore Raycast", and
 * OnMoveToState undoes that.
 */
#include "game/presentation/throw_targets/WeakFence.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/core/ExtensionUtilities.h"
#include "game/interaction/IThrowable.h"
#include "game/presentation/throw_targets/ThrowContact.h"

namespace MainGame::Interaction {

using Extensions::ExtensionUtilities;
using Utils::Transformation::TransformPoint;

void WeakFence::OnCloned(const engine::CloneMap& map) {
    for (auto& plank : _rigidbodies) {
        map.Remap(plank.Body);
        map.Remap(plank.Position);
    }
    engine::CloneValues(_startInteraction, map);
}

void WeakFence::Construct() {
    _startPoints.clear();
    for (const auto& plank : _rigidbodies) {
        // One point per entry, so the points stay in step with the list; a missing body keeps a default.
        const engine::Rigidbody* body = plank.Body.Get();
        if (!body) {
            // With planks A, missing, C the points are A, default, C, so index 2 still belongs to
            // C.
            _startPoints.emplace_back();
            continue;
        }
        const engine::Transform& transform = body->transform();
        _startPoints.emplace_back(transform.position(), transform.rotation(), transform.localScale(), false);
    }
    InteractableEntity::Construct();
}

void WeakFence::OnTriggerEnter(engine::Collider& other) {
    if (IsDisposed() || !other.gameObject().GetComponent<IThrowable>()) return;
    Break();
}

void WeakFence::Break() {
    ExtensionUtilities::Invoke(_startInteraction);
    Dispose();
    for (const auto& plank : _rigidbodies) {
        engine::Rigidbody* body = plank.Body.Get();
        if (!body) continue;
        // Physics ignores forces on a kinematic body, so the plank is released before it is
        // pushed.
        body->SetIsKinematic(false);
        body->AddForce(engine::Vector3(0, 0, 1) * _pushForce);
    }
    MoveToLayer(gameObject(), "Ignore Raycast");
}

void WeakFence::OnDisposeInitialize() {
    for (const auto& plank : _rigidbodies) {
        engine::Rigidbody* body = plank.Body.Get();
        if (!body) continue;
        // A plank without a marker stays where it is and is only released.
        if (const engine::Transform* broken = plank.Position.Get()) {
            body->SetPosition(broken->position());
            body->SetRotation(broken->rotation());
        }
        body->SetIsKinematic(false);
    }
    MoveToLayer(gameObject(), "Ignore Raycast");
}

void WeakFence::OnMoveToState() {
    if (StateTitle() == DisposableState::Disposed) return;
    // The second bound matters before Construct has run: no points exist yet, so no plank is
    // moved.
    for (std::size_t i = 0; i < _rigidbodies.size() && i < _startPoints.size(); ++i) {
        engine::Rigidbody* body = _rigidbodies[i].Body.Get();
        if (!body) continue;
        body->SetIsKinematic(true);
        body->SetPosition(_startPoints[i].Position);
        body->SetRotation(_startPoints[i].Rotation);
    }
    MoveToLayer(gameObject(), "Interaction");
}

}  // namespace MainGame::Interaction
