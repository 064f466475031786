#pragma once
// Plays a fixed list of animations one after another. Skipping shows the end state of the member playing
// now and of the last member (the ones between are left alone); stopping stops the current member and
// plays no further one.

#include <cstddef>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/animation/BaseAnimation.h"

namespace MainGame::Animations {

class AnimationHub : public BaseAnimation {
public:
    static void Describe(engine::Fields<AnimationHub>& f) {
        f.Ref("_animations", &AnimationHub::_animations);
    }

    explicit AnimationHub(std::vector<engine::Ref<BaseAnimation>> animations = {});
    // The members, not the running play.
    AnimationHub(const AnimationHub& other);
    HUSH_CLONABLE(AnimationHub)
    void OnCloned(const engine::CloneMap& map) override;

    engine::Task<> OnPlay() override;
    void OnSkip() override;
    void OnStop() override;

    [[nodiscard]] BaseAnimation* CurrentAnimation() const { return _currentAnimation.Get(); }
    [[nodiscard]] std::size_t CurrentAnimationIndex() const { return _currentAnimationIndex; }

protected:
    void Destroy() override;

private:
    std::vector<engine::Ref<BaseAnimation>> _animations;
    engine::Ref<BaseAnimation> _currentAnimation;
    Extensions::Async::AsyncExtensions::Source _token;
    std::size_t _currentAnimationIndex = 0;
};

}  // namespace MainGame::Animations
