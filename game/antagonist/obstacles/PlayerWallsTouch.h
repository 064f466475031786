#pragma once
// Listens to every wall's touches, with each wall's first player touch counting at once. Nothing is done
// with a touch yet: the walls are switched by the scene's own event actions.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/obstacles/PlayerWall.h"
#include "game/core/Subscriptions.h"

namespace MainGame::Traps {

class PlayerWallsActivator;
class PlayerWallsRepel;

// Both touch listeners of one wall.
class PlayerWallSubscription final : public Events::ISubscription {
public:
    PlayerWallSubscription(PlayerWall& obstacle, std::function<void()> onPlayerTouched,
                           std::function<void()> onAntagonistTouched);
    void Unsubscribe() override;

private:
    engine::Ref<PlayerWall> _obstacle;
    engine::Subscription _onPlayerTouched;
    engine::Subscription _onAntagonistTouched;
};

class PlayerWallsTouch final : public engine::IDisposable {
public:
    PlayerWallsTouch(std::shared_ptr<PlayerWallsRepel> repel, std::shared_ptr<PlayerWallsActivator> activator,
                     const std::vector<engine::Ref<PlayerWall>>& obstacles);
    ~PlayerWallsTouch() override;

    void Dispose() override;

private:
    void TouchPlayer(PlayerWall& obstacle);
    void TouchAntagonist(PlayerWall& obstacle);

    std::shared_ptr<PlayerWallsRepel> _repel;
    std::shared_ptr<PlayerWallsActivator> _activator;
    Events::Subscriptions _subscriptions;
};

}  // namespace MainGame::Traps
