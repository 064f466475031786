#pragma once
// Hides a set of renderers while the player's viewpoint (a collider tagged "RenderController") is inside
// the object's trigger volume, unless one of the zone's doors is open. A second after it starts the rule is
// applied once, so a viewpoint that starts inside hides them.
//
//   {"type": "RenderersDisabledZone", "_renderers": ["Room/Bed:MeshRenderer"],
//    "_doors": ["Door/Leaf:Opening"], "_meshActiveDoors": ["Hatch:MeshActiveOpening"]}
//
// Doors are counted on their real transitions only (an OnOpening of an open door, an OnClosed of a closed
// one change nothing). Neither count goes below 0: a door already open when the zone was enabled, or an
// exit without its enter, would otherwise hide the renderers behind an open door for good.

#include <memory>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/core/Subscriptions.h"
#include "game/interaction/MeshActiveOpening.h"
#include "game/interaction/Opening.h"

namespace Utils {

class RenderersDisabledZone final : public engine::Behaviour {
public:
    HUSH_CLONABLE(RenderersDisabledZone)
    static void Describe(engine::Fields<RenderersDisabledZone>& f) {
        f.Ref("_renderers", &RenderersDisabledZone::_renderers)
            .Ref("_doors", &RenderersDisabledZone::_doors)
            .Ref("_meshActiveDoors", &RenderersDisabledZone::_meshActiveDoors);
    }

    RenderersDisabledZone() = default;
    // Copies the editor data; the counts and subscriptions stay with the original.
    RenderersDisabledZone(const RenderersDisabledZone& other);
    ~RenderersDisabledZone() override;

    [[nodiscard]] int CollisionCount() const { return _collisionCount; }
    [[nodiscard]] int DoorsCount() const { return _doorsCount; }

    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;

private:
    engine::Task<> ApplyAfterStart(engine::CancellationToken token);
    void DoorOpened(const MainGame::Interaction::IOpening& door);
    void DoorClosed(const MainGame::Interaction::IOpening& door);
    void ApplyRule();
    void SetRenderersEnabled(bool enabled);

    std::vector<engine::Ref<engine::Renderer>> _renderers;
    std::vector<engine::Ref<MainGame::Interaction::Opening>> _doors;
    std::vector<engine::Ref<MainGame::Interaction::MeshActiveOpening>> _meshActiveDoors;
    MainGame::Events::Subscriptions _subscriptions;
    int _collisionCount = 0;
    int _doorsCount = 0;
    std::unique_ptr<engine::CancellationTokenSource> _cts;
};

}  // namespace Utils
