#pragma once
// A cutscene player whose main animation is exchanged at run time (one scene, several endings).

#include "engine/content/Fields.h"
#include "game/core/animation/BaseAnimation.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"

namespace MainGame::Cutscenes {

class CutSceneChanger final : public CutScenePlayer {
public:
    static void Describe(engine::Fields<CutSceneChanger>& f) { f.Base<CutScenePlayer>(); }

    // Stops the current main animation, then makes `newAnimation` the main one. Null throws
    // ArgumentNullException "Animation cannot be null" after the stop; the stopped one stays.
    void ChangeAnimation(Animations::BaseAnimation* newAnimation);
};

}  // namespace MainGame::Cutscenes
