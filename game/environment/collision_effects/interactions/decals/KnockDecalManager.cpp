/*
 * Lists the decals attached to one object and hands them back to their pools when that object is
 * destroyed. Entries are references that may go null, so the list can hold decals that no longer
 * exist.
 */
#include "game/environment/collision_effects/interactions/decals/KnockDecalManager.h"

#include <algorithm>

#include "game/environment/collision_effects/interactions/decals/KnockDecalBase.h"

namespace Knock::Interactions::Decals {

void KnockDecalManager::AddDecal(KnockDecalBase& decal) {
    _decals.emplace_back(decal);
}

// Removing a decal that is not listed does nothing.
void KnockDecalManager::RemoveDecal(const KnockDecalBase& decal) {
    const auto found =
        std::find_if(_decals.begin(), _decals.end(),
                     [&decal](const engine::Ref<KnockDecalBase>& entry) { return entry == &decal; });
    if (found != _decals.end()) _decals.erase(found);
}

KnockDecalBase* KnockDecalManager::GetDecal(int index) const {
    return _decals.at(static_cast<std::size_t>(index)).Get();
}

void KnockDecalManager::ReleaseAllDecals() {
    // Works from the front without iterators, since MakeAvailable normally ends in RemoveDecal on
    // this same list. With A and B listed, returning A leaves B in front, so the check below
    // erases nothing more; a null front entry is erased there.
    while (!_decals.empty()) {
        KnockDecalBase* first = _decals.front().Get();
        if (first) first->MakeAvailable();
        // A decal destroyed meanwhile, or registered elsewhere, does not take itself off this list.
        if (!_decals.empty() && _decals.front().Get() == first) _decals.erase(_decals.begin());
    }
    _decals.clear();
}

void KnockDecalManager::OnDestroy() {
    if (!_isQuitting) ReleaseAllDecals();
}

}  // namespace Knock::Interactions::Decals
