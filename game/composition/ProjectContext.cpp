/*
 * Fills the project container from the bootstrap data and then builds it. The scenes data is
 * dereferenced untested and so must be given, while sounds, player and other settings are each
 * skipped when null.
 */
#include "game/composition/ProjectContext.h"

#include "game/composition/OtherSettingsInstaller.h"
#include "game/core/Json.h"
#include "game/game_state/data/PlayerDataInstaller.h"
#include "game/game_state/data/ScenesData.h"
#include "game/game_state/data/ScenesDataInstaller.h"
#include "game/game_state/data/SoundsDataInstaller.h"

namespace CompositeRoot {

// The container exists from here on, but it is empty until Build has run.
ProjectContext::ProjectContext(BootstrapData data)
    : _data(std::move(data)), _container(std::make_unique<engine::Container>()) {}

ProjectContext::~ProjectContext() {
    // Disposal at process end, newest-created first.
    _container.reset();
}

void ProjectContext::Build() {
    // Comes first because building the container reads the saved state.
    Utils::Serialization::Json::Initialize();
    // Configuration installers first: the bootstrap bindings rely on what they bind.
    _container->Install<MainGame::Data::Scenes::ScenesDataInstaller>(*_data._scenesData);
    if (_data._soundsData)
        _container->Install<MainGame::Data::Sounds::SoundsDataInstaller>(*_data._soundsData);
    if (_data._playerData)
        _container->Install<MainGame::Data::Scenes::PlayerDataInstaller>(*_data._playerData);
    if (_data._otherSettings) _container->Install<MainGame::OtherSettingsInstaller>(*_data._otherSettings);
    _container->Install<BootstrapInstaller>(_data);
    // Creates the eager services, so every binding they need must be installed by now.
    _container->Build();
}

}  // namespace CompositeRoot
