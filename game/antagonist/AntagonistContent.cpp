#include "game/antagonist/AntagonistContent.h"

#include "engine/content/Content.h"
#include "game/antagonist/AntagonistEarsSensor.h"
#include "game/antagonist/EnableWaypoint.h"
#include "game/antagonist/HearableSoundBehaviour.h"
#include "game/antagonist/WayPoint.h"
#include "game/antagonist/animation/AnimationContent.h"
#include "game/antagonist/navigation/AgentMovement.h"
#include "game/antagonist/skins/ChangeCharacterSkin.h"
#include "game/antagonist/skins/VazevCutsceneEmission.h"

namespace MainGame::AntagonistBrain {

void RegisterAntagonistContent() {
    using engine::Content;
    Content::RegisterComponent<WayPoint>("WayPoint");
    // Its Construct needs the antagonist's ears, which a scene's installer binds.
    Content::RegisterComponent<Events::HearableSoundBehaviour>("HearableSoundBehaviour");
    Content::RegisterValue<Events::EnableWaypoint, Events::IEvent>("EnableWaypoint");
    Content::RegisterComponent<ChangeCharacterSkin>("ChangeCharacterSkin");
    Content::RegisterComponent<VazevCutsceneEmission>("VazevCutsceneEmission");
    Content::RegisterComponent<Movement::AgentMovement>("AgentMovement");
    RegisterAntagonistAnimationContent();
}

}  // namespace MainGame::AntagonistBrain
