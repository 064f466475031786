/*
 * Mirrors another interaction through two subscriptions held from enable to disable, and sends a
 * use through its public Interact, the same entry a direct use takes.
 */
#include "game/presentation/interactions/InteractionImitator.h"

namespace MainGame::Interaction {

void InteractionImitator::OnEnable() {
    EnvironmentInteraction* imitated = _imitationableInteraction.Get();
    if (!imitated) return;
    _available = imitated->OnAvailableChanged.Connect([this](bool value) { SetIsAvailable(value); });
    _visible = imitated->OnVisibleChanged.Connect([this](bool value) { TrySetVisible(value); });
}

// The handlers capture this component, so they must not outlast it.
void InteractionImitator::OnDisable() {
    _available.Reset();
    _visible.Reset();
}

void InteractionImitator::OnInteract(Character::Player& actor) {
    if (!IsAvailable()) return;
    if (EnvironmentInteraction* imitated = _imitationableInteraction.Get()) imitated->Interact(actor);
}

}  // namespace MainGame::Interaction
