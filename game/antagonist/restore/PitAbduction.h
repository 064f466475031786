#pragma once
// The pit escape place: the player wakes in a pit walled off, with a pipe over it that becomes usable once
// the wall has been taken down. Every abduction here (and the scene's start) puts the puzzle back: the
// wall shown, Available and usable; the pipe shown, Available and unusable. `_pipeActivationDelay` seconds
// of game time after the wall goes, the pipe becomes usable, wherever the player is by then.
//
//   {"type": "PitAbduction", "_playerPoint": "Pit/Player", "_antagonistTeleport": [...], "_events": [...],
//    "_wakeCutscene": "Pit/WakeUp:CutScenePlayer", "_wallInteraction": "Pit/Wall:SingleOpenDoor",
//    "_pipeInteraction": "Pit/Pipe:PipeInteraction", "_pipeActivationDelay": 1}
//
// The wall is any one-shot interaction: its OnDisposed is what frees the pipe.

#include <memory>
#include <utility>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/restore/BaseRestore.h"
#include "game/antagonist/zones/PipeInteraction.h"
#include "game/game_state/DeathTypes.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"
#include "game/interaction/DisposeInteraction.h"

namespace MainGame {

class PitAbduction final : public BaseRestore, public IRestoreBehaviourOf<AbductionType> {
public:
    HUSH_CLONABLE(PitAbduction)
    static void Describe(engine::Fields<PitAbduction>& f) {
        f.Base<BaseRestore>()
            .Ref("_wakeCutscene", &PitAbduction::_wakeCutscene)
            .Ref("_wallInteraction", &PitAbduction::_wallInteraction)
            .Ref("_pipeInteraction", &PitAbduction::_pipeInteraction)
            .Field("_pipeActivationDelay", &PitAbduction::_pipeActivationDelay);
    }

    struct Parts {
        engine::Ref<Cutscenes::CutScenePlayer> wakeCutscene;
        engine::Ref<Interaction::DisposeInteraction> wallInteraction;
        engine::Ref<Interaction::PipeInteraction> pipeInteraction;
        float pipeActivationDelay = 1;
    };

    PitAbduction() = default;
    PitAbduction(engine::Ref<engine::Transform> playerPoint,
                 std::vector<engine::Ref<engine::Transform>> antagonistTeleport, Events::EventList events,
                 Parts parts)
        : BaseRestore(std::move(playerPoint), std::move(antagonistTeleport), std::move(events)),
          _wakeCutscene(std::move(parts.wakeCutscene)),
          _wallInteraction(std::move(parts.wallInteraction)),
          _pipeInteraction(std::move(parts.pipeInteraction)),
          _pipeActivationDelay(parts.pipeActivationDelay) {}
    // A copy has the settings, no subscription and no wait.
    PitAbduction(const PitAbduction& other)
        : BaseRestore(other),
          _wakeCutscene(other._wakeCutscene),
          _wallInteraction(other._wallInteraction),
          _pipeInteraction(other._pipeInteraction),
          _pipeActivationDelay(other._pipeActivationDelay) {}
    void OnCloned(const engine::CloneMap& map) override;

    [[nodiscard]] AbductionType Type() const override { return AbductionType::Pit; }

    // The puzzle put back.
    void Initialize() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The puzzle put back (even for a cancelled token), then the wake-up cutscene
    // (engine::InvalidOperationException without one) and, unless cancelled, the events.
    engine::Task<> OnRestore(engine::CancellationToken token, const Events::EventList& events) override;

private:
    void ResetPuzzle();
    void OnWallDisposed();
    // Not cut short by a restore or by switching the place off: only the place's end stops it.
    engine::Task<> WaitWallAnimation(engine::CancellationToken token);

    engine::Ref<Cutscenes::CutScenePlayer> _wakeCutscene;
    engine::Ref<Interaction::DisposeInteraction> _wallInteraction;
    engine::Ref<Interaction::PipeInteraction> _pipeInteraction;
    float _pipeActivationDelay = 1;
    engine::Subscription _wallDisposed;
    // Cancelled only when the place is destroyed.
    std::unique_ptr<engine::CancellationTokenSource> _life =
        std::make_unique<engine::CancellationTokenSource>();
};

}  // namespace MainGame
