// The stun installer's two wake-ups over restore places of the test scene and the senses player.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/di/Container.h"
#include "engine/math/Math.h"
#include "game/antagonist/SensesRig.h"
#include "game/antagonist/restore/DefaultRestore.h"
#include "game/antagonist/restore/IRestorePlayer.h"
#include "game/composition/PlayerStunInstaller.h"
#include "game/game_state/GameStateFixture.h"

namespace stun_installer_test {

// Puts the steam and fan places ten units apart, so the player's position after a wake-up tells
// which of the two places was used.
class PlayerStunInstallerTest : public ::testing::Test, protected hush_test::GameStateWorld {
protected:
    PlayerStunInstallerTest() {
        installer =
            &world.Scene().CreateGameObject("Context").AddComponent<CompositeRoot::PlayerStunInstaller>();
        // The places are set by hand before the install, so the installer finds them when it makes
        // its bindings.
        installer->_steamRestore = &Place("Steam", {5, 0, 0});
        installer->_fanRestore = &Place("Fan", {-5, 0, 0});
        // The player is an existing object of the senses parts, bound as an instance so that the
        // wake-ups move the same player the test measures.
        container.Bind<MainGame::Character::Player>().FromInstance(parts.player);
        container.Install(*installer);
        container.Build();
    }

    // Makes two objects for each place, a point that carries the position and the restore
    // component that refers to it. The other arguments are empty, as only the position matters
    // here.
    MainGame::DefaultRestore& Place(const char* name, const engine::Vector3& at) {
        engine::Transform& point = world.Scene().CreateGameObject(std::string(name) + "Point").transform();
        point.SetPosition(at);
        return world.Scene().CreateGameObject(name).AddComponent<MainGame::DefaultRestore>(
            &point, std::vector<engine::Ref<engine::Transform>>{}, MainGame::Events::EventList{}, nullptr);
    }

    hush_test::SensesParts parts{state, transfer, world.Scene()};
    CompositeRoot::PlayerStunInstaller* installer = nullptr;
    // Declared after the parts and so destroyed before them, while the bound player still exists.
    engine::Container container;
};

// The bindings keep their order, steam first and fan second, and the indexes below rely on it.
TEST_F(PlayerStunInstallerTest, BindsOneCachedWakeUpForSteamAndOneForTheFan) {
    auto restorers = container.ResolveAll<MainGame::IRestorePlayer>();
    ASSERT_EQ(restorers.size(), 2u);
    EXPECT_EQ(restorers[0]->Type(), MainGame::RestoreType::Steam);
    EXPECT_EQ(restorers[1]->Type(), MainGame::RestoreType::Fan);
    EXPECT_EQ(container.ResolveAll<MainGame::IRestorePlayer>(), restorers) << "cached";

    // The fan goes first, then the steam, so the second wake-up has to carry the player from -5 to
    // 5 and cannot pass by leaving the player in place.
    ASSERT_TRUE(restorers[1]->TryRestore());
    EXPECT_LT(engine::Vector::Distance(parts.player->Position(), {-5, 0, 0}), 1e-3f) << "at the fan's place";
    ASSERT_TRUE(restorers[0]->TryRestore());
    EXPECT_LT(engine::Vector::Distance(parts.player->Position(), {5, 0, 0}), 1e-3f) << "at the steam's place";
}

}  // namespace stun_installer_test
