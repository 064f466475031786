/*
 * Runs one sign of the photo puzzle as a coroutine: OnInteract disposes the sign and starts
 * PhotoRoutine, which updates the shared SymbolsModel, then moves through approach, framing, shot
 * and exit. _token links the routine to Interrupt and OnDestroy, which cancel it, and each wait is
 * followed by a check that ends a cancelled run. The glow has its own path, a tween or a direct
 * set, both ending in WriteGlow.
 */
#include "game/ui/puzzles/SymbolInteraction.h"

#include <utility>
#include <vector>

#include "engine/async/Wait.h"
#include "engine/async/WhenAll.h"
#include "engine/content/FieldReaders.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/ExtensionUtilities.h"
#include "game/items/Item.h"
#include "game/player/Player.h"
#include "game/puzzles/SymbolsModel.h"
#include "game/ui/hud/VisualizationService.h"

namespace MainGame::Interaction {

using Extensions::ExtensionUtilities;
using Extensions::Async::AsyncExtensions;

namespace {
// Wraps the delay as a Task<> so it can share a vector with the flash task. The token is taken by
// value because the coroutine outlives the caller's expression.
engine::Task<> Wait(double seconds, engine::CancellationToken token) {
    co_await engine::Delay(seconds, std::move(token));
}
}  // namespace

// The injected services are not copied, so a clone needs its own Construct before it is used.
SymbolInteraction::SymbolInteraction(const SymbolInteraction& other)
    : DisposeInteraction(other),
      _comeInteraction(other._comeInteraction),
      _changeCameraView(other._changeCameraView),
      _cameraMeshAnimator(other._cameraMeshAnimator),
      _renderer(other._renderer),
      _photoItemMockup(other._photoItemMockup),
      _counterText(other._counterText),
      _flashEvents(other._flashEvents),
      _collectEvents(other._collectEvents),
      _collectAllEvents(other._collectAllEvents),
      _materialPropertyName(other._materialPropertyName),
      _endPropertyValue(other._endPropertyValue),
      _signAnimationDuration(other._signAnimationDuration),
      _cameraAnimationDuration(other._cameraAnimationDuration) {}

void SymbolInteraction::OnCloned(const engine::CloneMap& map) {
    map.Remap(_comeInteraction);
    map.Remap(_changeCameraView);
    map.Remap(_cameraMeshAnimator);
    map.Remap(_renderer);
    map.Remap(_photoItemMockup);
    map.Remap(_counterText);
    engine::CloneValues(_flashEvents, map);
    engine::CloneValues(_collectEvents, map);
    engine::CloneValues(_collectAllEvents, map);
}

void SymbolInteraction::Construct(std::shared_ptr<Puzzles::SymbolsModel> model,
                                  std::shared_ptr<Character::Player> player,
                                  std::shared_ptr<UI::VisualizationService> visualizationService,
                                  std::shared_ptr<ISpawner<Items::Item>> spawner) {
    // All four checks run before the first assignment, so a throw leaves the members as they were.
    if (!model) throw engine::ArgumentNullException("model");
    if (!player) throw engine::ArgumentNullException("player");
    if (!visualizationService) throw engine::ArgumentNullException("visualizationService");
    if (!spawner) throw engine::ArgumentNullException("spawner");
    InteractableEntity::Construct();
    _model = std::move(model);
    _player = std::move(player);
    _visualizationService = std::move(visualizationService);
    _spawner = std::move(spawner);
}

void SymbolInteraction::OnDestroy() {
    // The tween's lambdas capture this, so it must not tick after the component is gone.
    _tween.Kill();
    AsyncExtensions::CancelAndDispose(_token);
}

// ---- Parts.

ComeToInteraction& SymbolInteraction::Approach() const {
    // A missing approach or view throws, as the routine cannot run without them; the camera mesh,
    // counter text and renderer are optional and skipped when null.
    ComeToInteraction* approach = _comeInteraction.Get();
    if (!approach)
        throw engine::InvalidOperationException("SymbolInteraction \"" + name() +
                                                "\" has no _comeInteraction");
    return *approach;
}

Animations::ChangeCameraView& SymbolInteraction::View() const {
    Animations::ChangeCameraView* view = _changeCameraView.Get();
    if (!view)
        throw engine::InvalidOperationException("SymbolInteraction \"" + name() +
                                                "\" has no _changeCameraView");
    return *view;
}

std::string SymbolInteraction::SymbolId() const {
    const IEntityData* data = Data();
    return data ? data->Id() : std::string();
}

void SymbolInteraction::ShowCameraMesh(bool shown) {
    if (auto* animator = _cameraMeshAnimator.Get()) animator->gameObject().SetActive(shown);
}

// ---- The photo.

void SymbolInteraction::OnInteract(Character::Player& /*actor*/) {
    // Saved as used before anything else: an interrupted photo still counts.
    Dispose();
    PhotoRoutine().Forget();
}

engine::Task<> SymbolInteraction::PhotoRoutine() {
    // Holds the life record outside the component, so the coroutine can tell after a wait or an
    // event whether this was destroyed before it touches a member.
    const auto life = Life();
    // Refresh gives this run its own source; the local token stays tied to it even if _token is
    // replaced later.
    _token = AsyncExtensions::Refresh(_token);
    const engine::CancellationToken token = _token->Token();
    // The sign is deactivated before the query, so it does not count itself. With three signs, the
    // third photo gets false here, which gives the photo item and later picks _collectAllEvents.
    _model->DeactivateSymbol(SymbolId());
    const bool hasActiveSymbols = _model->HasActiveSymbols();
    if (!hasActiveSymbols) {
        engine::Transform* spot = _photoItemMockup.Get();
        const engine::Transform& pose = spot ? *spot : transform();
        if (Items::Item* photo =
                _spawner->Spawn(_model->PhotoPrefab().get(), pose.position(), pose.rotation())) {
            // The held item is dropped only once the spawn has succeeded, so a failed spawn leaves
            // the player's hands as they were.
            _player->DropItem();
            if (!_player->TryReceive(*photo))
                engine::Log::Warning("The player could not take the symbols photo");
        } else {
            engine::Log::Error("SymbolInteraction \"" + name() + "\" has no photo to give");
        }
    }
    Animations::ChangeCameraView& view = View();
    view.Stop();
    OnEnter.Invoke();
    // A listener of OnEnter may have destroyed the sign.
    if (!life->alive) co_return;

    auto approach = Approach().Play();
    co_await approach;
    // Interrupt has already reset the view and hidden the camera, so a cancelled run must stop
    // here or it would show them again.
    if (!life->alive || token.IsCancellationRequested()) co_return;

    view.ToDefault();
    ShowCameraMesh(true);
    if (auto* animator = _cameraMeshAnimator.Get()) animator->Play("Photo");
    // Includes this sign, deactivated above: the second photo of three shows "2/3".
    const int photographed = _model->DeactivatedSymbolsNumber();
    const int all = _model->AllSymbolsNumber();
    if (auto* text = _counterText.Get()) text->SetText(engine::Format("{0}/{1}", photographed, all));
    OnCounterChanged.Invoke(photographed, all);
    if (!life->alive) co_return;

    auto frame = view.Play(token);
    co_await frame;
    if (!life->alive || token.IsCancellationRequested()) co_return;

    ExtensionUtilities::Invoke(_flashEvents);
    std::vector<engine::Task<>> shot;
    shot.push_back(_visualizationService->PlayPhotoFlash(token));
    // WhenAll waits for both tasks, so the shot lasts at least _cameraAnimationDuration even when
    // the flash ends sooner.
    shot.push_back(Wait(_cameraAnimationDuration, token));
    try {
        auto both = engine::WhenAll(std::move(shot));
        co_await both;
    } catch (const engine::OperationCanceledException&) {
    }
    // The catch above only absorbs the cancellation; this check is what ends the run.
    if (!life->alive || token.IsCancellationRequested()) co_return;

    ShowCameraMesh(false);
    // The fade is not awaited and runs on beside the exit.
    StartGlowFade();

    auto exit = ExitStep(token);
    co_await exit;
    if (!life->alive || token.IsCancellationRequested()) co_return;
    OnExit.Invoke();
    if (!life->alive) co_return;
    // Uses the answer taken before the waits, so it matches whether this run gave the photo.
    ExtensionUtilities::Invoke(hasActiveSymbols ? _collectEvents : _collectAllEvents);
}

engine::Task<> SymbolInteraction::ExitStep(engine::CancellationToken token) {
    ComeToInteraction& approach = Approach();
    Animations::ChangeCameraView& view = View();
    approach.Stop();
    view.Stop();
    _permessions.ChangeData(PlayerLock::LockFull, nullptr, nullptr, nullptr, true, true, false, false, false,
                            /*canMoveCamera*/ false, /*canInteractItem*/ true);
    engine::Transform* cameraPoint = _player->CameraPoint();
    if (cameraPoint) {
        // The camera point takes the approach point's rotation before it becomes the view's
        // target, so the camera returns facing the way the player was led.
        if (engine::Transform* point = approach.InteractionPoint())
            cameraPoint->SetRotation(point->rotation());
    }
    view.SetTarget(cameraPoint, cameraPoint);
    view.SetPlayerBorders();
    auto play = view.Play(token);
    co_await play;
}

void SymbolInteraction::Interrupt() {
    // Cancelling comes first, so the routine is already stopped when the scene is put into its
    // final state below.
    AsyncExtensions::TryCancel(_token);
    if (auto* view = _changeCameraView.Get()) view->ToDefault();
    ShowCameraMesh(false);
    SetSignGlow(_endPropertyValue);
    OnInterrupted.Invoke();
}

// ---- The glow.

void SymbolInteraction::StartGlowFade() {
    engine::Renderer* renderer = _renderer.Get();
    if (!renderer) return;
    if (!_propertyBlock) _propertyBlock = std::make_unique<engine::MaterialPropertyBlock>();
    // The fade starts from the renderer's current value, so the sign does not jump when it begins.
    _glowValue = renderer->GetFloat(_materialPropertyName);
    _tween.Kill();
    _tween = engine::Tween::To([this] { return _glowValue; },
                               [this](float value) {
                                   _glowValue = value;
                                   WriteGlow(value);
                               },
                               _endPropertyValue, _signAnimationDuration)
                 .SetTarget(*this);
}

void SymbolInteraction::SetSignGlow(float glow) {
    // A fade still running would overwrite the value set here on its next step.
    _tween.Kill();
    _glowValue = glow;
    WriteGlow(glow);
}

void SymbolInteraction::WriteGlow(float glow) {
    engine::Renderer* renderer = _renderer.Get();
    if (!renderer) return;
    if (!_propertyBlock) _propertyBlock = std::make_unique<engine::MaterialPropertyBlock>();
    // Reads the current block back first, so other properties set on the renderer survive the
    // write.
    renderer->GetPropertyBlock(*_propertyBlock);
    _propertyBlock->SetFloat(_materialPropertyName, glow);
    renderer->SetPropertyBlock(*_propertyBlock);
}

// ---- On load.

void SymbolInteraction::OnDisposeInitialize() {
    SetIsAvailable(false);
    // A used sign loads at its final glow at once, with no fade.
    SetSignGlow(_endPropertyValue);
}

void SymbolInteraction::OnAvailableInitialize() {
    SetIsAvailable(true);
}

}  // namespace MainGame::Interaction
