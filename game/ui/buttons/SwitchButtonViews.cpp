/*
 * Turns button states into what the player sees. The base's MoveToState stores the state and then
 * calls the view's OnMoveToState, which reads CurrentState and sets a sprite, an object's activity
 * or a canvas fade. SetIcon goes round that path and leaves the state alone, so its icon lasts
 * only until a later update writes the same image. The apply and return views also choose between
 * mobile and desktop buttons, so their platform settings should be injected before the first move.
 */
#include "game/ui/buttons/SwitchButtonViews.h"

#include "game/core/PlatformSettings.h"
#include "game/core/extensions/RenderExtensions.h"

namespace MainGame::UI {

namespace {

// Asked again on each move, so settings injected later take effect with the next move and not
// before.
bool ButtonsOnMobile(const std::shared_ptr<const PlatformSettings>& settings) {
    return settings && settings->IsMobile();
}

void SetButtonActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

}  // namespace

// The copied references still name the source's objects; remapping points them at the clone's own,
// or a clone would switch the original's buttons. The sprite and the settings are no scene objects
// and stay shared.
void SwitchApplyBehaviour::OnCloned(const engine::CloneMap& map) {
    map.Remap(_defaultButton);
    map.Remap(_defaultButtonPC);
}

// Needs the image, unlike the state move below, which returns quietly without it. On mobile a
// later move to Throw replaces this icon.
void SwitchApplyBehaviour::SetIcon(engine::Sprite sprite) {
    engine::Required(_defaultButton, "SwitchApplyBehaviour", "_defaultButton").SetSprite(std::move(sprite));
}

void SwitchApplyBehaviour::OnMoveToState() {
    const bool mobile = ButtonsOnMobile(_platformSettings);
    // Done before the image check, so the desktop button is still set when the mobile image is
    // missing.
    SetButtonActive(_defaultButtonPC, !mobile);
    engine::Image* button = _defaultButton.Get();
    if (!button) return;
    button->gameObject().SetActive(mobile);
    // Only Throw on mobile writes a sprite. A move to another state keeps the last one, be it the
    // throw sprite or an icon from SetIcon.
    if (mobile && CurrentState() == ApplyButtonType::Throw) button->SetSprite(_throw);
}

void SwitchCrouchBehaviour::OnCloned(const engine::CloneMap& map) {
    map.Remap(_button);
}

engine::Image& SwitchCrouchBehaviour::Button() const {
    return engine::Required(_button, "SwitchCrouchBehaviour", "_button");
}

// Calls OnMoveToState directly, so the state stays and an icon from SetIcon is overwritten. The
// flag outlasts moves: in Sit, locking shows _sitLocked, and a following MoveToState(Stand) shows
// _standLocked until the flag is cleared.
void SwitchCrouchBehaviour::SetLockedState(bool locked) {
    _isLocked = locked;
    OnMoveToState();
}

void SwitchCrouchBehaviour::SetIcon(engine::Sprite sprite) {
    Button().SetSprite(std::move(sprite));
}

void SwitchCrouchBehaviour::OnMoveToState() {
    using Type = CrouchButtonType;
    switch (CurrentState()) {
        case Type::Stand:
            Button().SetSprite(_isLocked ? _standLocked : _stand);
            break;
        case Type::Sit:
            Button().SetSprite(_isLocked ? _sitLocked : _sit);
            break;
    }
}

void SwitchDropBehaviour::OnCloned(const engine::CloneMap& map) {
    map.Remap(_button);
}

engine::Image& SwitchDropBehaviour::Button() const {
    return engine::Required(_button, "SwitchDropBehaviour", "_button");
}

void SwitchDropBehaviour::SetIcon(engine::Sprite sprite) {
    Button().SetSprite(std::move(sprite));
}

// Here the lock is a state and not a flag beside it, so the button is unlocked by a move to
// Default.
void SwitchDropBehaviour::OnMoveToState() {
    using Type = DropButtonType;
    switch (CurrentState()) {
        case Type::Locked:
            Button().SetSprite(_lockedSprite);
            break;
        case Type::Default:
            Button().SetSprite(_defaultSprite);
            break;
    }
}

void SwitchMoveBehaviour::OnCloned(const engine::CloneMap& map) {
    map.Remap(_default);
}

void SwitchMoveBehaviour::OnMoveToState() {
    using Extensions::Render::RenderExtensions;
    using Type = MoveButtonType;
    switch (CurrentState()) {
        case Type::Default:
            RenderExtensions::ActivateCanvas(engine::Required(_default, "SwitchMoveBehaviour", "_default"), 1,
                                             true);
            break;
        case Type::None:
            RenderExtensions::ActivateCanvas(engine::Required(_default, "SwitchMoveBehaviour", "_default"), 0,
                                             false);
            break;
        // The fader is neither touched nor required here: controls shown by Default stay shown,
        // and controls hidden by None stay hidden.
        case Type::Car:
            break;
    }
}

SwitchReturnBehaviour::SwitchReturnBehaviour(const Buttons& buttons) {
    // A Ref is built from a reference, so a null pointer has to become an empty Ref instead of
    // being dereferenced.
    const auto ref = [](engine::GameObject* object) {
        return object ? engine::Ref<engine::GameObject>(*object) : engine::Ref<engine::GameObject>();
    };
    _defaultButton = ref(buttons.defaultButton);
    _skipButton = ref(buttons.skipButton);
    _exitShelterButton = ref(buttons.exitShelterButton);
    _defaultButtonPC = ref(buttons.defaultButtonPC);
    _skipButtonPC = ref(buttons.skipButtonPC);
    _exitShelterButtonPC = ref(buttons.exitShelterButtonPC);
}

void SwitchReturnBehaviour::OnCloned(const engine::CloneMap& map) {
    // The list holds addresses, so Remap changes the members themselves; a list of Refs would only
    // remap copies.
    for (auto* ref : {&_defaultButton, &_skipButton, &_exitShelterButton, &_defaultButtonPC, &_skipButtonPC,
                      &_exitShelterButtonPC}) {
        map.Remap(*ref);
    }
}

void SwitchReturnBehaviour::OnMoveToState() {
    using Type = ReturnButtonType;
    const bool mobile = ButtonsOnMobile(_platformSettings);
    // Points at one of the six members, not at the object behind it. For None it stays null, which
    // equals no member's address, so the loop below turns all six off.
    const engine::Ref<engine::GameObject>* chosen = nullptr;
    switch (CurrentState()) {
        case Type::Default:
            chosen = mobile ? &_defaultButton : &_defaultButtonPC;
            break;
        case Type::Skip:
            chosen = mobile ? &_skipButton : &_skipButtonPC;
            break;
        case Type::ExitShelter:
            chosen = mobile ? &_exitShelterButton : &_exitShelterButtonPC;
            break;
        case Type::None:
            break;
    }
    // On mobile in Skip, only &_skipButton matches and the other five get false. The slots need
    // different objects: if two named the same one, the later in this list would decide, and a
    // chosen button could be switched off again.
    for (const auto* ref : {&_defaultButton, &_skipButton, &_exitShelterButton, &_defaultButtonPC,
                            &_skipButtonPC, &_exitShelterButtonPC}) {
        SetButtonActive(*ref, ref == chosen);
    }
}

}  // namespace MainGame::UI
