/*
 * Carries a touch through to a pipe's pressure, one stage per component. Pointer events only store
 * the touch; SpinJoystick turns it into a normalized point each frame, SpinInputBehaviour turns
 * changes of that point's angle into a smoothed speed, and PipesMiniGame applies the speed to the
 * model's record and hands the results to the view and the sound. The stick and the input run all
 * the time, while the game works only between StartGame and StopGame. The record is borrowed from
 * the model, so each step first checks that it still exists.
 */
#include "game/presentation/puzzles/PipesMiniGame.h"

#include <cmath>
#include <string>

#include "engine/content/FieldReaders.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/ExtensionUtilities.h"

namespace MainGame::Puzzles {

namespace {

// 180 / pi, since atan2 answers in radians.
constexpr float kSpinRadToDeg = 57.29577951308232f;

// A content error naming the component and the field; the component is switched off, so no frame runs on
// the bad value.
[[noreturn]] void BadMiniGameValue(engine::Behaviour& owner, const char* type, const std::string& what) {
    owner.SetEnabled(false);
    throw engine::InvalidDataException(engine::Format("{0} \"{1}\": {2}", type, owner.name(), what));
}

}  // namespace

// ---- The stick.

void SpinJoystick::Awake() {
    MeasureTravel();
    // Must be read before the first Release, which writes _handleRest back to the knob.
    if (engine::RectTransform* handle = _handle.Get()) _handleRest = handle->anchoredPosition();
}

void SpinJoystick::OnEnable() {
    // A touch cut off by disabling the component may never get its pointer-up, so each enabling
    // starts untouched.
    Release();
}

void SpinJoystick::SetStickDistance(float stickDistance) {
    _stickDistance = stickDistance;
    MeasureTravel();
}

void SpinJoystick::MeasureTravel() {
    engine::RectTransform* container = _container.Get();
    engine::RectTransform* handle = _handle.Get();
    if (!container || !handle) {
        // With no travel, Track holds the knob at rest and the normalized point at zero.
        _maxLength = 0;
        return;
    }
    const float containerWidth = engine::UI::ScreenRect(container->gameObject()).size().x;
    const float handleWidth = engine::UI::ScreenRect(handle->gameObject()).size().x;
    float scale = 1;
    if (const engine::Canvas* canvas = engine::UI::RootCanvas(container->gameObject()))
        scale = engine::UI::ScaleFactor(*canvas);
    if (scale <= 0) scale = 1;
    // The knob's edge meets the ring's edge at distance 1. Screen sizes are divided by the canvas
    // scale to get canvas units: a ring 200 wide, a knob 80 wide, distance 0.8 and scale 2 give
    // 0.8 * (100 - 40) / 2 = 24.
    _maxLength = _stickDistance * (containerWidth / 2 - handleWidth / 2) / scale;
}

void SpinJoystick::OnPointerDown(const engine::PointerEventData& data) {
    _isTouching = true;
    _pointerEventData = data;
    _currentCamera = engine::Camera::main();
    // The ring stays put during a touch: measured once, so a frame of the touch allocates nothing.
    MeasureRing();
}

void SpinJoystick::OnDrag(const engine::PointerEventData& data) {
    // Only stored; Track reads it each frame, so a finger held still keeps its last position.
    _pointerEventData = data;
}

void SpinJoystick::OnPointerUp(const engine::PointerEventData& /*data*/) {
    Release();
}

void SpinJoystick::Release() {
    _isTouching = false;
    _normalizedPoint = {0, 0};
    _point = {0, 0};
    if (engine::RectTransform* handle = _handle.Get()) handle->SetAnchoredPosition(_handleRest);
}

void SpinJoystick::MeasureRing() {
    // Reset first, so an early return below leaves Track idle instead of using the previous
    // touch's ring.
    _ringMeasured = false;
    engine::RectTransform* container = _container.Get();
    if (!container) return;
    const engine::UiRect rect = engine::UI::ScreenRect(container->gameObject());
    float scale = 1;
    if (const engine::Canvas* canvas = engine::UI::RootCanvas(container->gameObject()))
        scale = engine::UI::ScaleFactor(*canvas);
    if (scale <= 0) return;
    // The pivot in screen space: a corner at (100, 50), size 200 by 200 and pivot (0.5, 0.5) give
    // (200, 150).
    _ringPivot = rect.min + rect.size() * container->pivot();
    _ringScale = scale;
    _ringMeasured = true;
}

bool SpinJoystick::ToLocalPoint(engine::Vector2 screen, engine::Vector2& local) const {
    if (!_ringMeasured) return false;
    local = (screen - _ringPivot) / _ringScale;
    return true;
}

void SpinJoystick::Update() {
    Track();
}

void SpinJoystick::Track() {
    if (!_isTouching) return;
    engine::Vector2 point;
    if (!ToLocalPoint(_pointerEventData.position, point)) return;
    const float length = std::sqrt(point.x * point.x + point.y * point.y);
    // Pulls the point back onto the circle without changing its direction: (30, 40) has length 50,
    // so with a travel of 24 it becomes (14.4, 19.2).
    if (length > _maxLength) point = length > 0 ? point * (_maxLength / length) : engine::Vector2(0, 0);
    _point = point;
    if (engine::RectTransform* handle = _handle.Get()) handle->SetAnchoredPosition(_handleRest + point);
    const float shortened = std::sqrt(point.x * point.x + point.y * point.y);
    const float ratio = _maxLength > 0 ? engine::Mathf::Clamp(shortened / _maxLength, 0.0f, 1.0f) : 0.0f;
    engine::Vector2 normalized = point;
    // Keeps the direction and sets the length to the ratio: (14.4, 19.2) at full travel 24 becomes
    // (0.6, 0.8). At the exact centre both lengths are 0 and the division is skipped.
    if (shortened > ratio) normalized = point * (ratio / shortened);
    _normalizedPoint = normalized;
}

// ---- The input.

void SpinInputBehaviour::Awake() {
    // Written as a negated comparison so that NaN is refused too.
    if (!(_smoothInput > 0))
        BadMiniGameValue(*this, "SpinInputBehaviour",
                         engine::Format("_smoothInput must be greater than 0, not {0}", _smoothInput));
}

void SpinInputBehaviour::ToDefault() {
    _inputLerp = 0;
    _delta = 0;
    _lastAngle = 0;
    _angle = 0;
    _speed = 0;
}

void SpinInputBehaviour::Update() {
    const SpinJoystick* joystick = _joystick.Get();
    Step(joystick ? joystick->NormalizedPoint() : engine::Vector2(0, 0), engine::Time::deltaTime());
}

void SpinInputBehaviour::Step(engine::Vector2 point, float deltaTime) {
    if (point.x == 0 && point.y == 0) {
        // Released or exactly centred: there is no angle to read, so _lastAngle is kept and the
        // speed fades through the smoothing below.
        _delta = 0;
    } else {
        const float angle = std::atan2(point.y, point.x) * kSpinRadToDeg;
        // Last minus current, so a clockwise turn is positive. The wrap picks the short way round:
        // from -179 to 179 gives -358, then 2; from 10 to 20 gives -10, then 350, then -10 again.
        float turn = _lastAngle - angle;
        turn = engine::Mathf::Clamp(turn - 360.0f * std::floor(turn / 360.0f), 0.0f, 360.0f);
        if (turn > 180) turn -= 360;
        const bool counterClockwise =
            _direction == SpinDirection::CounterClockwise || _direction == SpinDirection::Both;
        const bool clockwise = _direction == SpinDirection::Clockwise || _direction == SpinDirection::Both;
        // A direction that is not allowed gets a bound of 0, so with Clockwise and a limit of 3 a
        // turn of -10 counts as 0. The limit also holds down the jump when a finger lands at a new
        // angle.
        const float lower = counterClockwise ? -_maxAnglePerFrame : 0.0f;
        const float upper = clockwise ? _maxAnglePerFrame : 0.0f;
        _delta = engine::Mathf::Clamp(turn, lower, upper);
        _lastAngle = _angle = angle;
    }
    const float t = engine::Mathf::Clamp(deltaTime / _smoothInput, 0.0f, 1.0f);
    // With a delta of 3, a frame of 0.02 s and a smoothing of 1, the value goes 0, 0.06, 0.1188.
    // The threshold zeroes only _speed, so a slow start still builds up here until it passes.
    _inputLerp += (_delta - _inputLerp) * t;
    _speed = _fromAngleSpeed * _inputLerp;
    if (std::fabs(_speed) < _minSpeedThreshold) _speed = 0;
}

// ---- The view and the sound.

void PipesMiniGameView::SetArrowAngle(float normalizedPressure, const PipesMiniGameViewData& data) const {
    engine::Transform* arrow = data.Arrow.Get();
    if (!arrow) return;
    // A linear blend, not clamped here: -120 to 120 at 0.25 gives -60.
    const float angle = data.MinAngle + (data.MaxAngle - data.MinAngle) * normalizedPressure;
    arrow->SetLocalRotation(engine::Rotation::AngleAxis(angle, engine::Vector3(1, 0, 0)));
}

void PipesMiniGameView::RotateValve(float angle, const PipesMiniGameViewData& data) const {
    engine::Transform* valve = data.Valve.Get();
    if (!valve) return;
    // Multiplied onto the current rotation, so turns add up about the wheel's own axis and no
    // total angle is stored.
    valve->SetLocalRotation(valve->localRotation() *
                            engine::Rotation::AngleAxis(angle, engine::Vector3(0, 0, 1)));
}

void PipesMiniGameSound::Awake() {
    if (!(_maxSpeedVolume > 0))
        BadMiniGameValue(*this, "PipesMiniGameSound",
                         engine::Format("_maxSpeedVolume must be greater than 0, not {0}", _maxSpeedVolume));
    if (!(_maxSpeedPitch > 0))
        BadMiniGameValue(*this, "PipesMiniGameSound",
                         engine::Format("_maxSpeedPitch must be greater than 0, not {0}", _maxSpeedPitch));
}

void PipesMiniGameSound::SetSoundBySpeed(float speed) const {
    engine::AudioSource* source = _spinSource.Get();
    if (!source) return;
    // Expects a speed without sign, as any negative one falls below a threshold of 0 or more. With
    // a threshold of 0.2, speed scales of 3 and pitch 0.8 to 1.4, speed 1.5 gives volume 0.5 and
    // pitch 1.1.
    if (speed < _volumeThreshold) speed = 0;
    source->SetVolume(engine::Mathf::Clamp(speed / _maxSpeedVolume, 0.0f, _maxVolume));
    source->SetPitch(_minPitch + (_maxPitch - _minPitch) * speed / _maxSpeedPitch);
}

void PipesMiniGameSound::StartSound() const {
    if (engine::AudioSource* source = _spinSource.Get()) source->Play();
}

void PipesMiniGameSound::StopSound() const {
    if (engine::AudioSource* source = _spinSource.Get()) source->Stop();
}

// ---- The game.

void PipesMiniGame::Construct(std::shared_ptr<PipesMiniGameModel> miniGameModel) {
    _miniGameModel = std::move(miniGameModel);
}

void PipesMiniGame::Awake() {
    // Step clamps to these bounds and the gauge shows a share of their span, so they must be in
    // order and apart.
    if (!(_maxPressure > _minPressure))
        BadMiniGameValue(*this, "PipesMiniGame",
                         engine::Format("_maxPressure ({0}) must be greater than _minPressure ({1})",
                                        _maxPressure, _minPressure));
}

void PipesMiniGame::StartGame(PipesMiniGameData& data, const PipesMiniGameViewData& viewData) {
    _data = &data;
    // Remembered so that Step can tell when the model has replaced its records and `data` is gone.
    _generation = _miniGameModel ? _miniGameModel->Generation() : 0;
    _viewData = viewData;
    _updating = true;
    if (_miniGameModel) _miniGameModel->SetPlaying(true);
    // The input also runs between games, so speed left from earlier stick movement is dropped
    // here.
    if (SpinInputBehaviour* input = _input.Get()) input->ToDefault();
    if (const PipesMiniGameSound* sound = _sound.Get()) sound->StartSound();
}

// Clears the model's playing flag without checking that a game runs, so callers check first. The
// pressure reached stays in the record.
void PipesMiniGame::StopGame() {
    _data = nullptr;
    _viewData = {};
    _updating = false;
    if (_miniGameModel) _miniGameModel->SetPlaying(false);
    if (const PipesMiniGameSound* sound = _sound.Get()) sound->StopSound();
}

void PipesMiniGame::OnDestroy() {
    if (_updating) StopGame();
}

void PipesMiniGame::SetView(const PipesMiniGameData& data, const PipesMiniGameViewData& viewData) const {
    if (const PipesMiniGameView* view = _view.Get()) view->SetArrowAngle(Ratio(data.Pressure), viewData);
}

float PipesMiniGame::Ratio(float pressure) const {
    return Extensions::ExtensionUtilities::CalculateRatio(pressure, 0, 1, _minPressure, _maxPressure);
}

void PipesMiniGame::Update() {
    if (!_updating) return;
    const SpinInputBehaviour* input = _input.Get();
    Step(engine::Time::deltaTime(), input ? input->Speed() : 0.0f);
}

void PipesMiniGame::Step(float deltaTime, float speed) {
    if (!_updating) return;
    // The records were replaced under the game (a load or a progress clear): its record is gone.
    if (!_data || (_miniGameModel && _miniGameModel->Generation() != _generation)) {
        // Generations are compared because _data may already be freed and must not be read. The
        // valve is not told: it stays in use until Back or Interrupt.
        StopGame();
        return;
    }
    // At pressure 5, speed 3, a frame of 0.02 s and _pressureSpeed 1 the result is 5.06; a
    // negative speed lowers it.
    _data->Pressure = engine::Mathf::Clamp(_data->Pressure + deltaTime * _pressureSpeed * speed, _minPressure,
                                           _maxPressure);
    // A pressure exactly on either limit is Medium. The enum is qualified because the class has a
    // method of the same name.
    _data->PressureType = _data->Pressure < _lowPressure    ? Puzzles::PressureType::Low
                          : _data->Pressure > _highPressure ? Puzzles::PressureType::High
                                                            : Puzzles::PressureType::Medium;
    if (const PipesMiniGameView* view = _view.Get()) {
        // The speed is already in degrees per frame, so it is not scaled by time. The wheel keeps
        // turning even when the pressure has reached a bound.
        view->RotateValve(speed, _viewData);
        view->SetArrowAngle(Ratio(_data->Pressure), _viewData);
    }
    // Counter-clockwise speeds are negative and would count as silence without fabs.
    if (const PipesMiniGameSound* sound = _sound.Get()) sound->SetSoundBySpeed(std::fabs(speed));
}

}  // namespace MainGame::Puzzles
