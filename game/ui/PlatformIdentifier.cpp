/*
 * Matches the current platform against each component's set at injection and passes the result to
 * the subclass's SwitchAvailable, while the OnCloned overrides remap held references through the
 * clone map.
 */
#include "game/ui/PlatformIdentifier.h"

#include "engine/scene/Instantiate.h"

void PlatformIdentifier::Construct(PlatformSettings& settings) {
    if (!enabled()) return;
    _platformSettings = &settings;
    SwitchAvailable(CheckPlatformIdentity(GetPlatform()));
}

Platforms PlatformIdentifier::GetPlatform() const {
    return _platformSettings ? _platformSettings->GetCurrentPlatform() : Platforms::Mobile;
}

bool PlatformIdentifier::CheckPlatformIdentity(Platforms current) const {
    // One shared flag is enough; an empty set matches no platform, so such a component is
    // unavailable everywhere.
    return (current & _platform) != Platforms{};
}

void GOPlatfotmIdentifier::SwitchAvailable(bool available) {
    // One-way: being available does not reactivate an object that is already inactive.
    if (!available) gameObject().SetActive(false);
}

void MBPlatfotmIdentifier::SwitchAvailable(bool available) {
    _mb->SetEnabled(available);
}

void MBPlatfotmIdentifier::OnCloned(const engine::CloneMap& map) {
    map.Remap(_mb);
}

void AnchorsSwitchPI::SwitchAvailable(bool available) {
    if (available) _activeAnchors.SetToTransform(*_transform);
}

void AnchorsSwitchPI::OnCloned(const engine::CloneMap& map) {
    map.Remap(_transform);
}

void LocalizeSwitchPI::SwitchAvailable(bool available) {
    if (available) _localize->SetTerm(_text);
}

void LocalizeSwitchPI::OnCloned(const engine::CloneMap& map) {
    map.Remap(_localize);
}
