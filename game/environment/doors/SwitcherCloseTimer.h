#pragma once
// Closes a door again a fixed time after it opened, unless an agent still holds it: while the door stays
// open it asks every `_openDuration` seconds, on behalf of someone just below the player, so a door held by
// the player or the antagonist stays open until they have left.
//
//   {"type": "SwitcherCloseTimer", "_switcher": "Door:TwoSideDoor", "_openDuration": 4}
//
// `_switcher` is a door that can be asked to close and reports its state changes (a TwoSideDoor or an
// OpenInteraction-based door; a sliding door never reports them). Each opening starts one wait loop, replaced
// when the door opens again and ended when it closes.

#include <memory>
#include <optional>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/core/Timer.h"
#include "game/interaction/IDoorsOpening.h"
#include "game/save/OpeningState.h"
#include "game/save/StateSwitcher.h"

namespace MainGame::Character {
class Player;
}

namespace MainGame::Interaction {

using OpeningState = States::Opening::OpeningState;

class SwitcherCloseTimer final : public engine::Behaviour {
public:
    HUSH_CLONABLE(SwitcherCloseTimer)
    static void Describe(engine::Fields<SwitcherCloseTimer>& f) {
        f.Ref("_switcher", &SwitcherCloseTimer::_switcher)
            .Field("_openDuration", &SwitcherCloseTimer::_openDuration);
    }

    SwitcherCloseTimer() = default;
    SwitcherCloseTimer(engine::Ref<IClosing> switcher, float openDuration)
        : _switcher(std::move(switcher)), _openDuration(openDuration) {}
    // Copies the editor data; the copy is injected afresh.
    SwitcherCloseTimer(const SwitcherCloseTimer& other)
        : engine::Behaviour(other), _switcher(other._switcher), _openDuration(other._openDuration) {}
    ~SwitcherCloseTimer() override;

    // Keeps the player and makes the timer over `_openDuration`; engine::ArgumentException "Invalid time" for
    // a negative duration.
    void Construct(std::shared_ptr<Character::Player> player);

    void OnCloned(const engine::CloneMap& map) override { map.Remap(_switcher); }

protected:
    void Update() override;
    // Listens to the door; InvalidOperationException when `_switcher` is unset or reports no state.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Closed ends the running wait, Open starts a fresh one, Locked changes nothing.
    void OpeningStateChanged(OpeningState state);
    engine::Task<> WaitTimer(engine::CancellationToken token);
    [[nodiscard]] IInteractableSwitcher<OpeningState>& Switcher() const;

    engine::Ref<IClosing> _switcher;
    float _openDuration = 0;
    std::shared_ptr<Character::Player> _player;
    std::optional<Timer> _timer;
    std::unique_ptr<engine::CancellationTokenSource> _token;
    engine::Subscription _subscription;
};

}  // namespace MainGame::Interaction
