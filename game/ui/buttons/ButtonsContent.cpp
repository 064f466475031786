/*
 * Ties component classes to the type names that content uses for them. The names are matched as
 * strings, so changing one here breaks content that still uses the old name, while renaming a
 * class alone does not. Registration has to precede loading content that names these types.
 */
#include "game/ui/buttons/ButtonsContent.h"

#include "engine/content/Content.h"
#include "game/core/PlatformSettings.h"
#include "game/ui/Anchors.h"
#include "game/ui/buttons/PauseButtons.h"
#include "game/ui/buttons/SwitchButtonViews.h"

namespace MainGame::UI {

void RegisterButtonsContent() {
    using engine::Content;
    Content::RegisterComponent<SwitchApplyBehaviour>("SwitchApplyBehaviour");
    Content::RegisterComponent<SwitchCrouchBehaviour>("SwitchCrouchBehaviour");
    Content::RegisterComponent<SwitchDropBehaviour>("SwitchDropBehaviour");
    Content::RegisterComponent<SwitchMoveBehaviour>("SwitchMoveBehaviour");
    Content::RegisterComponent<SwitchReturnBehaviour>("SwitchReturnBehaviour");
    Content::RegisterComponent<SwitchAnchors>("SwitchAnchors");
    Content::RegisterComponent<PauseView>("PauseView");
    Content::RegisterComponent<CollectableUI>("CollectableUI");
    Content::RegisterComponent<ButtonSelectAnimation>("ButtonSelectAnimation");
}

}  // namespace MainGame::UI
