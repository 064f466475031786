#pragma once
// An animation that plays one state of an animator: the state named by AnimatorStateName, from its start,
// until the layer leaves it or, for a state that does not loop, until its clip has played once. An animator
// that is missing or has no such state ends the play at once (nothing would ever end it).
//
// Content ("type": "AnimatorExtension"): "_animator", "_layer" (0), "_animatorStateName".

#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/animation/BaseAnimation.h"

namespace MainGame::Animations {

class AnimatorExtension : public BaseAnimation {
public:
    static void Describe(engine::Fields<AnimatorExtension>& f) {
        f.Ref("_animator", &AnimatorExtension::_animator)
            .Field("_layer", &AnimatorExtension::_layer)
            .Field("_animatorStateName", &AnimatorExtension::_animatorStateName);
    }

    explicit AnimatorExtension(engine::Ref<engine::Animator> animator = {}, int layer = 0);
    AnimatorExtension(const AnimatorExtension& other);
    HUSH_CLONABLE(AnimatorExtension)
    void OnCloned(const engine::CloneMap& map) override { map.Remap(_animator); }

    // The state the next play plays.
    [[nodiscard]] const std::string& AnimatorStateName() const { return _animatorStateName; }
    void SetAnimatorStateName(std::string name) { _animatorStateName = std::move(name); }

    engine::Task<> OnPlay() override;
    // Both end a running play where the animator is; the animator's own transitions take it on.
    void OnSkip() override;
    void OnStop() override;

protected:
    void Destroy() override;

private:
    [[nodiscard]] bool StateEnded(const std::string& state) const;

    engine::Ref<engine::Animator> _animator;
    int _layer = 0;
    std::string _animatorStateName;
    std::string _playingState;
    Extensions::Async::AsyncExtensions::Source _token;
};

}  // namespace MainGame::Animations
