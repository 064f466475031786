#pragma once
// The enumeration lives with the game state (game/game_state/EnemyState.h); this path stays for the
// antagonist's own headers.

#include "game/game_state/EnemyState.h"
