/*
 * Interacting starts `Move` without awaiting it. It runs up to its first suspension before the
 * player is placed, so with no animation both event lists have run by then; with one, the end
 * events wait for it to finish.
 */
#include "game/environment/movers/MovePlayerInteration.h"

#include "engine/scene/Instantiate.h"
#include "game/core/ExtensionUtilities.h"
#include "game/player/Player.h"

namespace MainGame::Interaction {

using Extensions::ExtensionUtilities;

void MovePlayerInteration::OnCloned(const engine::CloneMap& map) {
    map.Remap(_moveAnimation);
    map.Remap(_movePoint);
    engine::CloneValues(_startInteraction, map);
    engine::CloneValues(_endInteraction, map);
}

void MovePlayerInteration::OnInteract(Character::Player& actor) {
    Move().Forget();
    if (const engine::Transform* point = _movePoint.Get())
        actor.SetPositionAndRotation(point->position(), point->rotation());
}

engine::Task<> MovePlayerInteration::Move() {
    ExtensionUtilities::Invoke(_startInteraction);
    if (Animations::BaseAnimation* animation = _moveAnimation.Get()) {
        // Taken before the await: the component may be gone when the animation ends, and
        // `_endInteraction` may be touched only while `alive` holds.
        const auto life = Life();
        co_await animation->Play();
        if (!life->alive) co_return;
    }
    ExtensionUtilities::Invoke(_endInteraction);
}

}  // namespace MainGame::Interaction
