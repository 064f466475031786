#pragma once
// Shows and hides a whole canvas group through its fader: Enable fades it in and lets it take input,
// Disable fades it out without input; a fader already resting at (or heading for) that alpha only has its
// input switched. While not active both calls do nothing.
//
// Content ("type": "AnimatableOpenSwitcher"): "_open" (the CanvasFader).

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/animation/CanvasFader.h"
#include "game/ui/hud/IAnimatableSwitcher.h"

namespace MainGame::UI {

class AnimatableOpenSwitcher : public engine::Behaviour, public IAnimatableSwitcher {
public:
    AnimatableOpenSwitcher() = default;
    explicit AnimatableOpenSwitcher(Animations::CanvasFader& open) : _open(open) {}
    AnimatableOpenSwitcher(const AnimatableOpenSwitcher& other)
        : engine::Behaviour(other), _open(other._open), _isActive(other._isActive) {}
    HUSH_CLONABLE(AnimatableOpenSwitcher)
    void OnCloned(const engine::CloneMap& map) override;

    [[nodiscard]] bool IsActive() const override { return _isActive; }
    void SetActive(bool isActive) { _isActive = isActive; }

    void Enable() override;
    void Disable() override;
    // Switches to another fader from now on.
    void Change(Animations::CanvasFader& open) { _open = open; }
    // Disposes the fader's animation.
    void Dispose() override;

    static void Describe(engine::Fields<AnimatableOpenSwitcher>& f) {
        f.Ref("_open", &AnimatableOpenSwitcher::_open);
    }

private:
    [[nodiscard]] Animations::CanvasFader& Open() const;

    engine::Ref<Animations::CanvasFader> _open;
    bool _isActive = true;
};

}  // namespace MainGame::UI
