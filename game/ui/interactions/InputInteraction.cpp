/*
 * Runs the text form as a coroutine that is ended through one cancellation source, `_token`.
 * OnInteract starts InputRun, which waits on the fader and then on the form. ApplyInput, raised by
 * the form, and Interrupt do not close the form themselves: they cancel `_token`, and InputRun
 * then does the closing steps. Event handlers run between these steps and may destroy the
 * interaction, so the code looks at its Life() record before touching members again.
 */
#include "game/ui/interactions/InputInteraction.h"

#include "engine/async/Cancellation.h"
#include "engine/content/FieldReaders.h"
#include "engine/core/Exception.h"
#include "game/core/ExtensionUtilities.h"
#include "game/core/extensions/RenderExtensions.h"

namespace MainGame::Interaction {

using Extensions::ExtensionUtilities;
using Extensions::Async::AsyncExtensions;
using Extensions::Render::RenderExtensions;

InputInteraction::InputInteraction() : _token(std::make_unique<engine::CancellationTokenSource>()) {}

// OnApplyInput and `_inputSubscription` are left out on purpose of the list, so a copy starts with
// no listeners and connects to its form in its own OnEnable.
InputInteraction::InputInteraction(const InputInteraction& other)
    : EnvironmentInteraction(other),
      _input(other._input),
      _canvas(other._canvas),
      _startInteraction(other._startInteraction),
      _applyInput(other._applyInput),
      _wrondInput(other._wrondInput),
      _endInteraction(other._endInteraction),
      _token(std::make_unique<engine::CancellationTokenSource>()) {}

void InputInteraction::OnCloned(const engine::CloneMap& map) {
    map.Remap(_input);
    map.Remap(_canvas);
    engine::CloneValues(_startInteraction, map);
    engine::CloneValues(_applyInput, map);
    engine::CloneValues(_wrondInput, map);
    engine::CloneValues(_endInteraction, map);
}

std::shared_ptr<ContiniousPermissions> InputInteraction::Permessions() {
    return std::make_shared<ContiniousPermissions>(PlayerLock::LockFull, nullptr, nullptr, nullptr, true,
                                                   true, false, false, false, false, false, false, false,
                                                   false, true);
}

void InputInteraction::OnEnable() {
    // A missing form is passed over here; InputRun is where it is reported.
    if (UI::InputUI* input = _input.Get())
        _inputSubscription = input->OnInput.Connect([this] { ApplyInput(); });
}

void InputInteraction::OnDisable() {
    _inputSubscription.Reset();
}

void InputInteraction::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_token);
}

void InputInteraction::OnInteract(Character::Player& /*actor*/) {
    ExtensionUtilities::Invoke(_startInteraction);
    InputRun().Forget();
}

engine::Task<> InputInteraction::InputRun() {
    if (!_input) throw engine::InvalidOperationException("InputInteraction \"" + name() + "\" has no _input");
    if (!_canvas)
        throw engine::InvalidOperationException("InputInteraction \"" + name() + "\" has no _canvas");
    // Taken before the first event and kept in the coroutine's frame, so it can still be read once
    // the object is gone.
    const auto life = Life();
    OnEnter.Invoke();
    if (!life->alive) co_return;
    // A cancelled token stays cancelled, so each run needs a fresh one; with the last run's, the
    // form would close as soon as it opened.
    _token = AsyncExtensions::Refresh(_token);
    const engine::CancellationToken token = _token->Token();
    // The references are fetched again at each step, not kept across the waits, and a target that
    // has gone by then just skips its step.
    if (Animations::CanvasFader* canvas = _canvas.Get()) {
        auto fade = RenderExtensions::ActivateCanvasAwaitable(*canvas, 1, true, token);
        co_await fade;
        if (!life->alive) co_return;
    }
    if (UI::InputUI* input = _input.Get()) {
        auto play = input->Play(token);
        co_await play;
        if (!life->alive) co_return;
    }
    // Reached after an applied text and after an interruption alike. It takes no token, as the
    // run's own may be cancelled by now.
    if (Animations::CanvasFader* canvas = _canvas.Get()) RenderExtensions::ActivateCanvas(*canvas, 0, false);
    ExtensionUtilities::Invoke(_endInteraction);
    OnExit.Invoke();
}

void InputInteraction::ApplyInput() {
    const UI::InputUI* input = _input.Get();
    if (!input) return;
    // A copy, so OnApplyInput gets the text as it was applied even if `_applyInput` changes the
    // form.
    const std::string text = input->Text();
    // Only a length of zero is refused: a single space goes through as a text.
    if (text.empty()) {
        ExtensionUtilities::Invoke(_wrondInput);
        return;
    }
    // Reported before the form closes: the form's play returns at once when its token is cancelled, and
    // listeners get the text before the run's end (`_endInteraction`, OnExit).
    const auto life = Life();
    ExtensionUtilities::Invoke(_applyInput);
    if (!life->alive) return;
    OnApplyInput.Invoke(text);
    // A listener may have destroyed this object, and `_token` with it.
    if (life->alive) AsyncExtensions::TryCancel(_token);
}

void InputInteraction::Interrupt() {
    AsyncExtensions::TryCancel(_token);
    OnInterrupted.Invoke();
}

}  // namespace MainGame::Interaction
