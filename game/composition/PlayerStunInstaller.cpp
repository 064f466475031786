/*
 * Binds two restorers through one helper, differing only in their place and restore type.
 */
#include "game/composition/PlayerStunInstaller.h"

#include <memory>

#include "game/antagonist/Antagonist.h"
#include "game/antagonist/restore/IRestorePlayer.h"
#include "game/antagonist/restore/WakeUp.h"
#include "game/player/Player.h"

namespace CompositeRoot {

namespace {

// Each call adds another binding of the same interface with its own cached WakeUp, so both must be
// resolved as a collection. The antagonist is optional; the player is required.
void BindWakeUp(engine::Container& container, const engine::Ref<MainGame::BaseRestore>& place,
                MainGame::RestoreType type) {
    // Widened to the interface and captured by value, so the factory does not refer back to the
    // installer.
    engine::Ref<MainGame::IRestoreBehaviour> restore = place;
    container.Bind<MainGame::IRestorePlayer>().AsCached().FromFactory([restore, type](engine::Resolver& r) {
        auto player = r.Resolve<MainGame::Character::Player>();
        auto antagonist = r.TryResolve<MainGame::AntagonistBrain::Antagonist>();
        return std::make_shared<MainGame::WakeUp>(std::move(player), std::move(antagonist), restore, type);
    });
}

}  // namespace

void PlayerStunInstaller::InstallBindings() {
    BindWakeUp(GetContainer(), _steamRestore, MainGame::RestoreType::Steam);
    BindWakeUp(GetContainer(), _fanRestore, MainGame::RestoreType::Fan);
}

}  // namespace CompositeRoot
