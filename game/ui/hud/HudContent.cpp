/*
 * Ties the type names used in HUD content to their component classes. RegisterHudContent registers
 * single components itself and calls the registration functions of related groups, so one call
 * covers the HUD and the content it builds on.
 */
#include "game/ui/hud/HudContent.h"

#include "engine/content/Content.h"
#include "game/core/animation/FaderContent.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/PlatformIdentifier.h"
#include "game/ui/SceneIconSwitcher.h"
#include "game/ui/buttons/ButtonsContent.h"
#include "game/ui/hud/AnimatableOpenSwitcher.h"
#include "game/ui/hud/BackpackVisualization.h"
#include "game/ui/hud/DifficultyLabel.h"
#include "game/ui/hud/LocalizedDropdown.h"
#include "game/ui/hud/MessagesContent.h"
#include "game/ui/hud/PlayerHUD.h"
#include "game/ui/hud/SelectDifficulty.h"
#include "game/ui/hud/SelectGraphics.h"
#include "game/ui/hud/SettingsTransparencyGetter.h"
#include "game/ui/hud/SwitchButtonFade.h"
#include "game/ui/hud/TemporarySwitchSprite.h"
#include "game/ui/interactions/InputInteraction.h"
#include "game/ui/presentation/ScenePresentationContent.h"
#include "game/ui/widgets/InputUI.h"

namespace MainGame::UI {

void RegisterHudContent() {
    using engine::Content;
    // Faders have their own registration; AnimatableOpenSwitcher refers to a CanvasFader in its
    // "_open" field.
    Animations::RegisterFaderContent();
    Content::RegisterComponent<AnimatableOpenSwitcher>("AnimatableOpenSwitcher");
    Content::RegisterComponent<SceneIconSwitcher>("SceneIconSwitcher");
    Content::RegisterComponent<SwitchButtonFade>("SwitchButtonFade");
    // Both labels take in the fields of their MenuLabel base through Describe, so the base
    // template gets no name of its own here.
    Content::RegisterComponent<DifficultyLabel>("DifficultyLabel");
    Content::RegisterComponent<GraphicsLabel>("GraphicsLabel");
    Content::RegisterComponent<SelectDifficulty>("SelectDifficulty");
    Content::RegisterComponent<DifficultyDescription>("DifficultyDescription");
    Content::RegisterComponent<SelectGraphics>("SelectGraphics");
    Content::RegisterComponent<LocalizedDropdown>("LocalizedDropdown");
    Content::RegisterComponent<LocalizedText>("LocalizedText");
    // The string is the "type" that content has to give, so its spelling must stay the same on
    // both sides; renaming the class alone does not change it.
    Content::RegisterComponent<GOPlatfotmIdentifier>("GOPlatfotmIdentifier");
    Content::RegisterComponent<SettingsTransparencyGetter>("SettingsTransparencyGetter");
    Content::RegisterComponent<InputUI>("InputUI");
    Content::RegisterComponent<Interaction::InputInteraction>("InputInteraction");
    // These three calls keep their component lists elsewhere, so a new message or button type
    // belongs in its group's function rather than here.
    Animations::RegisterScenePresentationContent();
    RegisterMessagesContent();
    RegisterButtonsContent();
    Content::RegisterComponent<PlayerHUD>("PlayerHUD");
    Content::RegisterComponent<TemporarySwitchSprite>("TemporarySwitchSprite");
    // A component registered this way, like this one, has a default constructor and a static
    // Describe that names its content fields.
    Content::RegisterComponent<BackpackVisualization>("BackpackVisualization");
}

}  // namespace MainGame::UI
