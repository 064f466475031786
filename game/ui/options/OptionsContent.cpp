/*
 * Lets content name the settings slider by its type string, after registering the engine's own
 * widgets.
 */
#include "game/ui/options/OptionsContent.h"

#include "engine/content/Content.h"
#include "engine/ui/UI.h"
#include "game/ui/SliderExtension.h"

namespace MainGame::UI {

void RegisterOptionsContent() {
    engine::UI::RegisterContent();
    engine::Content::RegisterComponent<SliderExtension>("SliderExtension");
}

}  // namespace MainGame::UI
