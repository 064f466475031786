#pragma once
// The faces of the context buttons, each a SwitchButtons of its controller's button type.
//
// Content:
//   "SwitchApplyBehaviour"   "_defaultButton" (Image of the mobile button), "_defaultButtonPC" (object of the
//                            desktop button), "_throw" (sprite), "_isLocked"
//   "SwitchCrouchBehaviour"  "_button" (Image), "_stand", "_standLocked", "_sit", "_sitLocked" (sprites),
//                            "_isLocked"
//   "SwitchDropBehaviour"    "_button" (Image), "_defaultSprite", "_lockedSprite"
//   "SwitchMoveBehaviour"    "_default" (CanvasFader of the movement controls)
//   "SwitchReturnBehaviour"  "_defaultButton", "_skipButton", "_exitShelterButton", "_defaultButtonPC",
//                            "_skipButtonPC", "_exitShelterButtonPC" (objects)
// The apply and return views take the platform settings by injection; without them they show the desktop
// faces. A missing image or fader is a clear error when a face is shown; missing button objects are skipped.

#include <memory>

#include "engine/content/Fields.h"
#include "engine/content/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/core/animation/CanvasFader.h"
#include "game/ui/buttons/ButtonTypes.h"
#include "game/ui/buttons/SwitchButtons.h"

class PlatformSettings;

namespace MainGame::UI {

class SwitchApplyBehaviour final : public SwitchButtons<ApplyButtonType> {
public:
    SwitchApplyBehaviour() = default;
    SwitchApplyBehaviour(engine::Image& defaultButton, engine::GameObject& defaultButtonPC,
                         engine::Sprite throwSprite)
        : _defaultButton(defaultButton), _defaultButtonPC(defaultButtonPC), _throw(std::move(throwSprite)) {}
    HUSH_CLONABLE(SwitchApplyBehaviour)
    void OnCloned(const engine::CloneMap& map) override;

    void Construct(std::shared_ptr<const PlatformSettings> platformSettings) {
        _platformSettings = std::move(platformSettings);
    }
    // The button's sprite at once; the state stays.
    void SetIcon(engine::Sprite sprite);

    static void Describe(engine::Fields<SwitchApplyBehaviour>& f) {
        f.Ref("_defaultButton", &SwitchApplyBehaviour::_defaultButton)
            .Ref("_defaultButtonPC", &SwitchApplyBehaviour::_defaultButtonPC)
            .Field("_throw", &SwitchApplyBehaviour::_throw)
            .Field("_isLocked", &SwitchApplyBehaviour::_isLocked);
    }

protected:
    void OnMoveToState() override;

private:
    engine::Ref<engine::Image> _defaultButton;
    engine::Ref<engine::GameObject> _defaultButtonPC;
    engine::Sprite _throw;
    std::shared_ptr<const PlatformSettings> _platformSettings;
    bool _isLocked = false;  // kept for the editor; no face depends on it
};

class SwitchCrouchBehaviour final : public SwitchButtons<CrouchButtonType> {
public:
    struct Sprites {
        engine::Sprite stand, standLocked, sit, sitLocked;
    };

    SwitchCrouchBehaviour() = default;
    SwitchCrouchBehaviour(engine::Image& button, Sprites sprites)
        : _button(button),
          _stand(std::move(sprites.stand)),
          _standLocked(std::move(sprites.standLocked)),
          _sit(std::move(sprites.sit)),
          _sitLocked(std::move(sprites.sitLocked)) {}
    HUSH_CLONABLE(SwitchCrouchBehaviour)
    void OnCloned(const engine::CloneMap& map) override;

    [[nodiscard]] bool IsLocked() const { return _isLocked; }
    // Stores the flag and shows the current state's sprite for it at once.
    void SetLockedState(bool locked);
    void SetIcon(engine::Sprite sprite);

    static void Describe(engine::Fields<SwitchCrouchBehaviour>& f) {
        f.Ref("_button", &SwitchCrouchBehaviour::_button)
            .Field("_stand", &SwitchCrouchBehaviour::_stand)
            .Field("_standLocked", &SwitchCrouchBehaviour::_standLocked)
            .Field("_sit", &SwitchCrouchBehaviour::_sit)
            .Field("_sitLocked", &SwitchCrouchBehaviour::_sitLocked)
            .Field("_isLocked", &SwitchCrouchBehaviour::_isLocked);
    }

protected:
    void OnMoveToState() override;

private:
    [[nodiscard]] engine::Image& Button() const;

    engine::Ref<engine::Image> _button;
    engine::Sprite _stand, _standLocked, _sit, _sitLocked;
    bool _isLocked = false;
};

class SwitchDropBehaviour final : public SwitchButtons<DropButtonType> {
public:
    SwitchDropBehaviour() = default;
    SwitchDropBehaviour(engine::Image& button, engine::Sprite defaultSprite, engine::Sprite lockedSprite)
        : _button(button), _defaultSprite(std::move(defaultSprite)), _lockedSprite(std::move(lockedSprite)) {}
    HUSH_CLONABLE(SwitchDropBehaviour)
    void OnCloned(const engine::CloneMap& map) override;

    void SetIcon(engine::Sprite sprite);

    static void Describe(engine::Fields<SwitchDropBehaviour>& f) {
        f.Ref("_button", &SwitchDropBehaviour::_button)
            .Field("_defaultSprite", &SwitchDropBehaviour::_defaultSprite)
            .Field("_lockedSprite", &SwitchDropBehaviour::_lockedSprite);
    }

protected:
    void OnMoveToState() override;

private:
    [[nodiscard]] engine::Image& Button() const;

    engine::Ref<engine::Image> _button;
    engine::Sprite _defaultSprite, _lockedSprite;
};

class SwitchMoveBehaviour final : public SwitchButtons<MoveButtonType> {
public:
    SwitchMoveBehaviour() = default;
    explicit SwitchMoveBehaviour(Animations::CanvasFader& fader) : _default(fader) {}
    HUSH_CLONABLE(SwitchMoveBehaviour)
    void OnCloned(const engine::CloneMap& map) override;

    static void Describe(engine::Fields<SwitchMoveBehaviour>& f) {
        f.Ref("_default", &SwitchMoveBehaviour::_default);
    }

protected:
    // Default fades the controls in with input, None out without; Car is the platform switchers' business.
    void OnMoveToState() override;

private:
    engine::Ref<Animations::CanvasFader> _default;
};

class SwitchReturnBehaviour final : public SwitchButtons<ReturnButtonType> {
public:
    struct Buttons {
        engine::GameObject *defaultButton = nullptr, *skipButton = nullptr, *exitShelterButton = nullptr;
        engine::GameObject *defaultButtonPC = nullptr, *skipButtonPC = nullptr,
                           *exitShelterButtonPC = nullptr;
    };

    SwitchReturnBehaviour() = default;
    explicit SwitchReturnBehaviour(const Buttons& buttons);
    HUSH_CLONABLE(SwitchReturnBehaviour)
    void OnCloned(const engine::CloneMap& map) override;

    void Construct(std::shared_ptr<const PlatformSettings> platformSettings) {
        _platformSettings = std::move(platformSettings);
    }

    static void Describe(engine::Fields<SwitchReturnBehaviour>& f) {
        f.Ref("_defaultButton", &SwitchReturnBehaviour::_defaultButton)
            .Ref("_skipButton", &SwitchReturnBehaviour::_skipButton)
            .Ref("_exitShelterButton", &SwitchReturnBehaviour::_exitShelterButton)
            .Ref("_defaultButtonPC", &SwitchReturnBehaviour::_defaultButtonPC)
            .Ref("_skipButtonPC", &SwitchReturnBehaviour::_skipButtonPC)
            .Ref("_exitShelterButtonPC", &SwitchReturnBehaviour::_exitShelterButtonPC);
    }

protected:
    // Exactly the chosen object of the six is active; None chooses none.
    void OnMoveToState() override;

private:
    engine::Ref<engine::GameObject> _defaultButton, _skipButton, _exitShelterButton;
    engine::Ref<engine::GameObject> _defaultButtonPC, _skipButtonPC, _exitShelterButtonPC;
    std::shared_ptr<const PlatformSettings> _platformSettings;
};

}  // namespace MainGame::UI
