#include "game/antagonist/links/AgentLinking.h"

#include "engine/content/Fields.h"

namespace MainGame::AntagonistBrain::Links {

void AgentLinking::Describe(engine::Fields<AgentLinking>&) {}

// No crossing is started yet (see the header), so there is none to freeze or break.
void AgentLinking::Stop() {}

void AgentLinking::Break() {}

}  // namespace MainGame::AntagonistBrain::Links
