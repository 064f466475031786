#pragma once
// The player's radio. Until its call is built, a call only records the animation it was given (and how many
// calls were made); no call ever runs, so IsCalling stays false and the call events are never raised yet
// (their listeners, the boombox and the mix director, are in place for the call).

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "game/core/animation/BaseAnimation.h"
#include "game/game_state/IRadioCall.h"

namespace MainGame::Presentation {

class RadioCall final : public IRadioCall {
public:
    [[nodiscard]] bool IsCalling() const override { return false; }

    engine::Event<> OnCallStart;
    engine::Event<> OnCallEnd;

    // Starts a call that plays `animation`; returns at once.
    void Call(Animations::BaseAnimation& animation) {
        _lastAnimation = engine::Ref<Animations::BaseAnimation>(&animation);
        ++_calls;
    }

    [[nodiscard]] Animations::BaseAnimation* LastAnimation() const { return _lastAnimation.Get(); }
    [[nodiscard]] int Calls() const { return _calls; }

private:
    engine::Ref<Animations::BaseAnimation> _lastAnimation;
    int _calls = 0;
};

}  // namespace MainGame::Presentation
