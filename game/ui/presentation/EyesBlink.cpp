#include "game/ui/presentation/EyesBlink.h"

#include <cmath>

#include "engine/async/Wait.h"
#include "engine/core/Random.h"
#include "engine/scene/Instantiate.h"
#include "game/core/AsyncExtensions.h"

namespace MainGame::Animations {

using Extensions::Async::AsyncExtensions;

void EyesBlink::OnCloned(const engine::CloneMap& map) {
    map.Remap(_animator);
}

void EyesBlink::OnEnable() {
    _token = AsyncExtensions::Refresh(std::move(_token));
    Blink(_token->Token()).Forget();
}

// Ends with the component's disabling as well as the object's deactivation, so enabling it again never
// leaves two loops blinking.
void EyesBlink::OnDisable() {
    AsyncExtensions::CancelAndDispose(_token);
    _token.reset();
}

engine::Task<> EyesBlink::Blink(engine::CancellationToken token) {
    try {
        while (true) {
            const float seconds = engine::Random::Range(_minTime, _maxTime);
            // At least one frame between blinks, whatever the content says.
            const int ms = std::isfinite(seconds) && seconds > 0 ? static_cast<int>(seconds * 1000.0) : 0;
            co_await engine::DelayMs(ms, token);
            engine::Required(_animator, "EyesBlink", "_animator").SetTrigger("Blink");
        }
    } catch (const engine::OperationCanceledException&) {
    }
}

}  // namespace MainGame::Animations
