#pragma once
// Greys out a set of hints for a while (the first location's opening) and gives them back their own look.

#include <memory>

#include "game/save/Serializers.h"
#include "game/ui/hints/HintData.h"
#include "game/ui/hints/HintsSystem.h"

namespace MainGame::Hints {

class HintsLocker final : public Serialization::IClearable {
public:
    HintsLocker(std::shared_ptr<HintsSystem> hintsSystem,
                std::shared_ptr<const Data::Hints::HintDataSet> lockSet);

    [[nodiscard]] bool IsLocked() const { return _isLocked; }
    // Locked: every hint of the set shown as locked; unlocked: each back to its default look.
    void SetLocked(bool locked);
    // Only the flag; the hints' looks are left as they are.
    void Clear() override { _isLocked = false; }

private:
    std::shared_ptr<HintsSystem> _hintsSystem;
    std::shared_ptr<const Data::Hints::HintDataSet> _lockSet;
    HintsSystem::VisualizationMap _defaultTypes;
    bool _isLocked = false;
};

}  // namespace MainGame::Hints
