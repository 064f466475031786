/*
 * Moves a cart model along a path between stops, splitting the work between a tween and the frame
 * update. Move starts the tween, which changes only `_currentPathPosition`; while `_isMove` is
 * set, Update turns that number into the model's place and rotation target. MoveNextPoint and
 * MoveToEndPoint choose the stops and both hand over to Move, which settles the index on
 * completion. Construct restores the stop through SetPositionByPointIndex and RecordIndex writes
 * it back, so neither has an effect on the saved stop without an injected progress.
 */
#include "game/environment/cargo/CargoMovement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/async/Cancellation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "game/game_state/save/CrossSceneProgress.h"
#include "game/save/JsonSerialize.h"

namespace MainGame::Interaction {

namespace {
// Euler degrees of `rotation`, each in [0, 360).
engine::Vector3 EulerInRange(const engine::Quaternion& rotation) {
    engine::Vector3 euler = engine::Rotation::EulerAngles(rotation);
    // Repeat wraps negative angles as well: -30 becomes 330.
    for (int i = 0; i < 3; ++i) euler[i] = engine::Mathf::Repeat(euler[i], 360.0f);
    return euler;
}
}  // namespace

void CargoMovement::RegisterRecordType() {
    Serialization::RecordTypes::Register<PositionData>(RecordName);
}

// The tween must stay out of the copy, because its callbacks capture the original's `this`.
CargoMovement::CargoMovement(const CargoMovement& other)
    : engine::Behaviour(other),
      _path(other._path),
      _cargoModel(other._cargoModel),
      _forwardCurve(other._forwardCurve),
      _backCurve(other._backCurve),
      _currentPathPosition(other._currentPathPosition),
      _pathPositions(other._pathPositions),
      _speedForward(other._speedForward),
      _speedBack(other._speedBack),
      _rotationSpeed(other._rotationSpeed) {}

CargoMovement::~CargoMovement() {
    _tween.Kill();
}

void CargoMovement::OnCloned(const engine::CloneMap& map) {
    // Copied references still name the original's objects until they pass through the map. A new
    // Ref field belongs both here and in the copy constructor.
    map.Remap(_path);
    map.Remap(_cargoModel);
}

void CargoMovement::Awake() {
    // Without this seed the first Update would measure the distance from the world origin and
    // report a huge speed.
    _oldPos = transform().position();
}

void CargoMovement::Construct(std::shared_ptr<Serialization::CrossSceneProgress> crossSceneProgress) {
    _crossSceneProgress = std::move(crossSceneProgress);
    // Without a progress the cart keeps its authored path position, and RecordIndex later writes
    // nothing.
    if (!_crossSceneProgress) return;
    // The record written at the next checkpoint must have a name, whoever registered it first.
    RegisterRecordType();
    std::shared_ptr<PositionData> data;
    if (_crossSceneProgress->TryGetData(data)) {
        SetPositionByPointIndex(data->PositionPointIndex);
        return;
    }
    // The upper bound is exclusive: a first visit never finds the cart at the bottom stop.
    const int index = engine::Random::Range(0, CurrentPointsCount() - 1);
    data = std::make_shared<PositionData>();
    data->PositionPointIndex = index;
    _crossSceneProgress->SetData(data);
    SetPositionByPointIndex(index);
}

void CargoMovement::OnDisable() {
    RecordIndex();
}

// What is recorded mid-move depends on how the move began: MoveNextPoint has already taken the new
// stop, while MoveToEndPoint still shows the one it left.
void CargoMovement::RecordIndex() {
    if (!_crossSceneProgress) return;
    std::shared_ptr<PositionData> data;
    if (!_crossSceneProgress->TryGetData(data)) {
        data = std::make_shared<PositionData>();
        _crossSceneProgress->SetData(data);
    }
    data->PositionPointIndex = _currentPointIndex;
}

void CargoMovement::OnDestroy() {
    _tween.Kill();
}

void CargoMovement::Update() {
    if (_isMove) {
        const engine::SmoothPath* path = _path.Get();
        if (path) _currentPathPosition = path->Normalize(_currentPathPosition);
        PlaceOnPath(_currentPathPosition);
    }
    const float deltaTime = engine::Time::deltaTime();
    if (engine::Transform* model = _cargoModel.Get()) {
        const engine::Quaternion from = transform().rotation();
        const engine::Quaternion target = engine::Rotation::Euler(_targetRotation);
        // The absolute value is needed because a quaternion and its negative are the same
        // rotation. Above the threshold, roughly 0.16 degrees apart, the target is taken exactly.
        // Otherwise the step is limited by time: 90 degrees per second over a 0.02 second frame
        // turns at most 1.8 degrees.
        model->SetRotation(std::abs(engine::Rotation::Dot(from, target)) > 0.999999f
                               ? target
                               : engine::Rotation::RotateTowards(from, target, _rotationSpeed * deltaTime));
    }
    const engine::Vector3 position = transform().position();
    // A frame without time (the game paused) has no speed to measure: the last one holds.
    if (deltaTime > 0) _currentSpeed = engine::Vector::Distance(position, _oldPos) / deltaTime;
    // Renewed on frames without time too, so a shift made during a pause does not count as speed
    // afterwards.
    _oldPos = position;
}

// Sets the position at once but leaves the rotation to Update, which turns the model at
// `_rotationSpeed`. SetCargoToCurrentPathPosition is the variant that snaps both.
void CargoMovement::PlaceOnPath(float position) {
    const engine::SmoothPath* path = _path.Get();
    engine::Transform* model = _cargoModel.Get();
    if (!path || !model) return;
    model->SetPosition(path->EvaluatePosition(position));
    _targetRotation = EulerInRange(path->EvaluateOrientation(position));
}

// Equal stops would fall to the back speed, so callers rule them out before asking.
float CargoMovement::RateTowards(int start, int end) const {
    return end > start ? _speedForward : _speedBack;
}

// Also guards the division by the rate in Move. Testing for "above 0" and refusing the rest
// catches zero, negative and NaN alike.
bool CargoMovement::RefuseZeroRate(int start, int end) const {
    if (RateTowards(start, end) > 0) return false;
    engine::Log::Error("CargoMovement " + name() + ": the move from stop " + std::to_string(start) +
                           " to stop " + std::to_string(end) + " has no rate above 0, the cart stays",
                       this);
    return true;
}

engine::Task<> CargoMovement::MoveNextPoint(MoveDirections direction, engine::CancellationToken token) {
    const int start = _currentPointIndex;
    // At either end of the track the limit makes `next` equal `start`, and Move then returns at
    // once: with four stops, Forward from 3 gives min(4, 3) = 3.
    const int next = direction == MoveDirections::Back ? std::max(start - 1, 0)
                                                       : std::min(start + 1, LastPathPointIndex());
    // Refused before the index moves, so a refused push leaves the cart where it is in every respect.
    if (next != start && next >= 0 && RefuseZeroRate(start, next)) co_return;
    _currentPointIndex = next;
    // The old index has to be passed along, since `_currentPointIndex` already holds the new one;
    // reading it in Move would make both ends equal and nothing would roll.
    co_await Move(start, next, std::move(token));
}

engine::Task<> CargoMovement::MoveToEndPoint(MoveDirections direction, engine::CancellationToken token) {
    const int end = direction == MoveDirections::Back ? 0 : LastPathPointIndex();
    co_await Move(_currentPointIndex, end, std::move(token));
}

engine::Task<> CargoMovement::Move(int start, int end, engine::CancellationToken token) {
    const int count = CurrentPointsCount();
    if (end < 0 || end == start || start < 0 || start >= count || end >= count) co_return;
    if (RefuseZeroRate(start, end)) co_return;
    _isMove = true;
    _targetSpeed = end > start ? _speedForward : -_speedBack;
    const float rate = std::abs(_targetSpeed);
    const float target = _pathPositions[static_cast<std::size_t>(end)];
    // Measured from the actual path position, not from stop `start`, so a move that takes over
    // halfway keeps the same rate. With stops 0, 0.3, 0.6, 1 and a back speed of 0.2, going from
    // 0.6 to 0.3 takes 0.3 / 0.2 = 1.5 seconds.
    const float duration = std::abs(target - _currentPathPosition) / rate;
    // One tween drives the position: a move started over a running one takes over from where it is.
    _tween.Kill();
    _tween = engine::Tween::To([this] { return _currentPathPosition; },
                               [this](float value) { _currentPathPosition = value; }, target, duration)
                 .SetTarget(this);
    const engine::AnimationCurve& curve = end > start ? _forwardCurve : _backCurve;
    if (curve.length() > 0) _tween.SetEase(curve);
    // A local copy keeps this wait on the tween started here, even if a later move replaces
    // `_tween` meanwhile.
    const engine::Tween tween = _tween;
    try {
        co_await tween.AwaitCompletion(token);
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    // Covers a wait that returns normally although the token was cancelled; the flag and index
    // must not be settled then.
    if (token.IsCancellationRequested()) co_return;
    // The tween's last value lands after this frame's placement: put the cart at the stop itself.
    PlaceOnPath(_currentPathPosition);
    _isMove = false;
    _currentPointIndex = end;
}

// Leaves the path position and stop index alone, so the next move still starts from the old place
// on the path.
void CargoMovement::SetPosition(const engine::Vector3& position, const engine::Quaternion& rotation) {
    _targetRotation = EulerInRange(rotation);
    if (engine::Transform* model = _cargoModel.Get()) model->SetPositionAndRotation(position, rotation);
}

void CargoMovement::SetPositionByPointIndex(int index) {
    // Must come before the clamp, whose upper bound would be -1 on an empty track.
    if (_pathPositions.empty()) return;
    _currentPointIndex = std::clamp(index, 0, LastPathPointIndex());
    _currentPathPosition = _pathPositions[static_cast<std::size_t>(_currentPointIndex)];
    SetCargoToCurrentPathPosition();
}

// Appends without sorting, so stops have to be added in order from the top down.
void CargoMovement::SetMovePoint() {
    _pathPositions.push_back(_currentPathPosition);
}

void CargoMovement::SetCargoToCurrentPathPosition() {
    const engine::SmoothPath* path = _path.Get();
    engine::Transform* model = _cargoModel.Get();
    if (!path || !model) return;
    model->SetPositionAndRotation(path->EvaluatePosition(_currentPathPosition),
                                  path->EvaluateOrientation(_currentPathPosition));
    _targetRotation = EulerInRange(model->rotation());
}

}  // namespace MainGame::Interaction
