#include "game/antagonist/AntagonistContent.h"

#include "engine/content/Content.h"
#include "game/antagonist/AntagonistEarsSensor.h"
#include "game/antagonist/EnableWaypoint.h"
#include "game/antagonist/HearableSoundBehaviour.h"
#include "game/antagonist/WayPoint.h"

namespace MainGame::AntagonistBrain {

void RegisterAntagonistContent() {
    using engine::Content;
    Content::RegisterComponent<WayPoint>("WayPoint");
    // Its Construct needs the antagonist's ears, which a scene's installer binds.
    Content::RegisterComponent<Events::HearableSoundBehaviour>("HearableSoundBehaviour");
    Content::RegisterValue<Events::EnableWaypoint, Events::IEvent>("EnableWaypoint");
}

}  // namespace MainGame::AntagonistBrain
