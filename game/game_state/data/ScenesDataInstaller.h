#pragma once
// An installer asset: binds the ScenesData it holds. The loaded asset is read-only, so a container
// installs a copy: container.Install<ScenesDataInstaller>(*Content::LoadAsset<ScenesDataInstaller>(path)).

#include <memory>

#include "engine/content/Fields.h"
#include "engine/di/Installer.h"
#include "game/game_state/data/ScenesData.h"

namespace MainGame::Data::Scenes {

class ScenesDataInstaller final : public engine::Installer {
public:
    static void Describe(engine::Fields<ScenesDataInstaller>& f) {
        f.Field("_data", &ScenesDataInstaller::_data);
    }

    ScenesDataInstaller() = default;
    explicit ScenesDataInstaller(ScenesData data) : _data(std::move(data)) {}

    // ScenesData as the given instance.
    [[nodiscard]] const ScenesData& Data() const { return _data; }

    void InstallBindings() override { Bind<ScenesData>().FromInstance(std::make_shared<ScenesData>(_data)); }

private:
    ScenesData _data;
};

}  // namespace MainGame::Data::Scenes
