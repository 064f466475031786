/*
 * Gives the barrel and the locker their own catch scenes, and the locker a door that moves beside
 * the shared entering and leaving. Shelter's sequences call the overridden animations and hand
 * down their token, so cancelling a sequence also cancels the door run it started. Both catches
 * first stop the camera view and reset it to its default, then prepare the props, wait for the
 * cutscene manager and put the props back. After that wait they check that the place still exists
 * before touching a member.
 */
#include "game/presentation/shelters/HidingPlaces.h"

#include "engine/async/Wait.h"
#include "engine/content/FieldReaders.h"
#include "engine/core/Exception.h"
#include "engine/scene/Instantiate.h"
#include "game/presentation/animation/ChangeCameraView.h"
#include "game/presentation/cutscenes/CatchCutsceneManager.h"

namespace MainGame::Interaction {

namespace {
// Turns an unset scene reference into an exception naming the place and the field, so a content
// mistake can be traced to its object.
engine::Transform& Required(engine::Transform* point, const std::string& owner, const char* field) {
    if (!point) throw engine::InvalidOperationException("The hiding place \"" + owner + "\" has no " + field);
    return *point;
}
}  // namespace

// ---- BarrelShelter

void BarrelShelter::OnCloned(const engine::CloneMap& map) {
    Shelter::OnCloned(map);
    map.Remap(_grabPoint);
    map.Remap(_cap);
    map.Remap(_fakeCap);
}

engine::Task<> BarrelShelter::PlayCatchAnimation(Presentation::CatchCutsceneManager& cutsceneManager,
                                                 engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    Animations::ChangeCameraView& view = View();
    view.Stop();
    view.ToDefault();
    // Checked before the real lid is hidden, so a barrel without a loose lid throws with its own
    // lid still showing.
    engine::GameObject* fakeCap = _fakeCap.Get();
    if (!fakeCap)
        throw engine::InvalidOperationException("The hiding place \"" + name() + "\" has no _fakeCap");
    if (auto* cap = _cap.Get()) cap->SetEnabled(false);
    fakeCap->SetActive(true);
    // Taken before the wait: the barrel may be destroyed during the cutscene, and this shared
    // record can still be read afterwards.
    const auto life = Life();
    co_await cutsceneManager.PrepareBarrelCatch(
        fakeCap->transform(), Required(_grabPoint.Get(), name(), "_grabPoint"),
        Required(view.DefaultCameraParent(), name(), "camera view parent"),
        Required(DefaultCameraPoint(), name(), "_defaultCameraPoint"), token);
    if (!life->alive || token.IsCancellationRequested()) co_return;
    if (auto* cap = _cap.Get()) cap->SetEnabled(true);
    if (auto* alive = _fakeCap.Get()) alive->SetActive(false);
}

// ---- LockerShelter

void LockerShelter::OnCloned(const engine::CloneMap& map) {
    Shelter::OnCloned(map);
    map.Remap(_animator);
    map.Remap(_door);
}

engine::Task<> LockerShelter::AnimateDoor(engine::CancellationToken token) {
    Interaction::Opening* door = _door.Get();
    if (!door) throw engine::InvalidOperationException("The hiding place \"" + name() + "\" has no _door");
    // Nothing of the locker is touched after the first wait: it may be gone by then.
    const engine::Ref<Interaction::Opening> alive(door);
    // Copied into the coroutine because the member may be gone after Open. With 0.5, the half
    // second starts once Open's task has finished, not when the door starts to move.
    const float openingDuration = _openingDuration;
    co_await door->Open(token);
    co_await engine::Delay(openingDuration, token);
    if (Interaction::Opening* still = alive.Get()) co_await still->Close(token);
}

engine::Task<> LockerShelter::EnterAnimation(Character::Player& actor, engine::CancellationToken token) {
    // The door runs unawaited, so the camera's move starts without waiting for it, and entering
    // can finish while the door is still open or closing.
    AnimateDoor(token).Forget();
    co_await ComeInteractionPoint(actor, token);
}

engine::Task<> LockerShelter::ExitAnimation(engine::CancellationToken token) {
    AnimateDoor(token).Forget();
    // The qualified call picks the base's camera move; an unqualified one would dispatch back here
    // and recurse.
    co_await Shelter::ExitAnimation(token);
}

engine::Task<> LockerShelter::PlayCatchAnimation(Presentation::CatchCutsceneManager& cutsceneManager,
                                                 engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    Animations::ChangeCameraView& view = View();
    view.Stop();
    view.ToDefault();
    if (auto* animator = _animator.Get()) {
        animator->SetEnabled(true);
        animator->Rebind();
    }
    const auto life = Life();
    co_await cutsceneManager.PrepareLockerCatch(
        Required(view.DefaultCameraParent(), name(), "camera view parent"),
        Required(DefaultCameraPoint(), name(), "_defaultCameraPoint"), token);
    // The token is left out of this check on purpose of the steps below: a cancelled catch must
    // still switch the animator off and reset the door.
    if (!life->alive) co_return;
    if (auto* animator = _animator.Get()) animator->SetEnabled(false);
    if (auto* door = _door.Get()) door->SetStartPosition();
}

}  // namespace MainGame::Interaction
