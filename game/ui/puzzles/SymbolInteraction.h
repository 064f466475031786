#pragma once
// One glowing sign of the symbol photo puzzle. Using it walks the player up, frames the sign, brings up the
// photo camera for its shot with the screen's flash, counts the photo ("{0}/{1}" on _counterText) and fades
// the glow to _endPropertyValue; the last sign of SymbolsModel puts the photo item into the player's hands
// (dropping what they held). The sign is used up (saved Disposed) as the photo starts, so an interrupted
// photo still counts; a reload shows it dim and unusable.
//
//   {"type": "SymbolInteraction", "_data": "Entities/SignA", "_comeInteraction":
//   "SignA/Approach:ComeToInteraction",
//    "_changeCameraView": "SignA/View:ChangeCameraView", "_cameraMeshAnimator": "SignA/PhotoCamera:Animator",
//    "_renderer": "SignA/Mesh:MeshRenderer", "_photoItemMockup": "SignA/PhotoSpot",
//    "_counterText": "HUD/SymbolsCounter:Text", "_flashEvents": [], "_collectEvents": [],
//    "_collectAllEvents": [], "_materialPropertyName": "_Glow", "_endPropertyValue": 0.5,
//    "_signAnimationDuration": 5, "_cameraAnimationDuration": 5}
//
// Permissions (made with the component, since the continuous updater reads them before injection): lock
// LockFull, antagonist watching and enabled, the return button shown, nothing else; the exit adds the held
// item. The routine: approach -> framing -> flash and wait -> fade and exit (OnExit, then the collect
// events). Interrupt cuts it short at any wait: the view at its defaults, the camera model hidden, the sign
// dim, OnInterrupted and never OnExit.

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/ISpawner.h"
#include "game/core/events/IEvent.h"
#include "game/game_state/ContiniousPermissions.h"
#include "game/interaction/DisposeInteraction.h"
#include "game/presentation/animation/ChangeCameraView.h"
#include "game/presentation/interactions/ComeToInteraction.h"

namespace MainGame::Character {
class Player;
}
namespace MainGame::Items {
class Item;
}
namespace MainGame::Puzzles {
class SymbolsModel;
}
namespace MainGame::UI {
class VisualizationService;
}

namespace MainGame::Interaction {

class SymbolInteraction final : public DisposeInteraction, public IContinuous {
public:
    static void Describe(engine::Fields<SymbolInteraction>& f) {
        f.Base<DisposeInteraction>()
            .Ref("_comeInteraction", &SymbolInteraction::_comeInteraction)
            .Ref("_changeCameraView", &SymbolInteraction::_changeCameraView)
            .Ref("_cameraMeshAnimator", &SymbolInteraction::_cameraMeshAnimator)
            .Ref("_renderer", &SymbolInteraction::_renderer)
            .Ref("_photoItemMockup", &SymbolInteraction::_photoItemMockup)
            .Ref("_counterText", &SymbolInteraction::_counterText)
            .Field("_flashEvents", &SymbolInteraction::_flashEvents)
            .Field("_collectEvents", &SymbolInteraction::_collectEvents)
            .Field("_collectAllEvents", &SymbolInteraction::_collectAllEvents)
            .Field("_materialPropertyName", &SymbolInteraction::_materialPropertyName)
            .Field("_endPropertyValue", &SymbolInteraction::_endPropertyValue)
            .Field("_signAnimationDuration", &SymbolInteraction::_signAnimationDuration)
            .Field("_cameraAnimationDuration", &SymbolInteraction::_cameraAnimationDuration);
    }

    SymbolInteraction() = default;
    // The editor data; the copy has its own permission record and no run.
    SymbolInteraction(const SymbolInteraction& other);
    HUSH_CLONABLE(SymbolInteraction)
    void OnCloned(const engine::CloneMap& map) override;

    // Raised with the photographed and all signs' counts when the counter text is set ("1/3").
    engine::Event<int, int> OnCounterChanged;

    // Every service is required (ArgumentNullException).
    void Construct(std::shared_ptr<Puzzles::SymbolsModel> model, std::shared_ptr<Character::Player> player,
                   std::shared_ptr<UI::VisualizationService> visualizationService,
                   std::shared_ptr<ISpawner<Items::Item>> spawner);

    [[nodiscard]] std::shared_ptr<ContiniousPermissions> Permessions() override {
        return _permessions.Permissions;
    }
    void Interrupt() override;

    // The glow as the fade runs (the material's own until the first fade or dimming).
    [[nodiscard]] float GlowValue() const { return _glowValue; }

protected:
    void OnInteract(Character::Player& actor) override;
    void OnDisposeInitialize() override;
    void OnAvailableInitialize() override;
    void OnDestroy() override;

private:
    engine::Task<> PhotoRoutine();
    engine::Task<> ExitStep(engine::CancellationToken token);
    [[nodiscard]] ComeToInteraction& Approach() const;
    [[nodiscard]] Animations::ChangeCameraView& View() const;
    [[nodiscard]] std::string SymbolId() const;
    void ShowCameraMesh(bool shown);
    void StartGlowFade();
    void SetSignGlow(float glow);
    void WriteGlow(float glow);

    engine::Ref<ComeToInteraction> _comeInteraction;
    engine::Ref<Animations::ChangeCameraView> _changeCameraView;
    engine::Ref<engine::Animator> _cameraMeshAnimator;
    engine::Ref<engine::Renderer> _renderer;
    engine::Ref<engine::Transform> _photoItemMockup;
    engine::Ref<engine::Text> _counterText;
    Events::EventList _flashEvents;
    Events::EventList _collectEvents;
    Events::EventList _collectAllEvents;
    std::string _materialPropertyName = "_Glow";
    float _endPropertyValue = 0.5f;
    float _signAnimationDuration = 5;
    float _cameraAnimationDuration = 5;
    std::shared_ptr<Puzzles::SymbolsModel> _model;
    std::shared_ptr<Character::Player> _player;
    std::shared_ptr<UI::VisualizationService> _visualizationService;
    std::shared_ptr<ISpawner<Items::Item>> _spawner;
    Extensions::Async::AsyncExtensions::Source _token;
    ContiniousPermissions::Data _permessions;
    engine::Tween _tween;
    std::unique_ptr<engine::MaterialPropertyBlock> _propertyBlock;
    float _glowValue = 0;
};

}  // namespace MainGame::Interaction
