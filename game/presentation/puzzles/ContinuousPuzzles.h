#pragma once
// The puzzles' continuous interactions that the HUD's back button tells apart: the cells code lock, left
// like a hiding place, and a valve of the pipes puzzle, left by the ordinary back button. Only their kinds
// exist yet; the puzzles themselves derive from these when they are built.

namespace MainGame::Puzzles {

class CellContinuous {
public:
    virtual ~CellContinuous() = default;
};

class PipeValve {
public:
    virtual ~PipeValve() = default;
};

}  // namespace MainGame::Puzzles
