/*
 * Drives doors from the agents standing in a trigger: enter and exit events maintain _agents, and
 * the first arrival at a closed door or the last departure from an open one changes _stateTitle,
 * runs the event list and calls DoOpen or DoClose. The subclasses supply those hooks plus DoLock,
 * which move panels, switch way points or swap meshes and set the navigation obstacle. Explicit
 * state calls go through Apply to the same hooks. OnEnable and OnDisable must stay paired because
 * the trigger handlers capture this.
 */
#include "game/interaction/SlidingDoor.h"

#include <algorithm>
#include <utility>

#include "engine/core/Exception.h"
#include "engine/json/Enums.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/ExtensionUtilities.h"

namespace MainGame::Interaction {

using Extensions::ExtensionUtilities;
using Extensions::Async::AsyncExtensions;

AgentDoor::AgentDoor(Settings settings)
    : _trigger(std::move(settings.trigger)),
      _obstacle(std::move(settings.obstacle)),
      _stateTitle(settings.stateTitle),
      _openingEvents(std::move(settings.openingEvents)),
      _closingEvents(std::move(settings.closingEvents)) {}

// Only the configuration is copied. The cancellation source, the agents inside and the event
// tokens stay empty, so a clone never stops the original's movements or counts its visitors.
AgentDoor::AgentDoor(const AgentDoor& other)
    : engine::Behaviour(other),
      _trigger(other._trigger),
      _obstacle(other._obstacle),
      _stateTitle(other._stateTitle),
      _openingEvents(other._openingEvents),
      _closingEvents(other._closingEvents) {}

// Repeats the cancellation of OnDestroy, so a door deleted without that callback still stops its
// movements.
AgentDoor::~AgentDoor() {
    AsyncExtensions::CancelAndDispose(_token);
}

void AgentDoor::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_token);
}

void AgentDoor::OnCloned(const engine::CloneMap& map) {
    map.Remap(_trigger);
    map.Remap(_obstacle);
}

void AgentDoor::OnEnable() {
    if (auto* trigger = _trigger.Get()) {
        _enterToken =
            trigger->OnCharacterEnter.Subscribe([this](IDoorsOpening& agent) { CharacterEnter(agent); });
        _exitToken =
            trigger->OnCharacterExit.Subscribe([this](IDoorsOpening& agent) { CharacterExit(agent); });
    }
}

void AgentDoor::OnDisable() {
    if (auto* trigger = _trigger.Get()) {
        trigger->OnCharacterEnter.Unsubscribe(_enterToken);
        trigger->OnCharacterExit.Unsubscribe(_exitToken);
    }
}

void AgentDoor::Apply(OpeningState state, bool withActions) {
    if (!engine::IsDefined(state))
        throw engine::ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. (Parameter 'state')");
    // Stored after the check and before the actions, so an action that reads StateTitle sees the
    // new state.
    _stateTitle = state;
    switch (state) {
        case OpeningState::Open:
            if (withActions) ExtensionUtilities::Invoke(_openingEvents);
            DoOpen();
            break;
        case OpeningState::Closed:
            if (withActions) ExtensionUtilities::Invoke(_closingEvents);
            DoClose();
            break;
        // Locking has no event list, so withActions makes no difference here.
        case OpeningState::Locked:
            DoLock();
            break;
    }
}

void AgentDoor::InitState(OpeningState state) {
    Apply(state, false);
}

void AgentDoor::MoveToState(OpeningState state) {
    Apply(state, true);
}

// Since the title stays put, a Closed door moved this way still counts as closed: the next agent
// to enter runs the opening events again.
void AgentDoor::MoveOpenState() {
    ExtensionUtilities::Invoke(_openingEvents);
    DoOpen();
}

void AgentDoor::MoveCloseState() {
    ExtensionUtilities::Invoke(_closingEvents);
    DoClose();
}

// A closed or locked door returns false without running events or touching its movement.
bool AgentDoor::TryClose(int) {
    if (_stateTitle != OpeningState::Open) return false;
    _stateTitle = OpeningState::Closed;
    ExtensionUtilities::Invoke(_closingEvents);
    DoClose();
    return true;
}

// The agent is recorded before the state check, so visitors are counted even while the door is
// open or locked. With two agents, the first opens the door and the second is only added; when one
// leaves, the other still holds it open, and the second departure closes it.
void AgentDoor::CharacterEnter(IDoorsOpening& agent) {
    _agents.emplace_back(&agent);
    if (_stateTitle != OpeningState::Closed) return;
    _stateTitle = OpeningState::Open;
    ExtensionUtilities::Invoke(_openingEvents);
    DoOpen();
}

// Removes a single entry, so an agent that entered twice must exit twice. The list is updated
// before the state is looked at, which keeps it right while the door is locked.
void AgentDoor::CharacterExit(IDoorsOpening& agent) {
    const auto it =
        std::find_if(_agents.begin(), _agents.end(), [&](const auto& a) { return a.Get() == &agent; });
    if (it != _agents.end()) _agents.erase(it);
    // Agents destroyed while inside never left through the trigger.
    std::erase_if(_agents, [](const auto& a) { return !a; });
    if (_stateTitle != OpeningState::Open || !_agents.empty()) return;
    _stateTitle = OpeningState::Closed;
    ExtensionUtilities::Invoke(_closingEvents);
    DoClose();
}

void AgentDoor::SetObstacle(bool enabled) {
    if (auto* obstacle = _obstacle.Get()) obstacle->SetEnabled(enabled);
}

// One source serves a whole open or close, so the next call cancels all panels of the previous one
// together.
engine::CancellationToken AgentDoor::RefreshToken() {
    _token = AsyncExtensions::Refresh(_token);
    return _token->Token();
}

void SlidingDoor::OnCloned(const engine::CloneMap& map) {
    AgentDoor::OnCloned(map);
    for (auto& opening : _opening) map.Remap(opening);
}

void SlidingDoor::DoOpen() {
    // Taken once, outside the loop: refreshing per panel would cancel the panels just started.
    const auto token = RefreshToken();
    for (const auto& opening : _opening) {
        if (auto* o = opening.Get()) o->Open(token).Forget();
    }
    SetObstacle(false);
}

void SlidingDoor::DoClose() {
    const auto token = RefreshToken();
    for (const auto& opening : _opening) {
        if (auto* o = opening.Get()) o->Close(token).Forget();
    }
    // A closed door does not block navigation either; agents must be able to path up to it and
    // through it for the trigger to open it.
    SetObstacle(false);
}

void ClownTeeth::OnCloned(const engine::CloneMap& map) {
    SlidingDoor::OnCloned(map);
    for (auto& wayPoint : _wayPoints) map.Remap(wayPoint);
}

void ClownTeeth::SetWayPoints(bool active) {
    for (const auto& wayPoint : _wayPoints) {
        if (auto* w = wayPoint.Get()) w->SetActive(active);
    }
}

// The base call moves the panels and clears the obstacle; the way points are then enabled, which
// also undoes an earlier lock.
void ClownTeeth::DoOpen() {
    SlidingDoor::DoOpen();
    SetWayPoints(true);
}

void ClownTeeth::DoClose() {
    SlidingDoor::DoClose();
    SetWayPoints(true);
}

// Leaves the token alone, so a panel movement already under way is not cancelled by locking.
void ClownTeeth::DoLock() {
    SetObstacle(true);
    SetWayPoints(false);
}

void ActivateMeshDoor::OnCloned(const engine::CloneMap& map) {
    AgentDoor::OnCloned(map);
    map.Remap(_opening);
}

void ActivateMeshDoor::DoOpen() {
    if (auto* opening = _opening.Get()) opening->Open(true);
    SetObstacle(false);
}

void ActivateMeshDoor::DoClose() {
    if (auto* opening = _opening.Get()) opening->Open(false);
    SetObstacle(false);
}

// Unlike the sliding doors, locking also selects the closed set, so a mesh door locked while open
// does not keep its open look.
void ActivateMeshDoor::DoLock() {
    if (auto* opening = _opening.Get()) opening->Open(false);
    SetObstacle(true);
}

}  // namespace MainGame::Interaction
