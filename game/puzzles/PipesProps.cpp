/*
 * Runs both props through the same sequence: the accepting call disposes the prop, places the
 * mock-up at the held item and starts a task nobody waits for. That task flies the mock-up, plays
 * the animation, switches on the result and invokes the success events last. The initialize
 * methods set the matching end state directly, with no flight and no events. Since the prop can be
 * destroyed during a wait, each task checks a life token before it touches members again.
 */
#include "game/puzzles/PipesProps.h"

#include "engine/content/FieldReaders.h"
#include "game/core/ExtensionUtilities.h"
#include "game/game_state/ContiniousPermissions.h"
#include "game/items/Item.h"

namespace MainGame::Interaction {

using Extensions::ExtensionUtilities;

namespace {

// Both mock-ups fly to their start point in this time.
constexpr float kPipesMockupFlight = 0.65f;

// The mock-up appears where the held item is; its mover flies it on.
std::unique_ptr<Presentation::TransformMovement> PlacePipesMockup(engine::Transform& mockup,
                                                                  const Items::Item* held) {
    // With no held item the mock-up starts from its own current pose.
    if (held) {
        mockup.SetPosition(held->transform().position());
        mockup.SetRotation(held->transform().rotation());
    }
    // Shown only after it has been placed, so it never appears at its old pose.
    mockup.gameObject().SetActive(true);
    return std::make_unique<Presentation::TransformMovement>(mockup);
}

// Flies the mock-up to its start point (when both are there). The mover belongs to the prop, which may go
// meanwhile: the caller checks its life after the wait.
engine::Task<> FlyToStart(Presentation::TransformMovement* movement, const engine::Transform* point) {
    // Finishing at once lets the caller go on to its animation and success events even without a
    // mock-up or a start point.
    if (!movement || !point) co_return;
    auto move =
        movement->SimpleMove(kPipesMockupFlight, point->position(), point->rotation(), engine::Ease::Unset);
    co_await move;
}

}  // namespace

// ---- The pipe without its wheel.

PipeNoValve::PipeNoValve(const PipeNoValve& other)
    : ItemTargetProp<PipeNoValve>(other),
      _originalValve(other._originalValve),
      _valveMockup(other._valveMockup),
      _startAnimationPoint(other._startAnimationPoint),
      _pipeValve(other._pipeValve),
      _animation(other._animation) {}

void PipeNoValve::OnCloned(const engine::CloneMap& map) {
    ItemTargetProp<PipeNoValve>::OnCloned(map);
    map.Remap(_originalValve);
    map.Remap(_valveMockup);
    map.Remap(_startAnimationPoint);
    map.Remap(_pipeValve);
    map.Remap(_animation);
}

void PipeNoValve::OnDestroy() {
    _movement.reset();
}

void PipeNoValve::AddValve(Character::Player& actor) {
    Dispose();
    if (engine::Transform* mockup = _valveMockup.Get())
        _movement = PlacePipesMockup(*mockup, actor.HeldItem());
    PlayAnimation().Forget();
}

engine::Task<> PipeNoValve::PlayAnimation() {
    // Taken before the first wait and kept in the coroutine's own frame, so it can be read even
    // when the prop itself is gone.
    const auto life = Life();
    auto flight = FlyToStart(_movement.get(), _startAnimationPoint.Get());
    co_await flight;
    if (!life->alive) co_return;
    if (auto* animation = _animation.Get()) {
        auto play = animation->Play();
        co_await play;
        if (!life->alive) co_return;
    }
    // The mock-up goes and the real wheel comes with no wait between them, so the two swap in one
    // step.
    if (engine::Transform* mockup = _valveMockup.Get()) mockup->gameObject().SetActive(false);
    SetValveFitted(true);
    ExtensionUtilities::Invoke(_successEvents);
}

// The valve's availability and the wheel's visibility change together, so a wheel that is not
// shown cannot be turned.
void PipeNoValve::SetValveFitted(bool fitted) {
    if (auto* valve = _pipeValve.Get()) valve->SetIsAvailable(fitted);
    if (engine::GameObject* original = _originalValve.Get()) original->SetActive(fitted);
}

void PipeNoValve::OnAvailableInitialize() {
    SetIsAvailable(true);
    SetValveFitted(false);
}

void PipeNoValve::OnDisposeInitialize() {
    SetIsAvailable(false);
    SetValveFitted(true);
}

// ---- The rusty plate.

PlateValves::PlateValves(const PlateValves& other)
    : ItemTargetProp<PlateValves>(other),
      _viewInteraction(other._viewInteraction),
      _controlTimeline(other._controlTimeline),
      _cleanTimeline(other._cleanTimeline),
      _startAnimationPoint(other._startAnimationPoint),
      _rustRemoverMockup(other._rustRemoverMockup),
      _viewEvents(other._viewEvents),
      _player(other._player) {}

PlateValves::~PlateValves() {
    // The connected handlers capture this, so they must not outlive the plate.
    Unsubscribe();
}

void PlateValves::OnCloned(const engine::CloneMap& map) {
    ItemTargetProp<PlateValves>::OnCloned(map);
    map.Remap(_viewInteraction);
    map.Remap(_controlTimeline);
    map.Remap(_cleanTimeline);
    map.Remap(_startAnimationPoint);
    map.Remap(_rustRemoverMockup);
    engine::CloneValues(_viewEvents, map);
}

void PlateValves::Construct(std::shared_ptr<Character::Player> player) {
    InteractableEntity::Construct();
    _player = std::move(player);
    // An OnEnable that ran before this had no player to connect to, so an active plate subscribes
    // again here. An inactive one leaves it to its next OnEnable.
    if (isActiveAndEnabled()) Subscribe();
}

void PlateValves::OnEnable() {
    Subscribe();
}

void PlateValves::OnDisable() {
    Unsubscribe();
}

void PlateValves::OnDestroy() {
    Unsubscribe();
    _movement.reset();
}

void PlateValves::Subscribe() {
    // Construct and OnEnable may both come here. Dropping the old connections first also clears
    // one whose source is no longer set.
    Unsubscribe();
    // The cast gives null for a missing view as well as for one that is not continuous, and then
    // no enter event is connected.
    if (auto* continuous = dynamic_cast<IContinuous*>(_viewInteraction.Get()))
        _viewEntered = continuous->OnEnter.Connect([this] { View(); });
    if (_player) {
        _pickedUp = _player->OnPickup.Connect([this](Items::Item& item) { HideViewInteraction(item); });
        _dropped = _player->OnDropItem.Connect([this](Items::Item& item) { ShowViewInteraction(item); });
    }
}

void PlateValves::Unsubscribe() {
    _viewEntered = {};
    _pickedUp = {};
    _dropped = {};
}

void PlateValves::View() {
    if (!IsDisposed()) ExtensionUtilities::Invoke(_viewEvents);
}

void PlateValves::HideViewInteraction(Items::Item& /*item*/) {
    if (IsDisposed()) return;
    // Exactly one of the two is available while the plate is rusty. Any item makes the plate
    // usable, and a wrong one ends in the refusal events of OnInteract.
    SetIsAvailable(true);
    if (auto* view = _viewInteraction.Get()) view->SetIsAvailable(false);
}

void PlateValves::ShowViewInteraction(Items::Item& /*item*/) {
    // Once cleaning has begun, putting an item down must not bring the view back early;
    // PlayCleanAnimation does that at its end.
    if (IsDisposed()) return;
    SetIsAvailable(false);
    if (auto* view = _viewInteraction.Get()) view->SetIsAvailable(true);
}

void PlateValves::Cleaning() {
    Dispose();
    if (engine::Transform* mockup = _rustRemoverMockup.Get())
        _movement = PlacePipesMockup(*mockup, _player ? _player->HeldItem() : nullptr);
    PlayCleanAnimation().Forget();
}

engine::Task<> PlateValves::PlayCleanAnimation() {
    const auto life = Life();
    auto flight = FlyToStart(_movement.get(), _startAnimationPoint.Get());
    co_await flight;
    if (!life->alive) co_return;
    if (auto* timeline = _controlTimeline.Get()) {
        auto play = timeline->Play();
        co_await play;
        if (!life->alive) co_return;
    }
    // The pickup had switched the view off, and the handlers do nothing after Dispose, so it is
    // switched on again here.
    if (auto* view = _viewInteraction.Get()) view->SetIsAvailable(true);
    ExtensionUtilities::Invoke(_successEvents);
}

// Sets the plate's look without playing: 0 is used for the rusty state and 1 for the clean one. In
// both the view is available and the plate is not, which for a rusty plate is the empty-handed
// arrangement.
void PlateValves::EvaluateClean(double time) {
    SetIsAvailable(false);
    if (auto* view = _viewInteraction.Get()) view->SetIsAvailable(true);
    auto* timeline = _cleanTimeline.Get();
    if (timeline && timeline->Director()) timeline->Evaluate(time);
}

void PlateValves::OnAvailableInitialize() {
    EvaluateClean(0);
}

void PlateValves::OnDisposeInitialize() {
    EvaluateClean(1);
}

}  // namespace MainGame::Interaction
