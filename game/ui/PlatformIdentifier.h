#pragma once
// Components that adapt a user-interface object to the platform when the scene's container injects them:
// each one holds the set of platforms on which it is "available" and reacts once, at injection.
//
//   GOPlatfotmIdentifier   unavailable: deactivates its object (available: leaves it as it is)
//   MBPlatfotmIdentifier   enables its component when available, disables it otherwise
//   AnchorsSwitchPI        available: applies its anchors to its layout rectangle
//   LocalizeSwitchPI       available: gives its localized text its own term
//
// An identifier that is disabled when injected does nothing at all.

#include <string>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/PlatformSettings.h"
#include "game/ui/Anchors.h"
#include "game/ui/LayoutRect.h"
#include "game/ui/LocalizedText.h"

namespace engine {
class CloneMap;
}

class PlatformIdentifier : public engine::Behaviour {
public:
    // Injection by the scene's container. Only when enabled: keeps the settings and calls SwitchAvailable
    // with whether the current platform is in the set.
    void Construct(PlatformSettings& settings);

    // Mobile until settings were injected; else the settings' current platform.
    [[nodiscard]] Platforms GetPlatform() const;
    [[nodiscard]] bool CheckPlatformIdentity(Platforms current) const;

protected:
    explicit PlatformIdentifier(Platforms platform) : _platform(platform) {}
    PlatformIdentifier(const PlatformIdentifier&) = default;

    virtual void SwitchAvailable(bool available) = 0;

    Platforms _platform;
    PlatformSettings* _platformSettings = nullptr;  // a project asset: outlives every scene object
};

class GOPlatfotmIdentifier final : public PlatformIdentifier {
public:
    HUSH_CLONABLE(GOPlatfotmIdentifier)
    explicit GOPlatfotmIdentifier(Platforms platform = {}) : PlatformIdentifier(platform) {}

    // Content: {"type": "GOPlatfotmIdentifier", "_platform": "Mobile"} (one platform).
    static void Describe(engine::Fields<GOPlatfotmIdentifier>& f) {
        f.Field("_platform",
                static_cast<Platforms GOPlatfotmIdentifier::*>(&GOPlatfotmIdentifier::_platform));
    }

protected:
    void SwitchAvailable(bool available) override;
};

class MBPlatfotmIdentifier final : public PlatformIdentifier {
public:
    HUSH_CLONABLE(MBPlatfotmIdentifier)
    explicit MBPlatfotmIdentifier(Platforms platform = {}, engine::Ref<engine::Behaviour> mb = {})
        : PlatformIdentifier(platform), _mb(std::move(mb)) {}
    void OnCloned(const engine::CloneMap& map) override;

protected:
    // A missing component throws (engine::Ref), as any use of a missing reference does.
    void SwitchAvailable(bool available) override;

private:
    engine::Ref<engine::Behaviour> _mb;
};

class AnchorsSwitchPI final : public PlatformIdentifier {
public:
    HUSH_CLONABLE(AnchorsSwitchPI)
    explicit AnchorsSwitchPI(Platforms platform = {}, engine::Ref<MainGame::UI::LayoutRect> transform = {},
                             MainGame::UI::Anchors activeAnchors = {})
        : PlatformIdentifier(platform), _transform(std::move(transform)), _activeAnchors(activeAnchors) {}
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void SwitchAvailable(bool available) override;

private:
    engine::Ref<MainGame::UI::LayoutRect> _transform;
    MainGame::UI::Anchors _activeAnchors;
};

class LocalizeSwitchPI final : public PlatformIdentifier {
public:
    HUSH_CLONABLE(LocalizeSwitchPI)
    explicit LocalizeSwitchPI(Platforms platform = {}, engine::Ref<MainGame::UI::LocalizedText> localize = {},
                              std::string text = {})
        : PlatformIdentifier(platform), _localize(std::move(localize)), _text(std::move(text)) {}
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void SwitchAvailable(bool available) override;

private:
    engine::Ref<MainGame::UI::LocalizedText> _localize;
    std::string _text;  // the term
};
