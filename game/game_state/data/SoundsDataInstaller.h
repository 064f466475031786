#pragma once
// An installer asset: binds the SoundsData it holds. The loaded asset is read-only, so a container
// installs a copy: container.Install<SoundsDataInstaller>(*Content::LoadAsset<SoundsDataInstaller>(path)).

#include <memory>

#include "engine/content/Fields.h"
#include "engine/di/Installer.h"
#include "game/game_state/data/SoundsData.h"

namespace MainGame::Data::Sounds {

class SoundsDataInstaller final : public engine::Installer {
public:
    static void Describe(engine::Fields<SoundsDataInstaller>& f) {
        f.Field("_data", &SoundsDataInstaller::_data);
    }

    SoundsDataInstaller() = default;
    explicit SoundsDataInstaller(SoundsData data) : _data(std::move(data)) {}

    [[nodiscard]] const SoundsData& Data() const { return _data; }

    // SoundsData as the given instance (its snapshot state is the bound copy's own).
    void InstallBindings() override { Bind<SoundsData>().FromInstance(std::make_shared<SoundsData>(_data)); }

private:
    SoundsData _data;
};

// Registers the audio content types, PhraseData and "SoundsDataInstaller" with engine::Content. Safe to
// call more than once.
void RegisterSoundsContent();

}  // namespace MainGame::Data::Sounds
