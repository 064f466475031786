/*
 * Remembers each hint's default look at construction, then switches the whole set between locked
 * and those looks through HintsSystem.
 */
#include "game/ui/hints/HintsLocker.h"

namespace MainGame::Hints {

HintsLocker::HintsLocker(std::shared_ptr<HintsSystem> hintsSystem,
                         std::shared_ptr<const Data::Hints::HintDataSet> lockSet)
    : _hintsSystem(std::move(hintsSystem)), _lockSet(std::move(lockSet)) {
    // Null entries are skipped, so the list can be shorter than the set.
    for (const auto& hint : _lockSet->GetHints())
        if (hint) _defaultTypes.emplace_back(hint, hint->DefaultVisibleType());
}

void HintsLocker::SetLocked(bool locked) {
    _isLocked = locked;
    if (locked) {
        _hintsSystem->SetVisualizationType(*_lockSet, VisualizationType::Locked);
    } else {
        _hintsSystem->SetVisualizationType(_defaultTypes);
    }
}

}  // namespace MainGame::Hints
