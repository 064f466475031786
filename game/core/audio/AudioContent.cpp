/*
 * Ties content type names to component classes. Each string has to match the "type" value in
 * content exactly, including the spelling "EvnironmentSoundHandler", so renaming a class must not
 * change its string.
 */
#include "game/core/audio/AudioContent.h"

#include "engine/content/Content.h"
#include "game/core/audio/CarSound.h"
#include "game/core/audio/EvnironmentSoundHandler.h"
#include "game/core/audio/PlayAnimatorSound.h"
#include "game/core/audio/SoundBehaviour.h"

namespace MainGame::Audio {

void RegisterSoundComponentsContent() {
    using engine::Content;
    Content::RegisterComponent<SoundBehaviour>("SoundBehaviour");
    Content::RegisterComponent<EvnironmentSoundHandler>("EvnironmentSoundHandler");
    Content::RegisterComponent<CarSound>("CarSound");
    Content::RegisterComponent<PlayAnimatorSound>("PlayAnimatorSound");
}

}  // namespace MainGame::Audio
