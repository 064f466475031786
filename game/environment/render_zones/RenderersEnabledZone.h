#pragma once
// Draws a set of renderers, keeps a set of objects active and a set of audio sources loud only while the
// zone is active: while the player's viewpoint (colliders tagged "RenderController") is inside the outer
// volume, or, with an inner volume, while it is inside that one or a door of the zone is open. Without an
// inner volume the doors are not watched. A second after it starts the zone is updated once; it starts
// active, so the scene is authored with everything on.
//
//   {"type": "RenderersEnabledZone", "_renderers": ["Cellar/Shelf:MeshRenderer"],
//    "_objectsToDisable": ["Cellar/Lamp"], "_audioSources": ["Cellar/Drip:AudioSource"],
//    "_maxVolume": 1, "_minVolume": 0, "_outerTrigger": "Near:SimpleTrigger",
//    "_innerTrigger": "Cellar:SimpleTrigger", "_doors": ["Door/Leaf:Opening"], "_meshActiveDoors": []}
//
// Counts never go below 0 (an exit without its enter, a door open before the zone was enabled).

#include <memory>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/core/Subscriptions.h"
#include "game/interaction/MeshActiveOpening.h"
#include "game/interaction/Opening.h"
#include "game/interaction/SimpleTrigger.h"

namespace Utils {

class RenderersEnabledZone final : public engine::Behaviour {
public:
    HUSH_CLONABLE(RenderersEnabledZone)
    static void Describe(engine::Fields<RenderersEnabledZone>& f) {
        f.Ref("_renderers", &RenderersEnabledZone::_renderers)
            .Ref("_objectsToDisable", &RenderersEnabledZone::_objectsToDisable)
            .Ref("_audioSources", &RenderersEnabledZone::_audioSources)
            .Field("_maxVolume", &RenderersEnabledZone::_maxVolume)
            .Field("_minVolume", &RenderersEnabledZone::_minVolume)
            .Ref("_outerTrigger", &RenderersEnabledZone::_outerTrigger)
            .Ref("_innerTrigger", &RenderersEnabledZone::_innerTrigger)
            .Ref("_doors", &RenderersEnabledZone::_doors)
            .Ref("_meshActiveDoors", &RenderersEnabledZone::_meshActiveDoors);
    }

    RenderersEnabledZone() = default;
    // Copies the editor data; the counts and subscriptions stay with the original.
    RenderersEnabledZone(const RenderersEnabledZone& other);
    ~RenderersEnabledZone() override;

    [[nodiscard]] int OuterCollisionCount() const { return _outerCollisionCount; }
    [[nodiscard]] int InnerCollisionCount() const { return _innerCollisionCount; }
    [[nodiscard]] int OpenedDoorCount() const { return _openedDoorCount; }
    // The state last applied.
    [[nodiscard]] bool RenderEnabled() const { return _renderEnabled; }

    void OnCloned(const engine::CloneMap& map) override;

protected:
    // InvalidOperationException when `_outerTrigger` is not set.
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> UpdateAfterStart(engine::CancellationToken token);
    void Enter(engine::Collider& other, int& count);
    void Exit(engine::Collider& other, int& count);
    void DoorOpened(const MainGame::Interaction::IOpening& door);
    void DoorClosed(const MainGame::Interaction::IOpening& door);
    void UpdateZone();

    std::vector<engine::Ref<engine::Renderer>> _renderers;
    std::vector<engine::Ref<engine::GameObject>> _objectsToDisable;
    std::vector<engine::Ref<engine::AudioSource>> _audioSources;
    float _maxVolume = 1;
    float _minVolume = 0;
    engine::Ref<MainGame::Interaction::SimpleTrigger> _outerTrigger;
    engine::Ref<MainGame::Interaction::SimpleTrigger> _innerTrigger;
    std::vector<engine::Ref<MainGame::Interaction::Opening>> _doors;
    std::vector<engine::Ref<MainGame::Interaction::MeshActiveOpening>> _meshActiveDoors;
    MainGame::Events::Subscriptions _subscriptions;
    std::vector<engine::Subscription> _volumeSubscriptions;
    int _outerCollisionCount = 0;
    int _innerCollisionCount = 0;
    int _openedDoorCount = 0;
    bool _renderEnabled = true;
    std::unique_ptr<engine::CancellationTokenSource> _cts;
};

}  // namespace Utils
