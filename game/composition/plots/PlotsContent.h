#pragma once

namespace MainGame::States {

// The locations' story initializers and states, under their class names.
void RegisterPlotsContent();

}  // namespace MainGame::States
