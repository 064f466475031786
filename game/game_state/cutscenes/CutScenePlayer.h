#pragma once
// One scripted scene: an optional start animation, the main animation and an optional end animation, played
// in turn while the scene is the player's current continuous interaction. Its permissions tell the rest of
// the game what may happen meanwhile. A player who hid when the scene began is put back into the shelter
// afterwards.
//
//   co_await cutscene.Play();        // OnEnter, the parts, OnExit, the shelter re-entered
//   co_await cutscene.Play(token);   // cancelling skips the main part; later parts return at once
//
// A part that fails ends the routine with its error: no OnExit, no shelter (the parts' own Played stays as
// they left it). There is no guard against a second Play while one runs.

#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/IAnimatable.h"
#include "game/core/animation/BaseAnimation.h"
#include "game/game_state/ContiniousPermissions.h"

namespace MainGame {
class ContinuousControl;
class HidePlayer;
class IShelter;
}  // namespace MainGame

namespace MainGame::Cutscenes {

class CutScenePlayer : public engine::Behaviour,
                       public IContinuous,
                       public IReturnable,
                       public MainGame::IAnimatable {
public:
    static void Describe(engine::Fields<CutScenePlayer>& f) {
        f.Ref("Animation", &CutScenePlayer::Animation)
            .Field("_overrideSounds", &CutScenePlayer::_overrideSounds)
            .Field("_snapshotWithMusic", &CutScenePlayer::_snapshotWithMusic)
            .Field("_snapshotWithoutMusic", &CutScenePlayer::_snapshotWithoutMusic)
            .Field("_canReturn", &CutScenePlayer::_canReturn)
            .Field("_canAntagontsWatch", &CutScenePlayer::_canAntagontsWatch)
            .Field("_antagonistEnabled", &CutScenePlayer::_antagonistEnabled)
            .Field("_canInteract", &CutScenePlayer::_canInteract)
            .Field("_canMoveCamera", &CutScenePlayer::_canMoveCamera)
            .Field("_stopPhrase", &CutScenePlayer::_stopPhrase)
            .Field("_startAnimationEnabled", &CutScenePlayer::_startAnimationEnabled)
            .Ref("_startAnimation", &CutScenePlayer::_startAnimation)
            .Field("_endAnimationEnabled", &CutScenePlayer::_endAnimationEnabled)
            .Ref("_endAnimation", &CutScenePlayer::_endAnimation);
    }

    CutScenePlayer() = default;
    CutScenePlayer(const CutScenePlayer&) = delete;
    CutScenePlayer& operator=(const CutScenePlayer&) = delete;

    // Stores both services and writes the permission record from the flags. The record object itself is
    // the one the player was made with: the scene's continuous updater may already listen to it.
    void Construct(std::shared_ptr<HidePlayer> hidePlayer,
                   std::shared_ptr<ContinuousControl> continuousControl);

    [[nodiscard]] std::shared_ptr<ContiniousPermissions> Permessions() override {
        return _permissions.Permissions;
    }

    // Throws InvalidOperationException, before anything is raised, when a part that is to play is missing.
    engine::Task<> Play() override;
    engine::Task<> Play(engine::CancellationToken token);
    // Skips the enabled parts (start, main, end). Reached through the continuous back action, so only when
    // the scene may be left.
    void Back() override;
    // The same skips, then OnInterrupted.
    void Interrupt() override;

    // The main animation; CutSceneChanger exchanges it at run time.
    engine::Ref<Animations::BaseAnimation> Animation;

private:
    void CheckParts() const;
    void SkipParts();
    // After OnExit: back into the shelter the player hid in when the scene began.
    void ReturnToShelter(IShelter* shelter, const std::shared_ptr<const engine::ObjectLife>& shelterLife);

    bool _overrideSounds = false;
    bool _snapshotWithMusic = false;
    bool _snapshotWithoutMusic = false;
    bool _canReturn = false;
    bool _canAntagontsWatch = false;
    bool _antagonistEnabled = false;
    bool _canInteract = false;
    bool _canMoveCamera = false;
    bool _stopPhrase = false;
    bool _startAnimationEnabled = false;
    engine::Ref<Animations::BaseAnimation> _startAnimation;
    bool _endAnimationEnabled = false;
    engine::Ref<Animations::BaseAnimation> _endAnimation;

    std::shared_ptr<HidePlayer> _hidePlayer;
    std::shared_ptr<ContinuousControl> _continuousControl;
    ContiniousPermissions::Data _permissions;
};

}  // namespace MainGame::Cutscenes
