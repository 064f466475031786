/*
 * Maps the type names used in content to the antagonist's animator component and its three
 * animator state behaviours, which content can then create by name.
 */
#include "game/antagonist/animation/AnimationContent.h"

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/content/Content.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/animation/LockStateBehaviour.h"
#include "game/antagonist/animation/RootStateBehaviour.h"
#include "game/antagonist/animation/SetParamStateBehaviour.h"

namespace MainGame::AntagonistBrain {

void RegisterAntagonistAnimationContent() {
    using engine::Content;
    using engine::StateMachineBehaviour;
    Content::RegisterComponent<AgentAnimator>("AgentAnimator");
    // Registered under the StateMachineBehaviour base, the type a state's "behaviours" list deals
    // in; the string must match the "type" written in content.
    Content::RegisterValue<LockStateBehaviour, StateMachineBehaviour>("LockStateBehaviour");
    Content::RegisterValue<SetParamStateBehaviour, StateMachineBehaviour>("SetParamStateBehaviour");
    Content::RegisterValue<RootStateBehaviour, StateMachineBehaviour>("RootStateBehaviour");
}

}  // namespace MainGame::AntagonistBrain
