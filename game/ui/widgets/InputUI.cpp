/*
 * Keeps a play of the form open as a wait on a cancellation source: OnPlay refreshes the source
 * and waits on its token, and skip, stop and destruction each cancel it to end the wait.
 */
#include "game/ui/widgets/InputUI.h"

#include <utility>

#include "engine/async/Wait.h"

namespace MainGame::UI {

using Extensions::Async::AsyncExtensions;

void InputUI::SetText(std::string text) {
    _text = std::move(text);
    if (engine::Text* field = _inputField.Get()) field->SetText(_text);
}

engine::Task<> InputUI::OnPlay() {
    _token = AsyncExtensions::Refresh(_token);
    co_await engine::WaitUntilCanceled(_token->Token());
}

void InputUI::OnSkip() {
    AsyncExtensions::TryCancel(_token);
}

void InputUI::OnStop() {
    AsyncExtensions::TryCancel(_token);
}

void InputUI::Destroy() {
    AsyncExtensions::CancelAndDispose(_token);
}

}  // namespace MainGame::UI
