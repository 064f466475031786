/*
 * Holds the settings of a two-leg bounce and the path object that carries it out. OnPlay gives the
 * legs to _cameraPointMove, and skipping, stopping and destruction act on that same object, so
 * they reach the run under way. A clone takes over the settings but starts with an idle path of
 * its own.
 */
#pragma once
// Shakes a camera anchor down to a low point and back up to its origin (a landing, a hit).

#include "engine/animation/Ease.h"
#include "engine/content/Fields.h"
#include "engine/math/Types.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/animation/BaseAnimation.h"
#include "game/core/movement/PathMovement.h"

namespace MainGame::Animations {

class BounceAnimation : public BaseAnimation {
public:
    static void Describe(engine::Fields<BounceAnimation>& f) {
        f.Ref("_cameraPoint", &BounceAnimation::_cameraPoint)
            .Field("_fallPoint", &BounceAnimation::_fallPoint)
            .Field("_fallDuration", &BounceAnimation::_fallDuration)
            .Field("_fallEase", &BounceAnimation::_fallEase)
            .Field("_upDuration", &BounceAnimation::_upDuration)
            .Field("_upEase", &BounceAnimation::_upEase);
    }

    BounceAnimation() = default;
    explicit BounceAnimation(engine::Transform& cameraPoint) : _cameraPoint(cameraPoint) {}
    // The editor data, not the running path.
    BounceAnimation(const BounceAnimation& other)
        : BaseAnimation(other),
          _cameraPoint(other._cameraPoint),
          _fallPoint(other._fallPoint),
          _fallDuration(other._fallDuration),
          _fallEase(other._fallEase),
          _upDuration(other._upDuration),
          _upEase(other._upEase) {}
    // The copy constructor leaves the clone pointing at the original's anchor; OnCloned then
    // remaps the reference to the clone's counterpart.
    HUSH_CLONABLE(BounceAnimation)
    void OnCloned(const engine::CloneMap& map) override { map.Remap(_cameraPoint); }

    engine::Task<> OnPlay() override;
    void OnSkip() override { _cameraPointMove.Skip(); }
    void OnStop() override { _cameraPointMove.Stop(); }

protected:
    // The path would outlive the component otherwise.
    void Destroy() override { _cameraPointMove.Stop(); }

private:
    // Required: OnPlay throws without it.
    engine::Ref<engine::Transform> _cameraPoint;
    // A target position, not an offset from where the anchor stands; the default lies one unit
    // below the local origin.
    engine::Vector3 _fallPoint{0, -1, 0};  // local
    // By default the fall takes 0.25 and the rise 0.75, so three quarters of the bounce is
    // recovery.
    float _fallDuration = 0.25f;
    engine::Ease _fallEase = engine::Ease::InOutCubic;
    float _upDuration = 0.75f;
    engine::Ease _upEase = engine::Ease::OutExpo;
    // Left out of the copy constructor, so stopping a clone does not stop the original's bounce.
    Presentation::PathMovement _cameraPointMove;
};

}  // namespace MainGame::Animations
