#include "game/items/mockups/PlayerMockup.h"

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "game/game_state/HidePlayer.h"
#include "game/game_state/data/OtherGameSettings.h"
#include "game/player/Player.h"

namespace MainGame {

PlayerMockup::PlayerMockup(std::shared_ptr<Character::Player> player, std::shared_ptr<HidePlayer> hidePlayer,
                           std::shared_ptr<const Data::OtherGameSettings> otherGameSettings,
                           engine::Ref<engine::Transform> mockup)
    : _player(std::move(player)),
      _hidePlayer(std::move(hidePlayer)),
      _otherGameSettings(std::move(otherGameSettings)),
      _mockup(std::move(mockup)) {}

void PlayerMockup::SetPosition(const engine::Vector3& position, const engine::Quaternion& rotation) {
    // Returning here leaves the model as it was; it is not switched off.
    if (_hidePlayer && _hidePlayer->IsHid()) return;
    engine::Transform& mockup = *_mockup;
    mockup.gameObject().SetActive(true);
    mockup.SetPositionAndRotation(position, rotation);
}

void PlayerMockup::SetToPlayerPosition() {
    engine::Vector3 forward = _player->CameraPoint()->forward();
    forward.y = 0;
    // Without settings, the offset comes from a default-constructed settings object.
    const float offset = _otherGameSettings ? _otherGameSettings->PlayerMockupOffset()
                                            : Data::OtherGameSettings().PlayerMockupOffset();
    // With a forward of (0, -0.6, 0.8) and an offset of 1, the model stands 0.8 behind the player,
    // not 1.
    const engine::Vector3 position = _player->Position() - forward * offset;
    SetPosition(position, engine::Rotation::LookRotation(forward, engine::Vectors::up));
}

void PlayerMockup::Hide() {
    if (engine::Transform* mockup = _mockup.Get()) mockup->gameObject().SetActive(false);
}

}  // namespace MainGame
