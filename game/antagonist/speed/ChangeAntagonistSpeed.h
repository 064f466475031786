#pragma once
// Applies the speed model to the antagonist's navigation agent at the moments that matter: scene start
// (Initialize), the chase's start, resume and ending, and entering or leaving a slow zone. Between them the
// agent keeps its last speed, also across level changes that come without a chase event.
//
// While the stats say PermanentVisible (the final chase) a ramp owns the agent's speed instead: every frame
// FinalChaseMaxSpeed / ChangingDurationToFinalChaseMaxSpeed × the seconds since it began, never below the
// model's speed nor above FinalChaseMaxSpeed; a duration of 0 or less gives the final speed at once. Chase
// events and slow-zone changes during the ramp do not touch the agent; when it ends the agent keeps the
// ramp's last speed until the next of them.
//
// A scene service: bound once, created eagerly, initializable and disposable.

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/speed/AntagonistSpeedModel.h"
#include "game/core/AsyncExtensions.h"

namespace MainGame {
class Chase;
}
namespace MainGame::Data {
class FinalSettings;
}

namespace MainGame::AntagonistBrain {

class AntagonistStats;

class ChangeAntagonistSpeed final : public engine::IInitializable, public engine::IDisposable {
public:
    // The model starts from the difficulty's patrol and chase speeds, 0.5 in slow zones and the current
    // level's multiplier. `body` is a scene component and may be destroyed first: then nothing is applied.
    // Throws engine::ArgumentNullException for a missing service and engine::ArgumentException for a
    // negative chase speed.
    ChangeAntagonistSpeed(AntagonistBody& body, std::shared_ptr<AntagonistStats> stats,
                          std::shared_ptr<Chase> chase,
                          std::shared_ptr<const Data::FinalSettings> finalSettings);
    ~ChangeAntagonistSpeed() override;
    ChangeAntagonistSpeed(const ChangeAntagonistSpeed&) = delete;
    ChangeAntagonistSpeed& operator=(const ChangeAntagonistSpeed&) = delete;

    // SetSpeed().
    void Initialize() override;

    // Nothing while the ramp runs. Otherwise refreshes the model from the stats (patrol speed, the level's
    // multiplier, chase speed), recomputes it, logs "SetSpeed {0}" and gives the speed to the agent.
    void SetSpeed();

    // Called by the slow zones as the antagonist enters (true) and leaves (false) them; then SetSpeed().
    void SetSlowZone(bool isSlow);

    [[nodiscard]] const AntagonistSpeedModel& SpeedModel() const { return _speedModel; }

    // Drops the subscriptions and stops the ramp. A second call does nothing.
    void Dispose() override;

private:
    void PermanentVisibleChanged();
    engine::Task<> Acceleration();
    void ApplyToAgent(float speed);

    engine::Ref<AntagonistBody> _body;
    std::shared_ptr<AntagonistStats> _stats;
    std::shared_ptr<Chase> _chase;
    std::shared_ptr<const Data::FinalSettings> _finalSettings;
    AntagonistSpeedModel _speedModel;
    Extensions::Async::AsyncExtensions::Source _cancellationTokenSource;
    bool _acceleration = false;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame::AntagonistBrain
