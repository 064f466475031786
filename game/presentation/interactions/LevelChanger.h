#pragma once
// The way out of a location. Until its own rules (chase and held-item checks) are built it is an animatable
// interaction and nothing more; the story makes it available or not.

#include "engine/content/Fields.h"
#include "game/presentation/interactions/AnimatableInteraction.h"

namespace MainGame::Interaction {

class LevelChanger final : public AnimatableInteraction {
public:
    static void Describe(engine::Fields<LevelChanger>& f) { f.Base<AnimatableInteraction>(); }

    LevelChanger() = default;
    LevelChanger(const LevelChanger&) = default;
    HUSH_CLONABLE(LevelChanger)
};

}  // namespace MainGame::Interaction
