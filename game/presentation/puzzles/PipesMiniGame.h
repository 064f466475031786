#pragma once
// The valve-pressure mini-game: an on-screen stick turned in circles gives a speed, the speed turns the
// valve wheel and moves the pipe's pressure between its bounds, a gauge arrow shows the pressure and a spin
// sound follows the speed. The running game changes the model's record in place, so the model always holds
// the latest pressure and band.
//
//   {"type": "SpinJoystick", "_container": "Stick:RectTransform", "_handle": "Stick/Knob:RectTransform",
//    "_stickDistance": 0.8}
//   {"type": "SpinInputBehaviour", "_joystick": "Stick:SpinJoystick", "_direction": "Both"}
//   {"type": "PipesMiniGameSound", "_spinSource": "Game:AudioSource", "_volumeThreshold": 0.2,
//    "_maxVolume": 1, "_maxSpeedVolume": 3, "_minPitch": 0.8, "_maxPitch": 1.4, "_maxSpeedPitch": 3}
//   {"type": "PipesMiniGame", "_input": "Game:SpinInputBehaviour", "_view": "Game:PipesMiniGameView",
//    "_sound": "Game:PipesMiniGameSound", "_minPressure": 0, "_maxPressure": 10, "_lowPressure": 3,
//    "_highPressure": 7, "_pressureSpeed": 1}
//
// Every per-frame step is a few float operations and transform writes: nothing is allocated.

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/json/Enums.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "game/puzzles/PipesMiniGameModel.h"

namespace engine {
class Camera;
}

namespace MainGame::Puzzles {

enum class SpinDirection { Clockwise = 0, CounterClockwise = 1, Both = 2 };
HUSH_ENUM_NAMES(SpinDirection, Clockwise, CounterClockwise, Both)

// A valve's wheel and gauge, given to the game it opens.
struct PipesMiniGameViewData {
    engine::Ref<engine::Transform> Valve;
    engine::Ref<engine::Transform> Arrow;
    float MinAngle = 0;  // the arrow at the minimum pressure, degrees
    float MaxAngle = 0;  // and at the maximum

    static void Describe(engine::Fields<PipesMiniGameViewData>& f) {
        f.Ref("Valve", &PipesMiniGameViewData::Valve)
            .Ref("Arrow", &PipesMiniGameViewData::Arrow)
            .Field("MinAngle", &PipesMiniGameViewData::MinAngle)
            .Field("MaxAngle", &PipesMiniGameViewData::MaxAngle);
    }
};

// The stick's ring and knob. The knob follows the touch inside the ring; NormalizedPoint is its offset as a
// share of the distance it may travel.
class SpinJoystick final : public engine::Behaviour,
                           public engine::IPointerDownHandler,
                           public engine::IDragHandler,
                           public engine::IPointerUpHandler {
public:
    HUSH_CLONABLE(SpinJoystick)
    static void Describe(engine::Fields<SpinJoystick>& f) {
        f.Ref("_container", &SpinJoystick::_container)
            .Ref("_handle", &SpinJoystick::_handle)
            .Field("_stickDistance", &SpinJoystick::_stickDistance);
    }

    SpinJoystick() = default;
    SpinJoystick(const SpinJoystick& other)
        : engine::Behaviour(other),
          _container(other._container),
          _handle(other._handle),
          _stickDistance(other._stickDistance) {}
    void OnCloned(const engine::CloneMap& map) override {
        map.Remap(_container);
        map.Remap(_handle);
    }

    [[nodiscard]] engine::Vector2 NormalizedPoint() const { return _normalizedPoint; }
    [[nodiscard]] bool IsTouching() const { return _isTouching; }
    [[nodiscard]] float MaxLength() const { return _maxLength; }

    // The press camera is the main camera (the event carries none yet); a world-space canvas needs it.
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;

    // The designer values changed: the travel is measured again.
    void SetStickDistance(float stickDistance);
    // One frame of a touch: the knob and NormalizedPoint follow the pointer's last position.
    void Track();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Release();
    void MeasureTravel();
    void MeasureRing();
    // The screen point in the container's own units, from its pivot; false when it cannot be placed.
    [[nodiscard]] bool ToLocalPoint(engine::Vector2 screen, engine::Vector2& local) const;

    engine::Ref<engine::RectTransform> _container;
    engine::Ref<engine::RectTransform> _handle;
    float _stickDistance = 1;

    engine::PointerEventData _pointerEventData;
    engine::Camera* _currentCamera = nullptr;
    engine::Vector2 _point{0, 0};
    engine::Vector2 _normalizedPoint{0, 0};
    engine::Vector2 _handleRest{0, 0};
    engine::Vector2 _ringPivot{0, 0};
    float _ringScale = 1;
    bool _ringMeasured = false;
    float _maxLength = 0;
    bool _isTouching = false;
};

// Turns the stick's angle changes into a smoothed speed, in degrees per frame, positive clockwise. Runs
// every frame, whether or not a game runs.
class SpinInputBehaviour final : public engine::Behaviour {
public:
    HUSH_CLONABLE(SpinInputBehaviour)
    static void Describe(engine::Fields<SpinInputBehaviour>& f) {
        f.Ref("_joystick", &SpinInputBehaviour::_joystick)
            .Field("_direction", &SpinInputBehaviour::_direction)
            .Field("_maxAnglePerFrame", &SpinInputBehaviour::_maxAnglePerFrame)
            .Field("_fromAngleSpeed", &SpinInputBehaviour::_fromAngleSpeed)
            .Field("_smoothInput", &SpinInputBehaviour::_smoothInput)
            .Field("_minSpeedThreshold", &SpinInputBehaviour::_minSpeedThreshold);
    }

    SpinInputBehaviour() = default;
    SpinInputBehaviour(const SpinInputBehaviour& other)
        : engine::Behaviour(other),
          _joystick(other._joystick),
          _direction(other._direction),
          _maxAnglePerFrame(other._maxAnglePerFrame),
          _fromAngleSpeed(other._fromAngleSpeed),
          _smoothInput(other._smoothInput),
          _minSpeedThreshold(other._minSpeedThreshold) {}
    void OnCloned(const engine::CloneMap& map) override { map.Remap(_joystick); }

    [[nodiscard]] float Speed() const { return _speed; }
    [[nodiscard]] float MaxSpeed() const { return _maxAnglePerFrame; }
    [[nodiscard]] float Delta() const { return _delta; }
    [[nodiscard]] float LastAngle() const { return _lastAngle; }
    void ToDefault();

    // One frame of the input: `point` the stick's normalized point, `deltaTime` the frame's seconds.
    void Step(engine::Vector2 point, float deltaTime);

protected:
    // A non-positive smoothing time is a content error (it would make the smoothed change NaN for good).
    void Awake() override;
    void Update() override;

private:
    engine::Ref<SpinJoystick> _joystick;
    SpinDirection _direction = SpinDirection::Clockwise;
    float _maxAnglePerFrame = 3;
    float _fromAngleSpeed = 1;
    float _smoothInput = 1;
    float _minSpeedThreshold = 0.1f;
    float _lastAngle = 0;
    float _angle = 0;
    float _inputLerp = 0;
    float _delta = 0;
    float _speed = 0;
};

class PipesMiniGameView final : public engine::Behaviour {
public:
    HUSH_CLONABLE(PipesMiniGameView)
    static void Describe(engine::Fields<PipesMiniGameView>&) {}
    PipesMiniGameView() = default;
    PipesMiniGameView(const PipesMiniGameView& other) : engine::Behaviour(other) {}

    // The arrow's local rotation, absolute: MinAngle..MaxAngle about x as the pressure goes 0..1.
    void SetArrowAngle(float normalizedPressure, const PipesMiniGameViewData& data) const;
    // The wheel turns on by `angle` degrees about its forward axis.
    void RotateValve(float angle, const PipesMiniGameViewData& data) const;
};

class PipesMiniGameSound final : public engine::Behaviour {
public:
    HUSH_CLONABLE(PipesMiniGameSound)
    static void Describe(engine::Fields<PipesMiniGameSound>& f) {
        f.Ref("_spinSource", &PipesMiniGameSound::_spinSource)
            .Field("_volumeThreshold", &PipesMiniGameSound::_volumeThreshold)
            .Field("_maxVolume", &PipesMiniGameSound::_maxVolume)
            .Field("_maxSpeedVolume", &PipesMiniGameSound::_maxSpeedVolume)
            .Field("_minPitch", &PipesMiniGameSound::_minPitch)
            .Field("_maxPitch", &PipesMiniGameSound::_maxPitch)
            .Field("_maxSpeedPitch", &PipesMiniGameSound::_maxSpeedPitch);
    }
    PipesMiniGameSound() = default;
    PipesMiniGameSound(const PipesMiniGameSound& other)
        : engine::Behaviour(other),
          _spinSource(other._spinSource),
          _volumeThreshold(other._volumeThreshold),
          _maxVolume(other._maxVolume),
          _maxSpeedVolume(other._maxSpeedVolume),
          _minPitch(other._minPitch),
          _maxPitch(other._maxPitch),
          _maxSpeedPitch(other._maxSpeedPitch) {}
    void OnCloned(const engine::CloneMap& map) override { map.Remap(_spinSource); }

    // A speed under the threshold is silence; the volume is clamped, the pitch is not.
    void SetSoundBySpeed(float speed) const;
    void StartSound() const;
    void StopSound() const;

protected:
    // Non-positive speed scales are content errors (the volume and pitch would be infinite or NaN).
    void Awake() override;

private:
    engine::Ref<engine::AudioSource> _spinSource;
    float _volumeThreshold = 0;
    float _maxVolume = 1;
    float _maxSpeedVolume = 1;
    float _minPitch = 1;
    float _maxPitch = 1;
    float _maxSpeedPitch = 1;
};

class PipesMiniGame final : public engine::Behaviour {
public:
    HUSH_CLONABLE(PipesMiniGame)
    static void Describe(engine::Fields<PipesMiniGame>& f) {
        f.Ref("_input", &PipesMiniGame::_input)
            .Ref("_view", &PipesMiniGame::_view)
            .Ref("_sound", &PipesMiniGame::_sound)
            .Field("_minPressure", &PipesMiniGame::_minPressure)
            .Field("_maxPressure", &PipesMiniGame::_maxPressure)
            .Field("_lowPressure", &PipesMiniGame::_lowPressure)
            .Field("_highPressure", &PipesMiniGame::_highPressure)
            .Field("_pressureSpeed", &PipesMiniGame::_pressureSpeed);
    }

    PipesMiniGame() = default;
    PipesMiniGame(const PipesMiniGame& other)
        : engine::Behaviour(other),
          _input(other._input),
          _view(other._view),
          _sound(other._sound),
          _minPressure(other._minPressure),
          _maxPressure(other._maxPressure),
          _lowPressure(other._lowPressure),
          _highPressure(other._highPressure),
          _pressureSpeed(other._pressureSpeed),
          _miniGameModel(other._miniGameModel) {}
    void OnCloned(const engine::CloneMap& map) override {
        map.Remap(_input);
        map.Remap(_view);
        map.Remap(_sound);
    }

    void Construct(std::shared_ptr<PipesMiniGameModel> miniGameModel);

    // `data` is the model's own record, changed in place while the game runs.
    void StartGame(PipesMiniGameData& data, const PipesMiniGameViewData& viewData);
    void StopGame();
    // The gauge for the record's pressure, without running a game.
    void SetView(const PipesMiniGameData& data, const PipesMiniGameViewData& viewData) const;

    [[nodiscard]] bool IsUpdating() const { return _updating; }
    [[nodiscard]] float Pressure() const { return _data ? _data->Pressure : 0; }
    [[nodiscard]] Puzzles::PressureType PressureType() const {
        return _data ? _data->PressureType : Puzzles::PressureType::Low;
    }

    // One frame of a running game (`deltaTime` seconds, the input's speed).
    void Step(float deltaTime, float speed);

protected:
    // A maximum not above the minimum is a content error.
    void Awake() override;
    void Update() override;
    // A game still running stops first, so the model is not left playing.
    void OnDestroy() override;

private:
    [[nodiscard]] float Ratio(float pressure) const;

    engine::Ref<SpinInputBehaviour> _input;
    engine::Ref<PipesMiniGameView> _view;
    engine::Ref<PipesMiniGameSound> _sound;
    float _minPressure = 0;
    float _maxPressure = 1;
    float _lowPressure = 0;
    float _highPressure = 1;
    float _pressureSpeed = 1;
    std::shared_ptr<PipesMiniGameModel> _miniGameModel;

    // The model's record and the generation of records it belongs to: a load or a clear meanwhile frees it.
    PipesMiniGameData* _data = nullptr;
    unsigned _generation = 0;
    PipesMiniGameViewData _viewData;
    bool _updating = false;
};

}  // namespace MainGame::Puzzles
