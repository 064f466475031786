#pragma once
// Two placed spots that a way-point group's `_pointsOfInterest` names beside its plain patrol spots: a
// crouch spot (the antagonist crouches to look under or into something; the patrol picks one near a player
// who left the walkable mesh) and a look-out spot (it leans out to one side). Each searches by turning the
// antagonist to the spot's own rotation and playing its pose; each has its own cool-down.
//
//   {"type": "CrouchInterest", "_weight": 1, "_availableTime": 10, "_availableAtStart": true}
//   {"type": "LookOutInterest", "_side": "Left", "_weight": 1}

#include <memory>
#include <string>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/json/Enums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/interest/TimeAvailable.h"
#include "game/core/IPointOfInterest.h"
#include "game/game_state/DeathTypes.h"

namespace engine {
template <class T>
class Fields;
}

namespace MainGame::AntagonistBrain {

// What the two spots share: the pose of their own object, the injection, the timer and the turn.
class SearchSpot : public engine::Behaviour, public IPointOfInterest {
public:
    [[nodiscard]] engine::Vector3 Position() const override;
    [[nodiscard]] engine::Quaternion Rotation() const override;
    // False until the spot is injected (it has no timer before).
    [[nodiscard]] bool Available() const override { return _timeAvailable && _timeAvailable->Available(); }
    [[nodiscard]] std::string ToString() const override;
    void ResetAvailable() override {
        if (_timeAvailable) _timeAvailable->InitTimer();
    }

protected:
    SearchSpot() = default;
    SearchSpot(const SearchSpot& other) : engine::Behaviour(other) {}

    void Inject(AntagonistBody& body, AgentAnimator& animator, float availableTime, bool availableAtStart);
    // Starts the cool-down, turns the antagonist to the spot over 0.2 s and awaits `pose`. Throws
    // InvalidOperationException when the spot was never injected.
    engine::Task<> Search(::MainGame::AgentAnimator::InteractionPose pose, engine::CancellationToken token);

private:
    std::unique_ptr<TimeAvailable> _timeAvailable;
    engine::Ref<AntagonistBody> _body;
    engine::Ref<AgentAnimator> _animator;
};

class CrouchInterest final : public SearchSpot {
public:
    HUSH_CLONABLE(CrouchInterest)
    static void Describe(engine::Fields<CrouchInterest>& f);

    CrouchInterest() = default;
    CrouchInterest(const CrouchInterest& other)
        : SearchSpot(other),
          _weight(other._weight),
          _availableTime(other._availableTime),
          _availableAtStart(other._availableAtStart) {}

    // Injection: the timer of `_availableTime` seconds, available at once when `_availableAtStart`.
    void Construct(AntagonistBody& body, AgentAnimator& animator) {
        Inject(body, animator, _availableTime, _availableAtStart);
    }

    [[nodiscard]] ::MainGame::AntagonistBrain::InterestType InterestType() const override {
        return ::MainGame::AntagonistBrain::InterestType::Crouch;
    }
    // Nothing once cancelled; else the cool-down, the turn and the crouch look.
    [[nodiscard]] engine::Task<> Interact(engine::CancellationToken token) override;

    [[nodiscard]] float Weight() const override { return _weight; }

private:
    float _weight = 1;
    float _availableTime = 10;
    bool _availableAtStart = true;
};

class LookOutInterest final : public SearchSpot {
public:
    enum class Side : int { Left = 0, Right = 1 };

    HUSH_CLONABLE(LookOutInterest)
    static void Describe(engine::Fields<LookOutInterest>& f);

    LookOutInterest() = default;
    LookOutInterest(const LookOutInterest& other)
        : SearchSpot(other), _side(other._side), _weight(other._weight) {}

    // Injection: a timer of 10 seconds, available at once.
    void Construct(AntagonistBody& body, AgentAnimator& animator) { Inject(body, animator, 10, true); }

    [[nodiscard]] ::MainGame::AntagonistBrain::InterestType InterestType() const override {
        return _side == Side::Left ? ::MainGame::AntagonistBrain::InterestType::LookOutLeft
                                   : ::MainGame::AntagonistBrain::InterestType::LookOutRight;
    }
    // The cool-down (even when already cancelled), the turn and the lean to the spot's side.
    [[nodiscard]] engine::Task<> Interact(engine::CancellationToken token) override;

    [[nodiscard]] float Weight() const override { return _weight; }

private:
    Side _side = Side::Left;
    float _weight = 1;
};
HUSH_ENUM_NAMES(LookOutInterest::Side, Left, Right)

}  // namespace MainGame::AntagonistBrain
