#include "engine/ui/UI.h"

#include "engine/content/Content.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine::UI {

void RegisterContent() {
    Content::RegisterComponent<CanvasGroup>("CanvasGroup");
    Content::RegisterComponent<Image>("Image");
    Content::RegisterComponent<Text>("Text");
    Content::RegisterComponent<Dropdown>("Dropdown");
    Content::RegisterComponent<Slider>("Slider");
    Content::RegisterComponent<Toggle>("Toggle");
    Content::RegisterComponent<ToggleGroup>("ToggleGroup");
    Content::RegisterComponent<RectTransform>("RectTransform");
}

}  // namespace engine::UI
