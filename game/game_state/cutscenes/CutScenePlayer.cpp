/*
 * Plays a cutscene as up to three animations in a row, start, main and end, between OnEnter and
 * OnExit, then returns the player to the shelter that was current at the beginning. The two Play
 * coroutines follow the same steps, and the one with a token can also be skipped through it. Back
 * and Interrupt only skip the animations and leave a running Play to finish by itself. Handlers
 * and awaited animations may destroy this object, so its life is tested after each of them before
 * a member is touched.
 */
#include "game/game_state/cutscenes/CutScenePlayer.h"

#include <string>
#include <utility>

#include "engine/core/Exception.h"
#include "engine/scene/Object.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/HidePlayer.h"
#include "game/game_state/IShelter.h"

namespace MainGame::Cutscenes {

namespace {
// The life of a shelter that is a scene object; none for one that is not (it then counts as alive).
std::shared_ptr<const engine::ObjectLife> ShelterLife(IShelter* shelter) {
    // The cast of a null shelter gives null as well, so no shelter also means no life.
    auto* object = dynamic_cast<engine::Object*>(shelter);
    return object ? object->Life() : nullptr;
}
}  // namespace

// Turns this object's options into its permission record. It passes itself only when _canReturn is
// set, and either snapshot flag counts only together with _overrideSounds.
void CutScenePlayer::Construct(std::shared_ptr<HidePlayer> hidePlayer,
                               std::shared_ptr<ContinuousControl> continuousControl) {
    _hidePlayer = std::move(hidePlayer);
    _continuousControl = std::move(continuousControl);
    // Rewritten in place (ChangeData): a listener of the record made with the player keeps it.
    _permissions.ChangeData(PlayerLock::LockFull, _canReturn ? this : nullptr, nullptr, nullptr,
                            _canAntagontsWatch, _antagonistEnabled, _overrideSounds && _snapshotWithMusic,
                            _overrideSounds && _snapshotWithoutMusic, _canInteract, _canMoveCamera,
                            /*canInteractItem*/ false, _stopPhrase, /*canPause*/ false, /*showCursor*/ false,
                            /*showReturnButton*/ true);
}

// The main animation is required; start and end only when enabled. Both Play versions call this
// before OnEnter, so a missing part fails before listeners hear of a cutscene.
void CutScenePlayer::CheckParts() const {
    const auto missing = [this](const char* part) {
        throw engine::InvalidOperationException("CutScenePlayer " + name() + ": the " + part +
                                                " animation is missing");
    };
    if (_startAnimationEnabled && !_startAnimation) missing("start");
    if (!Animation) missing("main");
    if (_endAnimationEnabled && !_endAnimation) missing("end");
}

engine::Task<> CutScenePlayer::Play() {
    CheckParts();
    // A shared handle kept in the coroutine, readable even after this object is gone.
    const auto life = Life();
    OnEnter.Invoke();
    if (!life->alive) co_return;
    // Read after OnEnter: the shelter it interrupted is still the current one.
    IShelter* shelter = _hidePlayer ? _hidePlayer->CurrentShelter() : nullptr;
    const auto shelterLife = ShelterLife(shelter);

    if (_startAnimationEnabled && _startAnimation) {
        auto part = _startAnimation->Play();
        co_await part;
        if (!life->alive) co_return;
    }
    // Tested again despite CheckParts, since the reference may have changed while the start
    // animation ran.
    if (Animation) {
        auto part = Animation->Play();
        co_await part;
        if (!life->alive) co_return;
    }
    if (_endAnimationEnabled && _endAnimation) {
        auto part = _endAnimation->Play();
        co_await part;
        if (!life->alive) co_return;
    }
    OnExit.Invoke();
    if (life->alive) ReturnToShelter(shelter, shelterLife);
}

engine::Task<> CutScenePlayer::Play(engine::CancellationToken token) {
    CheckParts();
    const auto life = Life();
    OnEnter.Invoke();
    if (!life->alive) co_return;
    IShelter* shelter = _hidePlayer ? _hidePlayer->CurrentShelter() : nullptr;
    const auto shelterLife = ShelterLife(shelter);
    // The main animation of this moment: one exchanged later is not the one this play skips.
    const engine::Ref<Animations::BaseAnimation> main = Animation;
    // Captures the reference by value instead of `this`, so a cancellation does not reach through
    // the player.
    const auto registration = token.Register([main] {
        if (main) main->Skip();
    });

    if (_startAnimationEnabled && _startAnimation) {
        auto part = _startAnimation->Play(token);
        co_await part;
        if (!life->alive) co_return;
    }
    if (Animation) {
        auto part = Animation->Play(token);
        co_await part;
        if (!life->alive) co_return;
    }
    if (_endAnimationEnabled && _endAnimation) {
        auto part = _endAnimation->Play(token);
        co_await part;
        if (!life->alive) co_return;
    }
    OnExit.Invoke();
    if (life->alive) ReturnToShelter(shelter, shelterLife);
}

void CutScenePlayer::ReturnToShelter(IShelter* shelter,
                                     const std::shared_ptr<const engine::ObjectLife>& shelterLife) {
    // A shelter without a life handle passes this test, so its owner must keep it alive for the
    // whole cutscene.
    if (!shelter || (shelterLife && !shelterLife->alive)) return;
    shelter->Restore();
    if (_continuousControl) _continuousControl->EnterContinious(*shelter);
}

// Skips every enabled part, whichever is playing, as no record is kept of the current one.
void CutScenePlayer::SkipParts() {
    if (_startAnimationEnabled && _startAnimation) _startAnimation->Skip();
    if (Animation) Animation->Skip();
    if (_endAnimationEnabled && _endAnimation) _endAnimation->Skip();
}

void CutScenePlayer::Back() {
    SkipParts();
}

// Unlike Back, also reports the interruption, after the parts have been told to skip.
void CutScenePlayer::Interrupt() {
    SkipParts();
    OnInterrupted.Invoke();
}

}  // namespace MainGame::Cutscenes
