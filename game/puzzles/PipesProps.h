#pragma once
// The pipes puzzle's two item targets. The bare pipe takes a valve wheel: a mock-up flies from the hands
// to the pipe, the fitting animation plays, and the real wheel with its valve appears. The rusty plate
// takes a rust remover: a mock-up flies to the plate, the cleaning timeline plays and the plate can be
// looked at closely. While the plate is rusty, holding any item swaps its look-closer view for the plate's
// own interaction, so the item can be applied; putting the item down swaps back.
//
//   {"type": "PipeNoValve", "_originalValve": "PipeB/Wheel", "_valveMockup": "PipeB/WheelMockup",
//    "_startAnimationPoint": "PipeB/FitPoint", "_pipeValve": "PipeB/Valve:PipeValve",
//    "_animation": "PipeB/Fit:TimelineAnimation", "_invalidEvents": [...], "_successEvents": [...]}
//   {"type": "PlateValves", "_viewInteraction": "Plate/Look:ViewInteraction",
//    "_controlTimeline": "Plate/Clean:TimelineAnimation", "_cleanTimeline": "Plate/Rust:TimelineAnimation",
//    "_startAnimationPoint": "Plate/CleanPoint", "_rustRemoverMockup": "Plate/RemoverMockup",
//    "_invalidEvents": [...], "_successEvents": [...], "_viewEvents": [...]}
//
// Both save only their Available/Disposed state. The valve and the view are referred to by their
// interaction base (their classes live with the camera-driven puzzles); the view must be continuous.

#include <memory>

#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/animation/BaseAnimation.h"
#include "game/core/animation/TimelineAnimation.h"
#include "game/core/movement/TransformMovement.h"
#include "game/puzzles/ItemTargetProps.h"

namespace MainGame::Interaction {

class PipeNoValve final : public ItemTargetProp<PipeNoValve> {
public:
    HUSH_CLONABLE(PipeNoValve)
    static void Describe(engine::Fields<PipeNoValve>& f) {
        f.Base<ItemTargetProp<PipeNoValve>>()
            .Ref("_originalValve", &PipeNoValve::_originalValve)
            .Ref("_valveMockup", &PipeNoValve::_valveMockup)
            .Ref("_startAnimationPoint", &PipeNoValve::_startAnimationPoint)
            .Ref("_pipeValve", &PipeNoValve::_pipeValve)
            .Ref("_animation", &PipeNoValve::_animation);
    }

    PipeNoValve() = default;
    PipeNoValve(const PipeNoValve& other);
    void OnCloned(const engine::CloneMap& map) override;

    // Called by the valve item's TryApplyTo while it is still in the hands.
    void AddValve(Character::Player& actor);

protected:
    void OnAvailableInitialize() override;
    void OnDisposeInitialize() override;
    void OnDestroy() override;

private:
    engine::Task<> PlayAnimation();
    void SetValveFitted(bool fitted);

    engine::Ref<engine::GameObject> _originalValve;
    engine::Ref<engine::Transform> _valveMockup;
    engine::Ref<engine::Transform> _startAnimationPoint;
    engine::Ref<InteractableEntity> _pipeValve;
    engine::Ref<Animations::BaseAnimation> _animation;
    std::unique_ptr<Presentation::TransformMovement> _movement;
};

class PlateValves final : public ItemTargetProp<PlateValves> {
public:
    HUSH_CLONABLE(PlateValves)
    static void Describe(engine::Fields<PlateValves>& f) {
        f.Base<ItemTargetProp<PlateValves>>()
            .Ref("_viewInteraction", &PlateValves::_viewInteraction)
            .Ref("_controlTimeline", &PlateValves::_controlTimeline)
            .Ref("_cleanTimeline", &PlateValves::_cleanTimeline)
            .Ref("_startAnimationPoint", &PlateValves::_startAnimationPoint)
            .Ref("_rustRemoverMockup", &PlateValves::_rustRemoverMockup)
            .Field("_viewEvents", &PlateValves::_viewEvents);
    }

    PlateValves() = default;
    PlateValves(const PlateValves& other);
    ~PlateValves() override;
    void OnCloned(const engine::CloneMap& map) override;

    void Construct(std::shared_ptr<Character::Player> player);

    // Called by the rust remover's TryApplyTo while it is still in the player's hands.
    void Cleaning();
    // The view was entered: the designer's view events while the plate is still rusty.
    void View();
    // The player picked something up / put it down (nothing once the plate is clean).
    void HideViewInteraction(Items::Item& item);
    void ShowViewInteraction(Items::Item& item);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAvailableInitialize() override;
    void OnDisposeInitialize() override;
    void OnDestroy() override;

private:
    engine::Task<> PlayCleanAnimation();
    void Subscribe();
    void Unsubscribe();
    void EvaluateClean(double time);

    engine::Ref<EnvironmentInteraction> _viewInteraction;
    engine::Ref<Animations::TimelineAnimation> _controlTimeline;
    engine::Ref<Animations::TimelineAnimation> _cleanTimeline;
    engine::Ref<engine::Transform> _startAnimationPoint;
    engine::Ref<engine::Transform> _rustRemoverMockup;
    Events::EventList _viewEvents;
    std::shared_ptr<Character::Player> _player;
    std::unique_ptr<Presentation::TransformMovement> _movement;
    engine::Subscription _viewEntered, _pickedUp, _dropped;
};

}  // namespace MainGame::Interaction
