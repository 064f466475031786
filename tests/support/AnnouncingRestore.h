#pragma once
// A restore that restores nothing: tests of its listeners raise its events themselves.

#include "game/game_state/IPlayerRestore.h"

namespace hush_test {

struct AnnouncingRestore final : MainGame::IPlayerRestore {
    void Restore(MainGame::RestoreType) override {}
    void AddAnimation(MainGame::Animations::IEndGameAnimation*, int) override {}
};

}  // namespace hush_test
