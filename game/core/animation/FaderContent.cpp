/*
 * Makes the fader components known to the content system, together with the UI widgets they work
 * on.
 */
#include "game/core/animation/FaderContent.h"

#include "engine/content/Content.h"
#include "engine/ui/UI.h"
#include "game/core/animation/CanvasFader.h"
#include "game/core/animation/DangerAnimation.h"

namespace MainGame::Animations {

void RegisterFaderContent() {
    engine::UI::RegisterContent();
    // The strings are the "type" names used in content, so they must match it.
    engine::Content::RegisterComponent<CanvasFader>("CanvasFader");
    engine::Content::RegisterComponent<ColorizableCanvasFader>("ColorizableCanvasFader");
    engine::Content::RegisterComponent<DangerAnimation>("DangerAnimation");
}

}  // namespace MainGame::Animations
