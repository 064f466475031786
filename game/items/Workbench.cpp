#include "game/items/Workbench.h"

namespace MainGame::Interaction {

void Workbench::AddNewBlueprint(std::shared_ptr<const Items::BlueprintConfig> /*config*/) {}

}  // namespace MainGame::Interaction
