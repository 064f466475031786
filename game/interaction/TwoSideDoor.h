#pragma once
// A door of the state machine that swings away from whoever opens it, opens by itself for agents that open
// doors automatically (the antagonist), and is held by the agent of highest priority inside its trigger, so
// the player (2) can neither toggle nor shut it on the antagonist (3).
//
//   {"type": "TwoSideDoor", "Opening": ["Door/Leaf:Opening"], "_stateTitle": "Closed",
//    "_trigger": "Door/Zone:DoorsAgentTrigger", "_obstacle": "Door:NavMeshObstacle", "_forward":
//    "Door/Front"}
//
// The forward swing opens towards the `_forward` marker. While the door is locked, agents are still listed
// but neither the holder nor the swing follows them. When the holder leaves, the earliest entered of the
// highest remaining agents holds the door.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/interaction/DoorsAgentTrigger.h"
#include "game/interaction/IDoorsOpening.h"
#include "game/interaction/OpenInteraction.h"

namespace MainGame::Interaction {

// Degrees between the direction from `agent` (flattened to the door's height) to `door` and the offset of the
// `forward` marker from the door; 0 when either is degenerate or there is no marker. Above 90 the agent
// stands on the marker's side.
[[nodiscard]] float DoorAngle(const engine::Transform& door, const engine::Transform* forward,
                              const engine::Vector3& agent);
// Swings every leaf away from an agent whose DoorAngle is `angle`: forward below 90 degrees, else backward.
void SwingAwayFrom(const std::vector<engine::Ref<Interaction::Opening>>& leaves, float angle);

class TwoSideDoor : public OpenInteraction, public IClosing {
public:
    HUSH_CLONABLE(TwoSideDoor)
    static void Describe(engine::Fields<TwoSideDoor>& f) {
        f.Base<OpenInteraction>()
            .Ref("_trigger", &TwoSideDoor::_trigger)
            .Ref("_obstacle", &TwoSideDoor::_obstacle)
            .Ref("_forward", &TwoSideDoor::_forward)
            .Field("_changeRotation", &TwoSideDoor::_changeRotation);
    }

    TwoSideDoor() = default;
    TwoSideDoor(Settings settings, engine::Ref<DoorsAgentTrigger> trigger,
                engine::Ref<engine::NavMeshObstacle> obstacle, engine::Ref<engine::Transform> forward);
    TwoSideDoor(const TwoSideDoor& other);

    // The player as a door agent: the actor of OnInteract, which this area knows only by name (the player's
    // facade lives above it). Given by the scene's container.
    void Inject(std::shared_ptr<IDoorsOpening> player);

    // Open, and nobody holds it or the holder ranks below `priority`: closes.
    bool TryClose(int priority) override;
    // Toggles the door for `actor` when the door is available and the actor ranks at least as the holder (or
    // nobody holds it); an unavailable door only when nobody holds it. The swing turns away from the actor.
    void DefaultInteraction(const IDoorsOpening& actor);
    void CharacterEnter(IDoorsOpening& agent);
    void CharacterExit(IDoorsOpening& agent);
    // Forward swing below 90 degrees (the agent opposite the marker), backward otherwise; for the next open.
    void SwitchRotation(const IDoorsOpening& agent);

    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnInteract(Character::Player& actor) override;
    void SetStates() override;
    void Subscribe() override;
    void Unsubscribe() override;
    virtual void ExtendSubscribes() {}
    virtual void ExtendUnsubscribes() {}

    // Degrees between the agent-to-door direction (flattened to the door's height) and the door-to-marker
    // offset; 0 when either is degenerate.
    [[nodiscard]] float GetAngle(const IDoorsOpening& agent) const;

private:
    engine::Ref<DoorsAgentTrigger> _trigger;
    engine::Ref<engine::NavMeshObstacle> _obstacle;
    engine::Ref<engine::Transform> _forward;
    bool _changeRotation = true;
    std::vector<engine::Ref<IDoorsOpening>> _agents;
    int _priority = 0;
    std::shared_ptr<IDoorsOpening> _player;  // a copy keeps it: one player per scene
    engine::EventToken _enterToken;
    engine::EventToken _exitToken;
};

}  // namespace MainGame::Interaction
