/*
 * Takes the shared options at injection and also reads the stored opacity, which Opacity() falls
 * back to only while the options pointer is null.
 */
#include "game/ui/hud/SettingsTransparencyGetter.h"

#include "engine/platform/Preferences.h"

namespace MainGame::UI {

void SettingsTransparencyGetter::Construct(std::shared_ptr<CompositeRoot::SecondaryOptions> options) {
    _options = std::move(options);
    _defaultValue = engine::Preferences::Instance().GetFloat(CompositeRoot::SecondaryOptions::OpacityKey,
                                                             CompositeRoot::SecondaryOptions::OpacityDefault);
}

}  // namespace MainGame::UI
