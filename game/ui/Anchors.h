#pragma once
// A layout rectangle's anchors and offsets as designer data, applied in part or whole by its Type flags,
// and SwitchAnchors, which moves a widget between two such layouts.
//
// Content: an Anchors value {"_type": 16, "AnchorsMin": [x, y], "AnchorsMax": [x, y], "OffsetMin": [x, y],
// "OffsetMax": [x, y]} ("_type" a member name or any sum of the flags; -1 all four).
// "SwitchAnchors": "_transform" (the RectTransform), "_activeAnchors", "_inactiveAnchors", "_onlyMobile".

#include <memory>

#include "engine/content/Fields.h"
#include "engine/json/Enums.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/core/IActivatable.h"
#include "game/ui/LayoutRect.h"

class PlatformSettings;

namespace MainGame::UI {

struct Anchors {
    // Flags; their bits are 1, 2, 4 and 8.
    enum class Types : int { AnchorsMin = 2, AnchorsMax = 4, OffsetMin = 16, OffsetMax = 256, All = -1 };
    HUSH_NESTED_ENUM_NAMES(Types, AnchorsMin, AnchorsMax, OffsetMin, OffsetMax, All)

    Types Type = Types::All;
    engine::Vector2 AnchorsMin{0.5f, 0.5f};
    engine::Vector2 AnchorsMax{0.5f, 0.5f};
    engine::Vector2 OffsetMin{0.0f, 0.0f};
    engine::Vector2 OffsetMax{0.0f, 0.0f};

    // Which of the four values Type holds (the editor shows only those).
    [[nodiscard]] bool AnchorsMinDraw() const { return Has(Types::AnchorsMin); }
    [[nodiscard]] bool AnchorsMaxDraw() const { return Has(Types::AnchorsMax); }
    [[nodiscard]] bool OffsetMinDraw() const { return Has(Types::OffsetMin); }
    [[nodiscard]] bool OffsetMaxDraw() const { return Has(Types::OffsetMax); }

    // Sets on `rect`, in this order, the minimum anchor, maximum anchor, lower-left and upper-right offsets
    // whose flags Type holds; the others stay as they are.
    void SetToTransform(LayoutRect& rect) const;

    static void Describe(engine::Fields<Anchors>& f) {
        f.Field("_type", &Anchors::Type)
            .Field("AnchorsMin", &Anchors::AnchorsMin)
            .Field("AnchorsMax", &Anchors::AnchorsMax)
            .Field("OffsetMin", &Anchors::OffsetMin)
            .Field("OffsetMax", &Anchors::OffsetMax);
    }

private:
    [[nodiscard]] bool Has(Types flag) const {
        return (static_cast<int>(Type) & static_cast<int>(flag)) != 0;
    }
};

class SwitchAnchors final : public engine::Behaviour, public IActivatable {
public:
    SwitchAnchors() = default;
    SwitchAnchors(LayoutRect& transform, Anchors activeAnchors, Anchors inactiveAnchors, bool onlyMobile)
        : _transform(transform),
          _activeAnchors(activeAnchors),
          _inactiveAnchors(inactiveAnchors),
          _onlyMobile(onlyMobile) {}
    HUSH_CLONABLE(SwitchAnchors)
    void OnCloned(const engine::CloneMap& map) override { map.Remap(_transform); }

    // Without platform settings the platform counts as desktop.
    void Construct(std::shared_ptr<const PlatformSettings> platformSettings) {
        _platformSettings = std::move(platformSettings);
    }

    // The active or inactive layout; a mobile-only switch does nothing elsewhere.
    void SetActive(bool active) override;

    static void Describe(engine::Fields<SwitchAnchors>& f) {
        f.Ref("_transform", &SwitchAnchors::_transform)
            .Field("_activeAnchors", &SwitchAnchors::_activeAnchors)
            .Field("_inactiveAnchors", &SwitchAnchors::_inactiveAnchors)
            .Field("_onlyMobile", &SwitchAnchors::_onlyMobile);
    }

private:
    engine::Ref<LayoutRect> _transform;
    Anchors _activeAnchors;
    Anchors _inactiveAnchors;
    bool _onlyMobile = false;
    std::shared_ptr<const PlatformSettings> _platformSettings;
};

}  // namespace MainGame::UI
