/*
 * Ties each live wall's two touch events to this object for as long as it lives. The constructor
 * initializes a wall and then wraps both of its connections in one PlayerWallSubscription, so they
 * are dropped together. Dispose releases all of them, and the destructor calls it too.
 */
#include "game/antagonist/obstacles/PlayerWallsTouch.h"

#include <utility>

#include "game/antagonist/obstacles/PlayerWall.h"
#include "game/antagonist/obstacles/PlayerWallsActivator.h"
#include "game/antagonist/obstacles/PlayerWallsRepel.h"

namespace MainGame::Traps {

PlayerWallSubscription::PlayerWallSubscription(PlayerWall& obstacle, std::function<void()> onPlayerTouched,
                                               std::function<void()> onAntagonistTouched)
    : _obstacle(&obstacle),
      _onPlayerTouched(obstacle.OnPlayerTouch.Connect(std::move(onPlayerTouched))),
      _onAntagonistTouched(obstacle.OnAntagonistTouch.Connect(std::move(onAntagonistTouched))) {}

// Resetting both handles disconnects the callbacks; the wall itself is not touched.
void PlayerWallSubscription::Unsubscribe() {
    _onPlayerTouched.Reset();
    _onAntagonistTouched.Reset();
}

PlayerWallsTouch::PlayerWallsTouch(std::shared_ptr<PlayerWallsRepel> repel,
                                   std::shared_ptr<PlayerWallsActivator> activator,
                                   const std::vector<engine::Ref<PlayerWall>>& obstacles)
    : _repel(std::move(repel)), _activator(std::move(activator)) {
    for (const auto& ref : obstacles) {
        PlayerWall* obstacle = ref.Get();
        // A wall already destroyed is skipped, since both the setup and the event connections need
        // the live object.
        if (!obstacle) continue;
        obstacle->Initialize();
        // Both callbacks hold this and a plain wall pointer, neither of which keeps its object
        // alive. The connections therefore have to be gone before this object is.
        _subscriptions.Add(std::make_shared<PlayerWallSubscription>(
            *obstacle, [this, obstacle] { TouchPlayer(*obstacle); },
            [this, obstacle] { TouchAntagonist(*obstacle); }));
    }
}

PlayerWallsTouch::~PlayerWallsTouch() {
    Dispose();
}

void PlayerWallsTouch::TouchPlayer(PlayerWall& /*obstacle*/) {}

void PlayerWallsTouch::TouchAntagonist(PlayerWall& /*obstacle*/) {}

// Runs from the destructor as well, so after an explicit call it is reached a second time.
void PlayerWallsTouch::Dispose() {
    _subscriptions.UnsubscribeAll();
}

}  // namespace MainGame::Traps
