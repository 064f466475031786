#include "engine/ui/UI.h"

#include "engine/content/Content.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine::UI {

void RegisterContent() {
    Content::RegisterComponent<Slider>("Slider");
    Content::RegisterComponent<Toggle>("Toggle");
}

}  // namespace engine::UI
