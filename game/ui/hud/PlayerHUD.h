#pragma once
// The widgets drawn over the first-person view, one small operation each; VisualizationService decides
// when. The switcher fields name components that are IAnimatableSwitchers (SwitchButtonFade,
// AnimatableOpenSwitcher). On desktop the first update moves the hint notification to its desktop
// animation state and starts the hint canvas transparent.
//
// Content ("type": "PlayerHUD"): "_lookAt" (Image), "_playerHUD", "_aimPoint", "_pauseButton" (objects),
// "_interactionImage" (Image), "_interactionGroup" (CanvasGroup), "_crouchUI", "_interactUI", "_backUI",
// "_apply", "_moveUI", "_dropUI", "_hint", "_pause", "_backpack" (switchers), "_hintNotification"
// (TemporarySwitchSprite), "_save" (TemporaryFader), "_hintCanvas" (CanvasGroup), "_backpackVisualization"
// (BackpackVisualization), "_flashTimeline" (PlayableDirector), "_vignette" (Animator),
// "_hintPCAnimationName".

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/content/Sprite.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/core/PlatformSettings.h"
#include "game/player/IBackpack.h"
#include "game/ui/hud/BackpackVisualization.h"
#include "game/ui/hud/IAnimatableSwitcher.h"
#include "game/ui/hud/TemporarySwitchSprite.h"
#include "game/ui/presentation/TemporaryFader.h"

namespace MainGame::UI {

class PlayerHUD final : public engine::Behaviour, public engine::IDisposable {
public:
    PlayerHUD() = default;
    // A copy has the editor data, not the injected settings or the start-up.
    PlayerHUD(const PlayerHUD& other);
    HUSH_CLONABLE(PlayerHUD)
    void OnCloned(const engine::CloneMap& map) override;

    void Construct(std::shared_ptr<const PlatformSettings> platformSettings) {
        _platformSettings = std::move(platformSettings);
    }

    void ShowCrouch() { Enable(_crouchUI, "_crouchUI"); }
    void HideCrouch() { Disable(_crouchUI, "_crouchUI"); }
    void ShowInteraction() { Enable(_interactUI, "_interactUI"); }
    void HideInteraction() { Disable(_interactUI, "_interactUI"); }
    void SetInteractionIcon(const engine::Sprite& sprite);
    void SetInteractionColor(const engine::Color& color);
    // Whether the interaction icon ignores the HUD's opacity.
    void IgnoreInteractionGroup(bool ignore);
    void ShowDropButton() { Enable(_dropUI, "_dropUI"); }
    void HideDropButton() { Disable(_dropUI, "_dropUI"); }
    void ShowApplyButton() { Enable(_apply, "_apply"); }
    void HideApplyButton() { Disable(_apply, "_apply"); }
    void ShowBackButton() { Enable(_backUI, "_backUI"); }
    void HideBackButton() { Disable(_backUI, "_backUI"); }
    void ShowMovement() { Enable(_moveUI, "_moveUI"); }
    void HideMovement() { Disable(_moveUI, "_moveUI"); }
    void ShowPause() { Enable(_pause, "_pause"); }
    void HidePause() { Disable(_pause, "_pause"); }
    void ShowBackpack() { Enable(_backpack, "_backpack"); }
    void HideBackpack() { Disable(_backpack, "_backpack"); }
    void ShowHint() { Enable(_hint, "_hint"); }
    // The notification returns to its default sprite first.
    void HideHint();
    void NewHint();
    void ShowSave();
    void SetItemsCount(Items::BackpackItemType type, int number);
    void EnableLookAt() { SetLookAt(true); }
    void DisableLookAt() { SetLookAt(false); }
    // Every switcher off and the aim point hidden; the look image stays as it is.
    void HideAll();
    void PlayVignetteAnimation() { SetPulse(true); }
    void StopVignetteAnimation() { SetPulse(false); }
    // Plays the flash timeline from its start and ends when it stops playing, or early (cancelled) when
    // `token` is cancelled; the timeline itself plays on then.
    engine::Task<> PlayPhotoFlash(engine::CancellationToken token);
    void Dispose() override;

    [[nodiscard]] bool IsVignettePulsing() const { return _pulse; }
    [[nodiscard]] BackpackVisualization& Backpack() const;

    static void Describe(engine::Fields<PlayerHUD>& f) {
        f.Ref("_lookAt", &PlayerHUD::_lookAt)
            .Ref("_playerHUD", &PlayerHUD::_playerHUD)
            .Ref("_aimPoint", &PlayerHUD::_aimPoint)
            .Ref("_pauseButton", &PlayerHUD::_pauseButton)
            .Ref("_interactionImage", &PlayerHUD::_interactionImage)
            .Ref("_interactionGroup", &PlayerHUD::_interactionGroup)
            .Ref("_crouchUI", &PlayerHUD::_crouchUI)
            .Ref("_interactUI", &PlayerHUD::_interactUI)
            .Ref("_backUI", &PlayerHUD::_backUI)
            .Ref("_apply", &PlayerHUD::_apply)
            .Ref("_moveUI", &PlayerHUD::_moveUI)
            .Ref("_dropUI", &PlayerHUD::_dropUI)
            .Ref("_hint", &PlayerHUD::_hint)
            .Ref("_pause", &PlayerHUD::_pause)
            .Ref("_backpack", &PlayerHUD::_backpack)
            .Ref("_hintNotification", &PlayerHUD::_hintNotification)
            .Ref("_save", &PlayerHUD::_save)
            .Ref("_hintCanvas", &PlayerHUD::_hintCanvas)
            .Ref("_backpackVisualization", &PlayerHUD::_backpackVisualization)
            .Ref("_flashTimeline", &PlayerHUD::_flashTimeline)
            .Ref("_vignette", &PlayerHUD::_vignette)
            .Field("_hintPCAnimationName", &PlayerHUD::_hintPCAnimationName);
    }

protected:
    void Update() override;

private:
    static void Enable(const engine::Ref<IAnimatableSwitcher>& switcher, const char* field);
    static void Disable(const engine::Ref<IAnimatableSwitcher>& switcher, const char* field);
    static void Dispose(const engine::Ref<IAnimatableSwitcher>& switcher);
    void SetLookAt(bool enabled);
    void SetPulse(bool pulse);
    void DesktopStart();

    engine::Ref<engine::Image> _lookAt;
    engine::Ref<engine::GameObject> _playerHUD;
    engine::Ref<engine::GameObject> _aimPoint;
    engine::Ref<engine::GameObject> _pauseButton;
    engine::Ref<engine::Image> _interactionImage;
    engine::Ref<engine::CanvasGroup> _interactionGroup;
    engine::Ref<IAnimatableSwitcher> _crouchUI;
    engine::Ref<IAnimatableSwitcher> _interactUI;
    engine::Ref<IAnimatableSwitcher> _backUI;
    engine::Ref<IAnimatableSwitcher> _apply;
    engine::Ref<IAnimatableSwitcher> _moveUI;
    engine::Ref<IAnimatableSwitcher> _dropUI;
    engine::Ref<IAnimatableSwitcher> _hint;
    engine::Ref<IAnimatableSwitcher> _pause;
    engine::Ref<IAnimatableSwitcher> _backpack;
    engine::Ref<TemporarySwitchSprite> _hintNotification;
    engine::Ref<Animations::TemporaryFader> _save;
    engine::Ref<engine::CanvasGroup> _hintCanvas;
    engine::Ref<BackpackVisualization> _backpackVisualization;
    engine::Ref<engine::PlayableDirector> _flashTimeline;
    engine::Ref<engine::Animator> _vignette;
    std::string _hintPCAnimationName;
    std::shared_ptr<const PlatformSettings> _platformSettings;
    bool _started = false;
    bool _pulse = false;
};

}  // namespace MainGame::UI
