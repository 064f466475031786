/*
 * Passes each frame's delta time to the counter unless one of two optional checks, first the pause
 * and then the advertisement, ends the tick early; a missing check blocks nothing.
 */
#include "game/game_state/UpdateClearTime.h"

#include "engine/core/Time.h"

namespace MainGame {

UpdateClearTime::UpdateClearTime(std::shared_ptr<ClearTimeCounter> counter,
                                 std::function<bool()> advertisement,
                                 std::shared_ptr<const CompositeRoot::Pause> pause)
    : _counter(std::move(counter)), _advertisement(std::move(advertisement)), _pause(std::move(pause)) {}

void UpdateClearTime::Tick() {
    if (_pause && _pause->IsPause()) return;
    if (_advertisement && _advertisement()) return;
    _counter->AddTime(engine::Time::deltaTime());
}

}  // namespace MainGame
