#pragma once
// Whether the player hides, and in which shelter. Follows every shelter of the scene; one object per
// gameplay scene, living as long as its shelters.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "game/game_state/DeathTypes.h"

namespace MainGame {

class IShelter;
class IPlayerRestore;

class HidePlayer final : public engine::IDisposable {
public:
    // Without a restore service nothing forces the player out of hiding.
    explicit HidePlayer(std::shared_ptr<IPlayerRestore> restore = nullptr,
                        std::vector<std::shared_ptr<IShelter>> shelters = {});
    HidePlayer(const HidePlayer&) = delete;
    HidePlayer& operator=(const HidePlayer&) = delete;

    // Raised after the state has changed.
    engine::Event<> OnEnter;
    engine::Event<> OnExit;

    [[nodiscard]] bool IsHid() const { return _isHid; }
    [[nodiscard]] IShelter* CurrentShelter() const { return _currentShelter; }

    // The shelters' enter and exit. Hiding twice, or leaving without hiding, is a programming error:
    // engine::InvalidOperationException.
    void ShelterEnter(IShelter* shelter = nullptr);
    void ShelterExit();

    void Dispose() override;

private:
    // A restore takes the player out of hiding silently (no OnExit).
    void PlayerRestored(RestoreType type);

    std::shared_ptr<IPlayerRestore> _restore;
    std::vector<std::shared_ptr<IShelter>> _shelters;
    IShelter* _currentShelter = nullptr;
    bool _isHid = false;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame
