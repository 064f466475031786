/*
 * Runs a door worked both by the player's use and by agents in its trigger, turning its leaves
 * away from whoever is in charge. _priority holds the priority of that agent: entering can raise
 * it, leaving hands it to the strongest agent still inside, and 0 leaves the door free to all.
 * Interaction and TryClose check it before changing state. The swing direction is chosen before
 * the state change that moves the leaves, and Subscribe must be matched by Unsubscribe because the
 * handlers capture this.
 */
#include "game/interaction/TwoSideDoor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Exception.h"
#include "engine/math/Math.h"
#include "game/interaction/OpeningStates.h"

namespace MainGame::Interaction {

TwoSideDoor::TwoSideDoor(Settings settings, engine::Ref<DoorsAgentTrigger> trigger,
                         engine::Ref<engine::NavMeshObstacle> obstacle,
                         engine::Ref<engine::Transform> forward)
    : OpenInteraction(std::move(settings)),
      _trigger(std::move(trigger)),
      _obstacle(std::move(obstacle)),
      _forward(std::move(forward)) {}

// The agents inside, the held priority and the event tokens are not copied, as they belong to the
// original's own trigger visits. The player is shared with the original.
TwoSideDoor::TwoSideDoor(const TwoSideDoor& other)
    : OpenInteraction(other),
      IClosing(other),
      _trigger(other._trigger),
      _obstacle(other._obstacle),
      _forward(other._forward),
      _changeRotation(other._changeRotation),
      _player(other._player) {}

void TwoSideDoor::OnCloned(const engine::CloneMap& map) {
    OpenInteraction::OnCloned(map);
    map.Remap(_trigger);
    map.Remap(_obstacle);
    map.Remap(_forward);
}

void TwoSideDoor::SetStates() {
    _states[OpeningState::Open] = std::make_shared<States::Opening::OpenState>(Opening, _obstacle);
    _states[OpeningState::Closed] = std::make_shared<States::Opening::CloseState>(Opening, _obstacle);
    _states[OpeningState::Locked] = std::make_shared<States::Opening::LockState>();
    // LockState is built without the obstacle, so a door that is already locked at this point gets
    // its obstacle switched on directly.
    if (Locked()) {
        if (auto* obstacle = _obstacle.Get()) obstacle->SetEnabled(true);
    }
}

void TwoSideDoor::Subscribe() {
    if (auto* trigger = _trigger.Get()) {
        _enterToken =
            trigger->OnCharacterEnter.Subscribe([this](IDoorsOpening& agent) { CharacterEnter(agent); });
        _exitToken =
            trigger->OnCharacterExit.Subscribe([this](IDoorsOpening& agent) { CharacterExit(agent); });
    }
    ExtendSubscribes();
}

void TwoSideDoor::Unsubscribe() {
    if (auto* trigger = _trigger.Get()) {
        trigger->OnCharacterEnter.Unsubscribe(_enterToken);
        trigger->OnCharacterExit.Unsubscribe(_exitToken);
    }
    ExtendUnsubscribes();
}

void TwoSideDoor::Inject(std::shared_ptr<IDoorsOpening> player) {
    _player = std::move(player);
}

void TwoSideDoor::OnInteract(Character::Player&) {
    if (!_player) throw engine::InvalidOperationException(name() + " was given no player to open for");
    DefaultInteraction(*_player);
}

// While available, an equal priority is enough: with _priority 2, an actor of 2 passes and one of
// 1 is refused. While unavailable, only a free door (0) responds.
void TwoSideDoor::DefaultInteraction(const IDoorsOpening& actor) {
    const bool allowed = IsAvailable() ? (actor.Priority() >= _priority || _priority == 0) : _priority == 0;
    if (!allowed) return;
    SwitchRotation(actor);
    SwitchStateTitle();
    ChangeState();
}

// Stricter than an interaction: with _priority 2 the caller needs at least 3, so an equal cannot
// shut the door on the agent holding it.
bool TwoSideDoor::TryClose(int priority) {
    if (StateTitle() != OpeningState::Open || !(_priority == 0 || _priority < priority)) return false;
    MoveToState(OpeningState::Closed);
    return true;
}

void TwoSideDoor::CharacterEnter(IDoorsOpening& agent) {
    _agents.emplace_back(&agent);
    if (Locked()) return;
    // Strictly greater, so among equals the first to enter keeps the swing direction.
    if (agent.Priority() > _priority || _priority == 0) {
        _priority = agent.Priority();
        SwitchRotation(agent);
    }
    // Independent of the priority test: a weaker agent can still open a closed door, in the
    // direction already set.
    if (StateTitle() == OpeningState::Closed && agent.AutoOpen()) {
        SwitchStateTitle();
        ChangeState();
    }
}

void TwoSideDoor::CharacterExit(IDoorsOpening& agent) {
    const auto it =
        std::find_if(_agents.begin(), _agents.end(), [&](const auto& a) { return a.Get() == &agent; });
    if (it != _agents.end()) _agents.erase(it);
    // Agents destroyed while inside never left through the trigger.
    std::erase_if(_agents, [](const auto& a) { return !a; });
    if (Locked()) return;
    // Only a departure at the held priority changes who is in charge. With agents of 1 and 3
    // inside, the 1 leaving changes nothing, while the 3 leaving drops _priority to 1 and turns
    // the swing for the remaining agent.
    if (agent.Priority() != _priority) return;
    IDoorsOpening* holder = nullptr;
    for (const auto& a : _agents) {
        // Dereferencing is fine because empty references were erased above; on a tie the earliest
        // entrant wins.
        if (!holder || a->Priority() > holder->Priority()) holder = a.Get();
    }
    if (!holder) {
        _priority = 0;
        return;
    }
    _priority = holder->Priority();
    SwitchRotation(*holder);
}

void TwoSideDoor::SwitchRotation(const IDoorsOpening& agent) {
    if (!_changeRotation) return;
    SwingAwayFrom(Opening, GetAngle(agent));
}

void SwingAwayFrom(const std::vector<engine::Ref<Interaction::Opening>>& leaves, float angle) {
    // Exactly 90 degrees counts as backward, and the 0 that DoorAngle returns for degenerate input
    // as forward.
    const bool forward = angle < 90;
    for (const auto& opening : leaves) {
        auto* o = opening.Get();
        if (!o) continue;
        if (forward) {
            o->SetForwardRotation();
        } else {
            o->SetBackwardRotation();
        }
    }
}

float TwoSideDoor::GetAngle(const IDoorsOpening& agent) const {
    return DoorAngle(transform(), _forward.Get(), agent.Position());
}

// Angle in degrees between the direction from agent to door and the offset from door to marker;
// the marker's position matters, not its facing. With the door at the origin and the marker at (0,
// 0, 1), an agent at (0, 5, -2) gives 0 and one at (0, 0, 2) gives 180.
float DoorAngle(const engine::Transform& door, const engine::Transform* forward,
                const engine::Vector3& agent) {
    const engine::Vector3 at = door.position();
    // Borrowing the door's height for the agent removes any vertical difference from the
    // direction.
    engine::Vector3 d = at - engine::Vector3(agent.x, at.y, agent.z);
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    d = length > 1e-5f ? d / length : engine::Vector3(0, 0, 0);
    const engine::Vector3 f = forward ? forward->position() - at : engine::Vector3(0, 0, 0);
    const float root = std::sqrt((d.x * d.x + d.y * d.y + d.z * d.z) * (f.x * f.x + f.y * f.y + f.z * f.z));
    // Reached when the marker is absent or at the door's position, or the agent stands on the
    // door's spot; it avoids dividing by zero.
    if (root < 1e-15f) return 0;
    // Rounding can push the quotient slightly past 1, where acos would return NaN.
    const float cosine = std::clamp((d.x * f.x + d.y * f.y + d.z * f.z) / root, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}

}  // namespace MainGame::Interaction
