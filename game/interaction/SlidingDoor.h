#pragma once
// Standalone doors that open whenever an agent enters their trigger and close when the last one has left,
// and block navigation only while locked. A locked door ignores agents and does not move: locked while open,
// it stays open.
//
//   {"type": "SlidingDoor", "_trigger": "Gate/Zone:DoorsAgentTrigger", "_obstacle": "Gate:NavMeshObstacle",
//    "_stateTitle": "Closed", "_opening": ["Gate/Panel:Opening"]}
//   ClownTeeth: the same with "_wayPoints": [...]; ActivateMeshDoor: "_opening": "Gate:MeshActiveOpening"
//
// The event action lists are given in code (Settings). AgentDoor holds what the family shares.

#include <memory>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/core/events/IEvent.h"
#include "game/interaction/DoorsAgentTrigger.h"
#include "game/interaction/IDoorsOpening.h"
#include "game/interaction/ISwitchableWayPoint.h"
#include "game/interaction/MeshActiveOpening.h"
#include "game/interaction/Opening.h"
#include "game/save/OpeningState.h"
#include "game/save/StateSwitcher.h"

namespace MainGame::Interaction {

using OpeningState = States::Opening::OpeningState;

class AgentDoor : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AgentDoor>& f) {
        f.Ref("_trigger", &AgentDoor::_trigger)
            .Ref("_obstacle", &AgentDoor::_obstacle)
            .Field("_stateTitle", &AgentDoor::_stateTitle);
    }

    struct Settings {
        engine::Ref<DoorsAgentTrigger> trigger;
        engine::Ref<engine::NavMeshObstacle> obstacle;
        OpeningState stateTitle = OpeningState::Open;
        Events::EventList openingEvents;
        Events::EventList closingEvents;
    };

    ~AgentDoor() override;

    [[nodiscard]] OpeningState StateTitle() const { return _stateTitle; }
    [[nodiscard]] bool Opened() const { return _stateTitle == OpeningState::Open; }
    [[nodiscard]] bool Closed() const { return _stateTitle == OpeningState::Closed; }

    // Sets the state and applies it without actions. ArgumentOutOfRangeException naming "state" for a value
    // outside the enumeration (the state is then left as it was).
    void InitState(OpeningState state);
    // Sets the state and applies it, with the opening (closing) actions for Open (Closed). No check against
    // the current state: Open on an open door runs its actions and restarts the movement.
    void MoveToState(OpeningState state);
    // The actions and the movement, leaving the state alone.
    void MoveOpenState();
    void MoveCloseState();
    // Whatever the priority: an open door closes, with its closing actions.
    bool TryClose(int priority);

    void CharacterEnter(IDoorsOpening& agent);
    void CharacterExit(IDoorsOpening& agent);

    void OnCloned(const engine::CloneMap& map) override;

protected:
    AgentDoor() = default;
    explicit AgentDoor(Settings settings);
    AgentDoor(const AgentDoor& other);

    // What each member of the family moves and switches.
    virtual void DoOpen() = 0;
    virtual void DoClose() = 0;
    virtual void DoLock() = 0;

    void SetObstacle(bool enabled);
    // Replaces the token; the movements of the last call stop where they stand.
    engine::CancellationToken RefreshToken();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Event<OpeningState> _onChangeState;  // a switcher's event; these doors never raise it

private:
    void Apply(OpeningState state, bool withActions);

    engine::Ref<DoorsAgentTrigger> _trigger;
    engine::Ref<engine::NavMeshObstacle> _obstacle;
    OpeningState _stateTitle = OpeningState::Open;
    Events::EventList _openingEvents;
    Events::EventList _closingEvents;
    std::unique_ptr<engine::CancellationTokenSource> _token;
    std::vector<engine::Ref<IDoorsOpening>> _agents;
    engine::EventToken _enterToken;
    engine::EventToken _exitToken;
};

class SlidingDoor : public AgentDoor,
                    public IClosing,
                    public IInteractableSwitcher<OpeningState>,
                    public IStateSwitcher<OpeningState> {
public:
    HUSH_CLONABLE(SlidingDoor)
    static void Describe(engine::Fields<SlidingDoor>& f) {
        f.Base<AgentDoor>().Ref("_opening", &SlidingDoor::_opening);
    }

    SlidingDoor() = default;
    SlidingDoor(Settings settings, std::vector<engine::Ref<Opening>> opening)
        : AgentDoor(std::move(settings)), _opening(std::move(opening)) {}
    SlidingDoor(const SlidingDoor& other) : AgentDoor(other), _opening(other._opening) {}

    bool TryClose(int priority) override { return AgentDoor::TryClose(priority); }
    [[nodiscard]] engine::Event<OpeningState>& OnChangeState() override { return _onChangeState; }
    [[nodiscard]] OpeningState StateTitle() const override { return AgentDoor::StateTitle(); }
    // Nothing to apply: MoveToState already did.
    void Initialize() override {}
    void MoveToState(OpeningState state) override { AgentDoor::MoveToState(state); }

    void OnCloned(const engine::CloneMap& map) override;

protected:
    void DoOpen() override;
    void DoClose() override;
    void DoLock() override { SetObstacle(true); }

private:
    std::vector<engine::Ref<Opening>> _opening;
};

// A clown-mouth gate: a sliding door that also switches the antagonist's way points behind it, active while
// it is open or closed and inactive while locked.
class ClownTeeth final : public SlidingDoor {
public:
    HUSH_CLONABLE(ClownTeeth)
    static void Describe(engine::Fields<ClownTeeth>& f) {
        f.Base<SlidingDoor>().Ref("_wayPoints", &ClownTeeth::_wayPoints);
    }

    ClownTeeth() = default;
    ClownTeeth(Settings settings, std::vector<engine::Ref<Opening>> opening,
               std::vector<engine::Ref<ISwitchableWayPoint>> wayPoints)
        : SlidingDoor(std::move(settings), std::move(opening)), _wayPoints(std::move(wayPoints)) {}
    ClownTeeth(const ClownTeeth& other) : SlidingDoor(other), _wayPoints(other._wayPoints) {}

    void OnCloned(const engine::CloneMap& map) override;

protected:
    void DoOpen() override;
    void DoClose() override;
    void DoLock() override;

private:
    void SetWayPoints(bool active);

    std::vector<engine::Ref<ISwitchableWayPoint>> _wayPoints;
};

// Shows and hides two object sets instead of moving parts; set by its owners, not saved.
class ActivateMeshDoor final : public AgentDoor {
public:
    HUSH_CLONABLE(ActivateMeshDoor)
    static void Describe(engine::Fields<ActivateMeshDoor>& f) {
        f.Base<AgentDoor>().Ref("_opening", &ActivateMeshDoor::_opening);
    }

    ActivateMeshDoor() = default;
    ActivateMeshDoor(Settings settings, engine::Ref<MeshActiveOpening> opening)
        : AgentDoor(std::move(settings)), _opening(std::move(opening)) {}
    ActivateMeshDoor(const ActivateMeshDoor& other) : AgentDoor(other), _opening(other._opening) {}

    [[nodiscard]] engine::Event<OpeningState>& OnChangeState() { return _onChangeState; }

    void OnCloned(const engine::CloneMap& map) override;

protected:
    void DoOpen() override;
    void DoClose() override;
    void DoLock() override;

private:
    engine::Ref<MeshActiveOpening> _opening;
};

}  // namespace MainGame::Interaction
