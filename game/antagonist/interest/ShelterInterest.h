#pragma once
// The antagonist's side of a hiding place: the search of it as a point of interest. Its hiding place builds
// it when injected, keeps it for its own life and forwards its point-of-interest calls to it. The interest
// follows whether the player is inside through the hiding place's enter, exit and interrupt events; a
// search of an occupied place may end in a catch (the catch state plays the place's own catch animation).
//
// The catch point's pose is copied when the interest is built: moving the point later does not move it.

#include <memory>
#include <string>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/interest/TimeAvailable.h"
#include "game/core/IPointOfInterest.h"

namespace MainGame {
class IShelter;
}

namespace MainGame::AntagonistBrain {

class AntagonistStats;
namespace States {
class AntagonistStateMachine;
}

class ShelterInterest final : public IPointOfInterest {
public:
    // `shelter` outlives the interest (it owns it). The antagonist's parts are scene components and the
    // services of its scene; a search without them fails with InvalidOperationException.
    ShelterInterest(IShelter& shelter, AgentAnimator* agentAnimator, AntagonistBody* antagonist,
                    std::shared_ptr<AntagonistStats> antagonistStats,
                    std::shared_ptr<States::AntagonistStateMachine> antagonistStateMachine,
                    bool availableAtStart, engine::Vector3 position, engine::Quaternion rotation,
                    float weight, float setPositionDuration, float delay, float timeAvailable);
    ~ShelterInterest() override;
    ShelterInterest(const ShelterInterest&) = delete;
    ShelterInterest& operator=(const ShelterInterest&) = delete;

    [[nodiscard]] engine::Vector3 Position() const override { return _position; }
    [[nodiscard]] engine::Quaternion Rotation() const override { return _rotation; }
    [[nodiscard]] ::MainGame::AntagonistBrain::InterestType InterestType() const override {
        return ::MainGame::AntagonistBrain::InterestType::Shelter;
    }
    [[nodiscard]] float Weight() const override { return _weight; }
    [[nodiscard]] bool Available() const override { return _timeAvailable.Available(); }
    void ResetAvailable() override { _timeAvailable.InitTimer(); }
    // Turns to the catch point's rotation; then a catch (look-around, the delay, the catch state) when the
    // antagonist can see, the player is inside and the difficulty's catch-in-shelter roll succeeds, else
    // the cool-down and the search pose. A cancellation stops it at its next wait (the delay's surfaces as
    // OperationCanceledException, which the awaiting state expects).
    [[nodiscard]] engine::Task<> Interact(engine::CancellationToken token) override;

    [[nodiscard]] bool InShelter() const { return _inShelter; }
    // Stops following the hiding place; repeatable.
    void Dispose();

private:
    void OnEnterShelter() { _inShelter = true; }
    void OnExitShelter() { _inShelter = false; }

    IShelter& _shelter;
    engine::Ref<AgentAnimator> _agentAnimator;
    engine::Ref<AntagonistBody> _antagonist;
    std::shared_ptr<AntagonistStats> _antagonistStats;
    std::shared_ptr<States::AntagonistStateMachine> _antagonistStateMachine;
    engine::Vector3 _position;
    engine::Quaternion _rotation;
    float _weight;
    float _setPositionDuration;
    float _delay;
    TimeAvailable _timeAvailable;
    bool _inShelter = false;
    // Cleared when the interest goes: a search resumed after its hiding place was destroyed stops there.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    engine::Subscription _enter;
    engine::Subscription _exit;
    engine::Subscription _interrupted;
};

}  // namespace MainGame::AntagonistBrain
