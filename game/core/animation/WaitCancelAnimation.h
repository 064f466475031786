#pragma once
// Plays one inner animation, then holds until it is skipped or stopped (a panel that stays open until the
// player leaves it). Skipping or stopping passes on to the inner animation and ends the hold.

#include "engine/content/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/animation/BaseAnimation.h"

namespace MainGame::Animations {

class WaitCancelAnimation : public BaseAnimation {
public:
    static void Describe(engine::Fields<WaitCancelAnimation>& f) {
        f.Ref("_animationPlayer", &WaitCancelAnimation::_animationPlayer);
    }

    explicit WaitCancelAnimation(engine::Ref<BaseAnimation> animationPlayer = {});
    // The inner animation, not the hold.
    WaitCancelAnimation(const WaitCancelAnimation& other);
    HUSH_CLONABLE(WaitCancelAnimation)
    void OnCloned(const engine::CloneMap& map) override { map.Remap(_animationPlayer); }

    engine::Task<> OnPlay() override;
    void OnSkip() override;
    void OnStop() override;

protected:
    void Destroy() override;

private:
    engine::Ref<BaseAnimation> _animationPlayer;
    Extensions::Async::AsyncExtensions::Source _token;
};

}  // namespace MainGame::Animations
