// The player's mock-up stands just behind the player, facing where the player looks, unless hidden.

#include <gtest/gtest.h>

#include <memory>

#include "../../player/PlayerRig.h"
#include "engine/math/Math.h"
#include "game/game_state/HidePlayer.h"
#include "game/game_state/data/OtherGameSettings.h"
#include "game/items/mockups/PlayerMockup.h"
#include "game/player/CameraShake.h"
#include "game/player/InputSystem.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"

namespace player_mockup_test {

TEST(ScenesAndMockups, ThePlayersMockUpStandsBehindThePlayerLevelWithTheGround) {
    hush_test::PlayerRig rig;
    MainGame::Input::InputSystem input{nullptr, nullptr, nullptr};
    MainGame::Character::EmptyHands hands;
    MainGame::Character::SilentPlayer sound;
    MainGame::Character::NoPickupPhrases phrases;
    auto& shake =
        rig.scenes.ActiveScene().CreateGameObject("Shake").AddComponent<MainGame::Character::CameraShake>();
    auto player = std::make_shared<MainGame::Character::Player>(input, *rig.bindings, hands, nullptr, shake,
                                                                sound, phrases);
    auto hide = std::make_shared<MainGame::HidePlayer>();
    auto& model = rig.scenes.ActiveScene().CreateGameObject("PlayerModel");
    model.SetActive(false);
    MainGame::PlayerMockup mockup(player, hide, std::make_shared<MainGame::Data::OtherGameSettings>(),
                                  engine::Ref<engine::Transform>(model.transform()));
    engine::Transform& view = *player->CameraPoint();
    view.SetRotation(engine::Rotation::Euler(60, 90, 0));  // looking down, along +x

    mockup.SetToPlayerPosition();

    ASSERT_TRUE(model.activeSelf());
    engine::Vector3 flat = view.forward();
    flat.y = 0;
    // Looking 60 degrees down leaves a level part of cos 60 = 0.5. The model therefore stands 0.25
    // * 0.5 = 0.125 behind the player; rescaling the direction to full length first would give
    // 0.25.
    EXPECT_NEAR(engine::Vector::Magnitude(flat), 0.5f, 1e-4f) << "not rescaled";
    EXPECT_LT(engine::Vector::Distance(model.transform().position(), player->Position() - flat * 0.25f),
              1e-4f);
    // The pitch of 60 is dropped and only the turn of 90 stays, so the model remains upright.
    EXPECT_LT(engine::Rotation::Angle(model.transform().rotation(), engine::Rotation::Euler(0, 90, 0)),
              0.05f);

    mockup.Hide();
    EXPECT_FALSE(model.activeSelf());
    // The model is already off here, so only the shelter can explain why the next placing call
    // does not turn it on.
    hide->ShelterEnter();
    mockup.SetToPlayerPosition();
    EXPECT_FALSE(model.activeSelf()) << "hidden players leave no mock-up";
    player->Dispose();
}

}  // namespace player_mockup_test
