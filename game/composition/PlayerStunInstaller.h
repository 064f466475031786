#pragma once
// The wake-ups after a lethal area: two restorers, one for steam at `_steamRestore` and one for a fan at
// `_fanRestore`, each a cached WakeUp bound as an IRestorePlayer for the scene's RestorePlayer. A missing
// place still binds its restorer, which then logs an error and cannot restore.
//
//   {"type": "PlayerStunInstaller", "_steamRestore": "SteamRestore:DefaultRestore",
//    "_fanRestore": "FanRestore:DefaultRestore"}   beside the scene's other installers

#include "engine/content/Fields.h"
#include "engine/content/SceneContext.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/restore/BaseRestore.h"

namespace CompositeRoot {

class PlayerStunInstaller final : public engine::MonoInstaller {
public:
    static void Describe(engine::Fields<PlayerStunInstaller>& f) {
        f.Ref("_steamRestore", &PlayerStunInstaller::_steamRestore)
            .Ref("_fanRestore", &PlayerStunInstaller::_fanRestore);
    }
    void InstallBindings() override;

    engine::Ref<MainGame::BaseRestore> _steamRestore;
    engine::Ref<MainGame::BaseRestore> _fanRestore;
};

}  // namespace CompositeRoot
