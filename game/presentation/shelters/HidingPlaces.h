#pragma once
// The two hiding places of the game. A barrel enters and leaves as every hiding place does; in its catch
// the antagonist takes a loose copy of the lid off (the real lid is hidden meanwhile). A locker's door opens,
// stays open `_openingDuration` seconds and closes beside the camera's move, on entering and on leaving;
// in its catch the locker's own animator plays (switched on only then) and the door ends closed.
//
//   {"type": "LockerShelter", ..., "_animator": "Locker:Animator", "_door": "Locker/Door:Opening",
//    "_openingDuration": 0.5}

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/interaction/Opening.h"
#include "game/presentation/shelters/Shelter.h"

namespace MainGame::Interaction {

class BarrelShelter final : public Shelter {
public:
    HUSH_CLONABLE(BarrelShelter)
    static void Describe(engine::Fields<BarrelShelter>& f) {
        f.Base<Shelter>()
            .Ref("_grabPoint", &BarrelShelter::_grabPoint)
            .Ref("_cap", &BarrelShelter::_cap)
            .Ref("_fakeCap", &BarrelShelter::_fakeCap);
    }

    BarrelShelter() = default;
    BarrelShelter(const BarrelShelter& other)
        : Shelter(other), _grabPoint(other._grabPoint), _cap(other._cap), _fakeCap(other._fakeCap) {}
    void OnCloned(const engine::CloneMap& map) override;

    // Nothing once cancelled. Otherwise the view back to its default, the loose lid shown in place of the
    // real one, the manager's barrel catch; the real lid again unless cancelled meanwhile.
    engine::Task<> PlayCatchAnimation(Presentation::CatchCutsceneManager& cutsceneManager,
                                      engine::CancellationToken token) override;

private:
    engine::Ref<engine::Transform> _grabPoint;
    engine::Ref<engine::Renderer> _cap;
    engine::Ref<engine::GameObject> _fakeCap;
};

class LockerShelter final : public Shelter {
public:
    HUSH_CLONABLE(LockerShelter)
    static void Describe(engine::Fields<LockerShelter>& f) {
        f.Base<Shelter>()
            .Ref("_animator", &LockerShelter::_animator)
            .Ref("_door", &LockerShelter::_door)
            .Field("_openingDuration", &LockerShelter::_openingDuration);
    }

    LockerShelter() = default;
    LockerShelter(const LockerShelter& other)
        : Shelter(other),
          _animator(other._animator),
          _door(other._door),
          _openingDuration(other._openingDuration) {}
    void OnCloned(const engine::CloneMap& map) override;

    // Nothing once cancelled. Otherwise the view back to its default, the locker's animator on from its
    // default state, the manager's locker catch; then, cancelled or not, the animator off and the door shut.
    engine::Task<> PlayCatchAnimation(Presentation::CatchCutsceneManager& cutsceneManager,
                                      engine::CancellationToken token) override;

protected:
    engine::Task<> EnterAnimation(Character::Player& actor, engine::CancellationToken token) override;
    engine::Task<> ExitAnimation(engine::CancellationToken token) override;

private:
    // Open, `_openingDuration` seconds, close; under the sequence's token.
    engine::Task<> AnimateDoor(engine::CancellationToken token);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<Interaction::Opening> _door;
    float _openingDuration = 0;
};

}  // namespace MainGame::Interaction
