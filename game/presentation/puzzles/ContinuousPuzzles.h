#pragma once
// The puzzles' continuous interactions that the HUD's back button tells apart: the cells code lock, left
// like a hiding place, and a valve of the pipes puzzle, left by the ordinary back button.

#include "game/presentation/puzzles/PipeValve.h"
#include "game/presentation/puzzles/PostCells.h"
