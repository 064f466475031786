#pragma once
// The scenes of the game's flow: the menu, the scene a new or restarted game begins in, the boot scene and
// the scene the player is carried off to. A plain record inside the scenes installer's asset.

#include <utility>

#include "engine/content/Fields.h"
#include "engine/content/SceneReference.h"

namespace MainGame::Data::Scenes {

class ScenesData {
public:
    static void Describe(engine::Fields<ScenesData>& f) {
        f.Field("_menu", &ScenesData::_menu)
            .Field("_start", &ScenesData::_start)
            .Field("_boot", &ScenesData::_boot)
            .Field("_abduction", &ScenesData::_abduction);
    }

    ScenesData() = default;
    ScenesData(engine::SceneReference menu, engine::SceneReference start, engine::SceneReference boot,
               engine::SceneReference abduction)
        : _menu(std::move(menu)),
          _start(std::move(start)),
          _boot(std::move(boot)),
          _abduction(std::move(abduction)) {}

    [[nodiscard]] const engine::SceneReference& Menu() const { return _menu; }
    [[nodiscard]] const engine::SceneReference& Start() const { return _start; }
    [[nodiscard]] const engine::SceneReference& Boot() const { return _boot; }
    [[nodiscard]] const engine::SceneReference& Abduction() const { return _abduction; }

private:
    engine::SceneReference _menu;
    engine::SceneReference _start;
    engine::SceneReference _boot;
    engine::SceneReference _abduction;
};

}  // namespace MainGame::Data::Scenes
