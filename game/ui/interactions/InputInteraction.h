#pragma once
// The player types a text into an on-screen form (a billboard's message): using the object fades the form
// in and holds the player as the current continuous interaction until the form closes. Applying an empty
// text runs `_wrondInput` and keeps the form open; a non-empty one closes it, runs `_applyInput` and raises
// OnApplyInput with the text. The form's back button closes it without applying.
//
//   {"type": "InputInteraction", "_input": "Hud/InputForm:InputUI", "_canvas": "Hud/InputForm:CanvasFader",
//    "_startInteraction": [...], "_applyInput": [...], "_wrondInput": [...], "_endInteraction": [...]}
//
// It stays available during the run. Its permissions are a fresh record on every read (LockFull; watch,
// antagonist and return button; nothing returnable, so only the form's own back button closes it).

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/animation/CanvasFader.h"
#include "game/core/events/IEvent.h"
#include "game/game_state/ContiniousPermissions.h"
#include "game/interaction/EnvironmentInteraction.h"
#include "game/ui/widgets/InputUI.h"

namespace MainGame::Interaction {

class InputInteraction final : public EnvironmentInteraction, public IContinuous {
public:
    static void Describe(engine::Fields<InputInteraction>& f) {
        f.Base<EnvironmentInteraction>()
            .Ref("_input", &InputInteraction::_input)
            .Ref("_canvas", &InputInteraction::_canvas)
            .Field("_startInteraction", &InputInteraction::_startInteraction)
            .Field("_applyInput", &InputInteraction::_applyInput)
            .Field("_wrondInput", &InputInteraction::_wrondInput)
            .Field("_endInteraction", &InputInteraction::_endInteraction);
    }

    InputInteraction();
    // The editor data; the copy has its own token and no run.
    InputInteraction(const InputInteraction& other);
    HUSH_CLONABLE(InputInteraction)
    void OnCloned(const engine::CloneMap& map) override;

    // A non-empty text was applied.
    engine::Event<const std::string&> OnApplyInput;

    [[nodiscard]] std::shared_ptr<ContiniousPermissions> Permessions() override;
    // Closes the form (its token), then OnInterrupted.
    void Interrupt() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // `_startInteraction`, then the run, not awaited.
    void OnInteract(Character::Player& actor) override;

private:
    // OnEnter, fade in, the form until it closes, fade out (not awaited), `_endInteraction`, OnExit.
    // InvalidOperationException, before anything is raised, when the form or its fader is missing.
    engine::Task<> InputRun();
    void ApplyInput();

    engine::Ref<UI::InputUI> _input;
    engine::Ref<Animations::CanvasFader> _canvas;
    Events::EventList _startInteraction;
    Events::EventList _applyInput;
    Events::EventList _wrondInput;
    Events::EventList _endInteraction;
    Extensions::Async::AsyncExtensions::Source _token;
    engine::Subscription _inputSubscription;
};

}  // namespace MainGame::Interaction
