#pragma once
// Kept on an object that decals are attached to. When the object goes (destroyed, or its scene unloaded) the
// decals go back to their pools instead of dying with it; not while the application quits, when everything
// is torn down anyway.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Knock::Interactions::Decals {

class KnockDecalBase;

class KnockDecalManager final : public engine::Behaviour {
public:
    HUSH_CLONABLE(KnockDecalManager)
    KnockDecalManager() = default;
    // A copy lists none of the original's decals (they stay on the original).
    KnockDecalManager(const KnockDecalManager& other) : engine::Behaviour(other) {}

    void AddDecal(KnockDecalBase& decal);
    void RemoveDecal(const KnockDecalBase& decal);
    // Hands every listed decal back to its pool; the list ends empty.
    void ReleaseAllDecals();

    [[nodiscard]] int DecalCount() const { return static_cast<int>(_decals.size()); }
    [[nodiscard]] KnockDecalBase* GetDecal(int index) const;

protected:
    void OnApplicationQuit() override { _isQuitting = true; }
    void OnDestroy() override;

private:
    std::vector<engine::Ref<KnockDecalBase>> _decals;
    bool _isQuitting = false;
};

}  // namespace Knock::Interactions::Decals
