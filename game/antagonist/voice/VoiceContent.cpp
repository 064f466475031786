/*
 * Makes the voice component and the abilities' record type known to the content system; the
 * registered name is the "type" that content must use.
 */
#include "game/antagonist/voice/VoiceContent.h"

#include "engine/content/Content.h"
#include "game/antagonist/AntagonistAbilities.h"
#include "game/antagonist/voice/PlayerLostTreehouse.h"

namespace MainGame::AntagonistBrain {

void RegisterVoiceContent() {
    engine::Content::RegisterComponent<PlayerLostTreehouse>("PlayerLostTreehouse");
    AntagonistAbilities::RegisterRecordType();
}

}  // namespace MainGame::AntagonistBrain
