#pragma once
// A colour effect on the graphics of an object: shown grey while an icon is locked, say. The factor is how
// strongly it applies, 0..1 (kept inside as it is set). Headless it is stored for the drawing and for tests.
//
// Content ("type": "UiEffect"): "effectMode" ("None" or "Grayscale"), "effectFactor" (1).

#include "engine/content/Fields.h"
#include "engine/json/Enums.h"
#include "engine/scene/Component.h"
#include "engine/scene/UiRevision.h"

namespace engine {

enum class UiEffectMode { None, Grayscale };
HUSH_ENUM_NAMES(UiEffectMode, None, Grayscale)

class UiEffect : public Behaviour {
public:
    UiEffect() = default;
    HUSH_CLONABLE(UiEffect)

    [[nodiscard]] UiEffectMode effectMode() const { return _mode; }
    void SetEffectMode(UiEffectMode mode) { UiRevision::Set(_mode, mode); }
    [[nodiscard]] float effectFactor() const { return _factor; }
    void SetEffectFactor(float factor);

    static void Describe(Fields<UiEffect>& f) {
        f.Field("effectMode", &UiEffect::_mode).Field("effectFactor", &UiEffect::_factor);
    }

private:
    UiEffectMode _mode = UiEffectMode::None;
    float _factor = 1;
};

}  // namespace engine
