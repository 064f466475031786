#pragma once
// The ore cart's motion along its track: a smooth path with stop points at normalised positions, index 0
// at the top. Moves tween the path position at a constant rate (eased by the direction's curve); each frame
// the cart model is placed on the path, turned towards the path's orientation and its speed is measured
// from this component's own transform, which the scene moves with the cart.
//
//   {"type": "CargoMovement", "_path": "Track:SmoothPath", "_cargoModel": "Cart/Model",
//    "_pathPositions": [0, 0.3, 0.6, 1], "_speedForward": 0.4, "_speedBack": 0.2, "_rotationSpeed": 90,
//    "_forwardCurve": {...}, "_backCurve": {...}}
//
// The stop index lives in the cross-scene progress ("CrossSceneSave") as PositionData: restored at
// injection (a first visit draws a stop, never the last one), recorded when the component is disabled.

#include <memory>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/json/RecordFields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"
#include "engine/render/SmoothPath.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/game_state/save/CrossSceneProgress.h"  // complete for the injection the content registry builds

namespace MainGame::Interaction {

class CargoMovement final : public engine::Behaviour {
public:
    enum class MoveDirections { Forward = 0, Back = 1 };

    // The cross-scene record of the stop the cart stands at.
    struct PositionData {
        int PositionPointIndex = 0;

        static void Describe(engine::RecordFields<PositionData>& f) {
            f.Field("PositionPointIndex", &PositionData::PositionPointIndex);
        }
    };
    // The record's name in "CrossSceneSave".
    static constexpr const char* RecordName = "MainGame.Interaction.CargoMovement.PositionData";
    // Registers PositionData with the cross-scene record types; safe to call more than once. It must run
    // before a saved game is read, or the saved entry is skipped.
    static void RegisterRecordType();

    HUSH_CLONABLE(CargoMovement)
    static void Describe(engine::Fields<CargoMovement>& f) {
        f.Ref("_path", &CargoMovement::_path)
            .Ref("_cargoModel", &CargoMovement::_cargoModel)
            .Field("_forwardCurve", &CargoMovement::_forwardCurve)
            .Field("_backCurve", &CargoMovement::_backCurve)
            .Field("_currentPathPosition", &CargoMovement::_currentPathPosition)
            .Field("_pathPositions", &CargoMovement::_pathPositions)
            .Field("_speedForward", &CargoMovement::_speedForward)
            .Field("_speedBack", &CargoMovement::_speedBack)
            .Field("_rotationSpeed", &CargoMovement::_rotationSpeed);
    }

    CargoMovement() = default;
    // Copies the editor data; the progress, the move and the measures stay with the original.
    CargoMovement(const CargoMovement& other);
    ~CargoMovement() override;

    // Injection: keeps the progress and puts the cart at the recorded stop, or at a stop drawn from 0 to
    // the number of stops - 1 (exclusive) and recorded. A recorded stop outside the track is brought to its
    // nearest end.
    void Construct(std::shared_ptr<Serialization::CrossSceneProgress> crossSceneProgress);

    [[nodiscard]] int CurrentPointIndex() const { return _currentPointIndex; }
    [[nodiscard]] int CurrentPointsCount() const { return static_cast<int>(_pathPositions.size()); }
    [[nodiscard]] int LastPathPointIndex() const { return CurrentPointsCount() - 1; }
    [[nodiscard]] float CurrentPathPosition() const { return _currentPathPosition; }
    // World units per second, measured every frame (the last measure holds over a frame without time).
    [[nodiscard]] float CurrentSpeed() const { return _currentSpeed; }
    // The signed rate of the current move: `_speedForward`, or -`_speedBack`.
    [[nodiscard]] float CurrentTargetSpeed() const { return _targetSpeed; }
    [[nodiscard]] bool IsMove() const { return _isMove; }
    [[nodiscard]] engine::Transform* CargoModelTransform() const { return _cargoModel.Get(); }
    [[nodiscard]] bool StartPath() const { return _currentPointIndex == 0; }
    [[nodiscard]] bool EndPath() const { return _currentPointIndex == LastPathPointIndex(); }

    // One stop towards the top (Back) or the bottom (Forward). The index takes the next stop at once; the
    // cart follows over the move.
    engine::Task<> MoveNextPoint(MoveDirections direction, engine::CancellationToken token);
    // To stop 0 (Back) or the last stop (Forward) in one move; the index changes when the move completes.
    engine::Task<> MoveToEndPoint(MoveDirections direction, engine::CancellationToken token);
    // From stop `start` to stop `end`. Nothing for indices off the track or equal ones; a move whose rate is
    // not above 0 is refused with an error. Cancelling `token` ends the wait: the cart stays flagged as
    // moving and the index as it was until a later move completes. A new move replaces a running one.
    engine::Task<> Move(int start, int end, engine::CancellationToken token);

    // Puts the model at a world pose at once.
    void SetPosition(const engine::Vector3& position, const engine::Quaternion& rotation);
    // Puts the cart at stop `index` at once (brought onto the track).
    void SetPositionByPointIndex(int index);
    // Editor tools: the current path position becomes the next stop; the model goes to it.
    void SetMovePoint();
    void SetCargoToCurrentPathPosition();

    // Tests and tools (the editor fills these).
    void SetPathPositions(std::vector<float> positions) { _pathPositions = std::move(positions); }
    void SetSpeeds(float forward, float back) {
        _speedForward = forward;
        _speedBack = back;
    }

    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The model at `position` on the path, and its orientation there as the rotation target.
    void PlaceOnPath(float position);
    void RecordIndex();
    [[nodiscard]] float RateTowards(int start, int end) const;
    [[nodiscard]] bool RefuseZeroRate(int start, int end) const;

    engine::Ref<engine::SmoothPath> _path;
    engine::Ref<engine::Transform> _cargoModel;
    engine::AnimationCurve _forwardCurve;
    engine::AnimationCurve _backCurve;
    float _currentPathPosition = 0;
    float _currentSpeed = 0;
    std::vector<float> _pathPositions;
    float _speedForward = 0;
    float _speedBack = 0;
    float _rotationSpeed = 0;
    std::shared_ptr<Serialization::CrossSceneProgress> _crossSceneProgress;
    engine::Vector3 _targetRotation{0, 0, 0};
    engine::Vector3 _oldPos{0, 0, 0};
    int _currentPointIndex = 0;
    float _targetSpeed = 0;
    bool _isMove = false;
    engine::Tween _tween;
};

}  // namespace MainGame::Interaction
