#pragma once
// A mock-up model of the player placed just behind the player's position, facing where the player looks
// (level with the ground), unless the player is hidden. The model is a scene object.

#include <memory>

#include "engine/math/Types.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace MainGame {
class HidePlayer;
}
namespace MainGame::Data {
class OtherGameSettings;
}
namespace MainGame::Character {
class Player;
}

namespace MainGame {

class PlayerMockup {
public:
    PlayerMockup(std::shared_ptr<Character::Player> player, std::shared_ptr<HidePlayer> hidePlayer,
                 std::shared_ptr<const Data::OtherGameSettings> otherGameSettings,
                 engine::Ref<engine::Transform> mockup);

    // Activates the model at the world pose; nothing while the player is hidden.
    void SetPosition(const engine::Vector3& position, const engine::Quaternion& rotation);
    // Behind the player by PlayerMockupOffset along the camera's forward with its height dropped (not
    // rescaled, so a tilted view brings the model closer), facing along it.
    void SetToPlayerPosition();
    void Hide();

private:
    std::shared_ptr<Character::Player> _player;
    std::shared_ptr<HidePlayer> _hidePlayer;
    std::shared_ptr<const Data::OtherGameSettings> _otherGameSettings;
    engine::Ref<engine::Transform> _mockup;
};

}  // namespace MainGame
