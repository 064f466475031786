/*
 * Lets the player insert tapes into a boombox and play them, keeping timeline, sound mix and
 * canvas in step. OnInteract offers the held item first and otherwise plays the next tape; AddTape
 * activates a tape in the model and starts InsertRoutine, which ends in PlayTape. PlayTape
 * replaces _token and starts PlayRoutine, so one tape plays at a time. While it plays, Update
 * tracks the camera's range in _isInRange, and PermissionsChanged tracks dialogue, calls and
 * continuous control in _activeState; the canvas needs both. Construct has to supply the services
 * before any of this works.
 */
#include "game/ui/puzzles/BoomboxInteraction.h"

#include <limits>
#include <utility>

#include "engine/content/FieldReaders.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "game/core/ExtensionUtilities.h"
#include "game/core/extensions/RenderExtensions.h"
#include "game/game_state/ContinuousControl.h"
#include "game/items/Item.h"
#include "game/player/CameraMotion.h"
#include "game/player/Player.h"
#include "game/presentation/audio/ChangeSnapshot.h"
#include "game/presentation/dialogue/RadioCall.h"
#include "game/puzzles/BoomboxModel.h"
#include "game/ui/Messenger.h"

namespace MainGame::Interaction {

using Extensions::ExtensionUtilities;
using Extensions::Async::AsyncExtensions;
using Extensions::Render::RenderExtensions;

namespace {
constexpr float kMockupFlight = 0.65f;
}

BoomboxInteraction::BoomboxInteraction() : _token(std::make_unique<engine::CancellationTokenSource>()) {}

// Takes over references and settings only. The services, subscriptions and playback state are not
// copied, so a copy needs its own Construct before it can listen or play.
BoomboxInteraction::BoomboxInteraction(const BoomboxInteraction& other)
    : EnvironmentInteraction(other),
      _boomboxMesh(other._boomboxMesh),
      _canvasFader(other._canvasFader),
      _timeline(other._timeline),
      _mockup(other._mockup),
      _startAnimationPoint(other._startAnimationPoint),
      _soundsTimelines(other._soundsTimelines),
      _subsDistance(other._subsDistance),
      _invalidEvents(other._invalidEvents),
      _successEvents(other._successEvents),
      _token(std::make_unique<engine::CancellationTokenSource>()) {}

void BoomboxInteraction::OnCloned(const engine::CloneMap& map) {
    map.Remap(_boomboxMesh);
    map.Remap(_canvasFader);
    map.Remap(_timeline);
    map.Remap(_mockup);
    map.Remap(_startAnimationPoint);
    for (auto& entry : _soundsTimelines) map.Remap(entry.timeline);
    engine::CloneValues(_invalidEvents, map);
    engine::CloneValues(_successEvents, map);
}

void BoomboxInteraction::Construct(std::shared_ptr<Puzzles::BoomboxModel> boomboxModel,
                                   std::shared_ptr<UI::Messenger> messenger,
                                   std::shared_ptr<ContinuousControl> continuousControl,
                                   std::shared_ptr<Presentation::RadioCall> radioCall,
                                   std::shared_ptr<Character::CameraMotion> cameraMotion,
                                   std::shared_ptr<Audio::ChangeSnapshot> changeSnapshot) {
    // Every argument is checked before anything is stored, so a throw here leaves the members as
    // they were.
    if (!boomboxModel) throw engine::ArgumentNullException("boomboxModel");
    if (!messenger) throw engine::ArgumentNullException("messenger");
    if (!continuousControl) throw engine::ArgumentNullException("continuousControl");
    if (!radioCall) throw engine::ArgumentNullException("radioCall");
    if (!cameraMotion) throw engine::ArgumentNullException("cameraMotion");
    if (!changeSnapshot) throw engine::ArgumentNullException("changeSnapshot");
    InteractableEntity::Construct();
    _boomboxModel = std::move(boomboxModel);
    _messenger = std::move(messenger);
    _continuousControl = std::move(continuousControl);
    _radioCall = std::move(radioCall);
    _changeSnapshot = std::move(changeSnapshot);
    if (engine::Camera* camera = cameraMotion->Camera())
        _cameraTransform = engine::Ref<engine::Transform>(&camera->transform());
    _activeState = ComputeActiveState();
    // Injection may come after the component was enabled.
    if (isActiveAndEnabled()) Listen();
}

void BoomboxInteraction::OnEnable() {
    Listen();
}

void BoomboxInteraction::OnDisable() {
    // Emptying the list also lets the next Listen subscribe again, since Listen does nothing while
    // it holds connections.
    _listening.clear();
}

void BoomboxInteraction::Listen() {
    // OnEnable and Construct both come here, in either order: the call before injection finds no
    // _messenger and leaves, and the list check keeps a later one from subscribing twice.
    if (!_listening.empty() || !_messenger) return;
    _listening.push_back(
        _continuousControl->OnContiniousStart.Connect([this](IPermissive&) { PermissionsChanged(); }));
    _listening.push_back(_continuousControl->OnContiniousEnd.Connect([this] { PermissionsChanged(); }));
    _listening.push_back(_radioCall->OnCallStart.Connect([this] { PermissionsChanged(); }));
    _listening.push_back(_radioCall->OnCallEnd.Connect([this] { PermissionsChanged(); }));
    _listening.push_back(_messenger->OnDialogueChanged.Connect([this] { PermissionsChanged(); }));
}

void BoomboxInteraction::OnDestroy() {
    _listening.clear();
    _movement.reset();
    AsyncExtensions::CancelAndDispose(_token);
}

void BoomboxInteraction::OnAvailableChange() {
    EnvironmentInteraction::OnAvailableChange();
    if (auto* mesh = _boomboxMesh.Get()) mesh->SetActive(IsAvailable());
}

// ---- Use and insertion.

void BoomboxInteraction::OnInteract(Character::Player& actor) {
    // The held item gets the first chance. One that applies is destroyed and the use ends here,
    // without also switching tapes.
    if (auto* item = actor.HeldItem(); item && item->TryApplyTo(*this, actor)) {
        actor.DestroyItem();
        return;
    }
    // Each further use moves on to the next tape; the invalid events are for a boombox that has
    // none active.
    if (_boomboxModel && _boomboxModel->HasActiveTape()) {
        PlayTape(_boomboxModel->SelectNextTape());
        return;
    }
    ExtensionUtilities::Invoke(_invalidEvents);
}

void BoomboxInteraction::AddTape(std::shared_ptr<const Puzzles::TapeConfig> tapeData,
                                 Character::Player& actor) {
    if (!_boomboxModel || !tapeData) {
        engine::Log::Error("BoomboxInteraction \"" + name() + "\" " +
                           (_boomboxModel ? "was given no tape" : "was not constructed"));
        return;
    }
    // A tape of no set is refused (and logged) by the model: nothing is inserted.
    if (!_boomboxModel->ActivateTape(std::move(tapeData))) return;
    if (engine::Transform* mockup = _mockup.Get()) {
        // The mockup takes the held item's pose, so the flight to the slot starts where the tape
        // was held.
        if (Items::Item* held = actor.HeldItem())
            mockup->SetPositionAndRotation(held->transform().position(), held->transform().rotation());
        mockup->gameObject().SetActive(true);
        _movement = std::make_unique<Presentation::TransformMovement>(*mockup);
    }
    ExtensionUtilities::Invoke(_successEvents);
    InsertRoutine().Forget();
}

engine::Task<> BoomboxInteraction::InsertRoutine() {
    // Kept in the coroutine's own frame: after each wait it tells whether the component still
    // exists, before any member is touched.
    const auto life = Life();
    engine::Transform* mockup = _mockup.Get();
    engine::Transform* slot = _startAnimationPoint.Get();
    // A missing mockup or slot skips only the flight, and a missing _timeline only the insertion;
    // the routine still gets to PlayTape.
    if (mockup && slot && _movement) {
        auto flight = _movement->SimpleMove(kMockupFlight, slot->position(), slot->rotation(),
                                            mockup->lossyScale(), engine::Ease::Unset);
        co_await flight;
        if (!life->alive) co_return;
    }
    if (auto* timeline = _timeline.Get()) {
        auto insert = timeline->Play();
        co_await insert;
        if (!life->alive) co_return;
    }
    // Fetched again from the reference, since the mockup may have gone during the waits above.
    if (auto* shown = _mockup.Get()) shown->gameObject().SetActive(false);
    if (_boomboxModel->HasActiveTape()) PlayTape(_boomboxModel->SelectNextTape());
}

// ---- Playing.

Animations::TimelineAnimation* BoomboxInteraction::FindTimeline(const Puzzles::TapeConfig& tape) const {
    // Tapes are matched by Id and not by pointer, so separate config objects with one Id share a
    // timeline. The first match decides, even when its timeline is missing and the result is null.
    for (const auto& entry : _soundsTimelines)
        if (entry.tape && entry.tape->Id == tape.Id) return entry.timeline.Get();
    return nullptr;
}

float BoomboxInteraction::CameraDistance() const {
    const engine::Transform* camera = _cameraTransform.Get();
    // Infinity lies beyond any finite _subsDistance, so without a camera the tape plays as out of
    // range: no canvas and no boombox mix.
    if (!camera) return std::numeric_limits<float>::infinity();
    return engine::Vector::Distance(camera->position(), transform().position());
}

bool BoomboxInteraction::ComputeActiveState() const {
    // One service stands for all of them here, as Construct stores them together.
    if (!_messenger) return false;
    return !(_messenger->IsDialogue() || _radioCall->IsCalling() || _continuousControl->IsContinuous());
}

void BoomboxInteraction::FadeCanvas(float alpha) {
    auto* fader = _canvasFader.Get();
    if (!fader) return;
    // Bound to the current token, which PlayTape replaces and OnDestroy cancels, so a fade begun
    // for one tape does not run on into the next.
    RenderExtensions::ActivateCanvas(*fader, alpha, false, _token->Token());
}

void BoomboxInteraction::PlayTape(const std::shared_ptr<const Puzzles::TapeConfig>& tapeConfig) {
    if (!tapeConfig) return;
    Animations::TimelineAnimation* timeline = FindTimeline(*tapeConfig);
    // A tape without a timeline ends here, before anything is stopped, so a tape already playing
    // goes on.
    if (!timeline) return;
    // Must come before Stop: the old PlayRoutine then finds its token cancelled when its wait
    // ends, and leaves without clearing _isPlaying or the mix under the new tape.
    _token = AsyncExtensions::Refresh(_token);
    if (auto* current = _currentTimeline.Get()) current->Stop();
    _currentTimeline = engine::Ref<Animations::TimelineAnimation>(timeline);
    // Measured before PlayRoutine starts, because that reads _isInRange to choose the mix.
    _isInRange = CameraDistance() <= _subsDistance;
    _activeState = ComputeActiveState();
    if (_isInRange && _activeState) FadeCanvas(1);
    PlayRoutine(_token->Token()).Forget();
}

engine::Task<> BoomboxInteraction::PlayRoutine(engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    const auto life = Life();
    // The mix follows the range: a tape started out of range keeps the gameplay snapshot until the camera
    // comes near.
    if (_isInRange) _changeSnapshot->BoomboxStarted();
    _isPlaying = true;
    Animations::TimelineAnimation* timeline = _currentTimeline.Get();
    if (timeline) {
        auto play = timeline->Play(token);
        co_await play;
    }
    if (!life->alive || token.IsCancellationRequested()) co_return;
    _isPlaying = false;
    _changeSnapshot->BoomboxStopped();
    if (_activeState) {
        if (auto* fader = _canvasFader.Get()) {
            auto fade = RenderExtensions::ActivateCanvasAwaitable(*fader, 0, false);
            co_await fade;
        }
    }
}

void BoomboxInteraction::Update() {
    // Between tapes _isInRange may go stale, which is why PlayTape measures it afresh.
    if (!_currentTimeline || !_isPlaying) return;
    const float distance = CameraDistance();
    // Acts only on a crossing, not in every frame. With _subsDistance 5, going from 4.9 to 5.1
    // leaves the range, while exactly 5 still counts as inside.
    if (_isInRange && distance > _subsDistance) {
        _isInRange = false;
        _changeSnapshot->BoomboxStopped();
        FadeCanvas(0);
    } else if (!_isInRange && distance <= _subsDistance) {
        _isInRange = true;
        _changeSnapshot->BoomboxStarted();
        // The mix follows distance alone, but the canvas also needs _activeState: coming near
        // during a dialogue changes the snapshot, and the canvas waits for PermissionsChanged.
        if (_activeState) FadeCanvas(1);
    }
}

void BoomboxInteraction::PermissionsChanged() {
    const bool active = ComputeActiveState();
    // The conditions may overlap: a call that ends while a dialogue is still open gives false
    // again and stops here, so no needless fade starts.
    if (active == _activeState) return;
    _activeState = active;
    // Nothing to read while no tape plays: the canvas stays hidden then.
    FadeCanvas(active && _isInRange && _isPlaying ? 1.0f : 0.0f);
}

}  // namespace MainGame::Interaction
