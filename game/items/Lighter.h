#pragma once
// An item that burns: strikes (start animation), burns (looped animation) while asked to, then goes out (end
// animation). Burning until StopLight or for a set time of game time.
//
//   {"type": "Lighter", "_startLightAnimation": "Lighter/Strike", "_loopedLightAnimation": "Lighter/Flame",
//    "_endLightAnimation": "Lighter/Out", ...the Item fields}

#include <memory>

#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/scene/Ref.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/Timer.h"
#include "game/core/animation/BaseAnimation.h"
#include "game/items/Item.h"

namespace MainGame::Items {

class Lighter final : public Item {
public:
    HUSH_CLONABLE(Lighter)
    static void Describe(engine::Fields<Lighter>& f);

    Lighter();
    Lighter(const Lighter& other);
    ~Lighter() override;

    // Burns until StopLight. A new call replaces the running sequence's source: the earlier sequence skips
    // every step it has not begun (a loop it already waits in keeps waiting until the light is stopped).
    engine::Task<> Light();
    // Burns for `lightDuration` seconds of game time, or until StopLight. engine::ArgumentException
    // "Invalid time" for a negative duration, before anything starts.
    engine::Task<> Light(float lightDuration);
    // Skips the current animation to its end; no animation is current afterwards.
    void StopLight();

    void EditorStartLight() { Light().Forget(); }
    void EditorEndLight() { StopLight(); }

    [[nodiscard]] bool IsLight() const { return _isLight; }
    [[nodiscard]] Animations::BaseAnimation* CurrentAnimation() const { return _currentAnimation; }

    // Tests and tools (the editor fills these from the template).
    void SetAnimations(Animations::BaseAnimation* start, Animations::BaseAnimation* looped,
                       Animations::BaseAnimation* end);

protected:
    void Update() override;
    void OnDisable() override;

private:
    engine::CancellationToken RenewSource();
    engine::Task<> RunSequence(engine::CancellationToken token);
    engine::Task<> StopLightByTimer(engine::CancellationToken token);
    engine::Task<> PlayStep(Animations::BaseAnimation* animation, engine::CancellationToken token);

    engine::Ref<Animations::BaseAnimation> _startLightAnimation;
    engine::Ref<Animations::BaseAnimation> _endLightAnimation;
    engine::Ref<Animations::BaseAnimation> _loopedLightAnimation;
    bool _isLight = false;
    Extensions::Async::AsyncExtensions::Source _tokenSource;
    Animations::BaseAnimation* _currentAnimation = nullptr;
    std::unique_ptr<Timer> _timer;
    // Read by running sequences after each wait: a destroyed lighter is not touched again.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace MainGame::Items
