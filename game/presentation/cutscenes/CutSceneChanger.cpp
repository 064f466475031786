/*
 * Swaps the inherited Animation pointer, first stopping the outgoing animation, which could not be
 * reached here once the pointer is overwritten.
 */
#include "game/presentation/cutscenes/CutSceneChanger.h"

#include "engine/core/Exception.h"

namespace MainGame::Cutscenes {

void CutSceneChanger::ChangeAnimation(Animations::BaseAnimation* newAnimation) {
    if (Animation) Animation->Stop();
    if (!newAnimation) throw engine::ArgumentNullException("Animation cannot be null");
    Animation = newAnimation;
}

}  // namespace MainGame::Cutscenes
