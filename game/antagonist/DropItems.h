#pragma once
// Makes the player let go of the held item when the player leaves the location, dies or comes back: a
// catch drops it at once; steam and fans hide it until the matching restore shows it and drops it.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"

namespace MainGame {
class KillPlayer;
class RestorePlayer;
class Travel;
enum class DeathType : int;
enum class RestoreType : int;
namespace Character {
class Player;
}
}  // namespace MainGame

namespace MainGame::Items {

class DropItems final : public engine::IDisposable {
public:
    // Subscribes at once; every argument must outlive the subscriptions (services of the scene container).
    DropItems(std::shared_ptr<Travel> travel, std::shared_ptr<KillPlayer> killPlayer,
              std::shared_ptr<RestorePlayer> restore, std::shared_ptr<Character::Player> player);
    DropItems(const DropItems&) = delete;
    DropItems& operator=(const DropItems&) = delete;

    void Dispose() override;

private:
    void Death(DeathType type);
    void Restored(RestoreType type);

    std::shared_ptr<Travel> _travel;
    std::shared_ptr<KillPlayer> _killPlayer;
    std::shared_ptr<RestorePlayer> _restore;
    std::shared_ptr<Character::Player> _player;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame::Items
