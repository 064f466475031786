#pragma once
// A scene's crafting services: the craft system whose OnCrafted the farm's story listens to.
//
//   {"type": "CraftInstaller"}

#include "engine/content/Fields.h"
#include "engine/content/SceneContext.h"
#include "game/items/CraftSystem.h"

namespace CompositeRoot {

class CraftInstaller final : public engine::MonoInstaller {
public:
    static void Describe(engine::Fields<CraftInstaller>&) {}

    void InstallBindings() override { Bind<MainGame::Items::CraftSystem>().AsSingle(); }
};

}  // namespace CompositeRoot
