#pragma once
// An installer asset: binds the PlayerData it holds. The loaded asset is read-only, so a container
// installs a copy: container.Install<PlayerDataInstaller>(*Content::LoadAsset<PlayerDataInstaller>(path)).

#include <memory>

#include "engine/content/Fields.h"
#include "engine/di/Installer.h"
#include "game/game_state/data/PlayerData.h"

namespace MainGame::Data::Scenes {

class PlayerDataInstaller final : public engine::Installer {
public:
    static void Describe(engine::Fields<PlayerDataInstaller>& f) {
        f.Field("_data", &PlayerDataInstaller::_data);
    }

    PlayerDataInstaller() = default;
    explicit PlayerDataInstaller(Characters::PlayerData data) : _data(data) {}

    // PlayerData as one instance, shared by everyone who asks.
    void InstallBindings() override {
        Bind<Characters::PlayerData>().AsSingle().FromInstance(
            std::make_shared<Characters::PlayerData>(_data));
    }

private:
    Characters::PlayerData _data;
};

}  // namespace MainGame::Data::Scenes
