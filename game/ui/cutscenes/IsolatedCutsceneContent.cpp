/*
 * Ties the type names written in scene content to the cutscene components, so it must run before
 * such content is loaded.
 */
#include "game/ui/cutscenes/IsolatedCutsceneContent.h"

#include "engine/content/Content.h"
#include "game/ui/cutscenes/IsolatedCutscene.h"
#include "game/ui/cutscenes/IsolatedFinalCutscene.h"

namespace MainGame::Cutscenes {

void RegisterIsolatedCutsceneContent() {
    engine::Content::RegisterComponent<IsolatedCutscene>("IsolatedCutscene");
    engine::Content::RegisterComponent<IsolatedFinalCutscene>("IsolatedFinalCutscene");
}

}  // namespace MainGame::Cutscenes
