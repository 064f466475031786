#include "game/ui/Messenger.h"

#include "engine/async/Wait.h"
#include "game/core/AsyncExtensions.h"
#include "game/ui/hud/SwitchText.h"

namespace MainGame::UI {

using Extensions::Async::AsyncExtensions;

Messenger::Messenger(engine::Ref<MessageBehaviour> messageBehaviour)
    : _messageBehaviour(std::move(messageBehaviour)),
      _dialogToken(std::make_unique<engine::CancellationTokenSource>()) {}

Messenger::~Messenger() {
    // A pending hide must not outlive us.
    AsyncExtensions::CancelAndDispose(_dialogToken);
}

MessageBehaviour* Messenger::View() const {
    return _messageBehaviour.Get();
}

void Messenger::ShowDialogMessage(const std::string& text, float time) {
    // After Dispose the view ignores the text anyway; a timer would only flip the flag for nobody.
    if (_isDisposed || !SwitchText::Resolves(text)) return;
    _dialogToken = AsyncExtensions::Refresh(std::move(_dialogToken));
    if (MessageBehaviour* view = View()) view->ShowDialogMessage(text);
    HideAfter(time, _dialogToken->Token()).Forget();
}

engine::Task<> Messenger::HideAfter(float time, engine::CancellationToken token) {
    SetIsDialogue(true);
    try {
        // Whole milliseconds, truncated; a negative or broken time hides at the next frame.
        const int milliseconds = time > 0 && time < 2e6f ? static_cast<int>(time * 1000) : 0;
        co_await engine::DelayMs(milliseconds, token);
    } catch (const engine::OperationCanceledException&) {
        // A newer show or hide decides the line and the flag (or we are gone).
        co_return;
    }
    if (MessageBehaviour* view = View()) view->HideDialogMessage();
    SetIsDialogue(false);
}

void Messenger::HideDialogMessage() {
    if (!_isDisposed) _dialogToken = AsyncExtensions::Refresh(std::move(_dialogToken));
    if (MessageBehaviour* view = View()) view->HideDialogMessage();
    SetIsDialogue(false);
}

void Messenger::ShowViewMessage(const std::string& text) {
    if (MessageBehaviour* view = View()) view->ShowViewMessage(text);
}

void Messenger::HideViewMessage() {
    if (MessageBehaviour* view = View()) view->HideViewMessage();
}

void Messenger::ShowSystemMessage(const std::string& text) {
    if (MessageBehaviour* view = View()) view->ShowSystemMessage(text);
}

void Messenger::HideSystemMessage() {
    if (MessageBehaviour* view = View()) view->HideSystemMessage();
}

void Messenger::SetIsDialogue(bool value) {
    if (_isDialogue == value) return;
    _isDialogue = value;
    if (!_isDisposed) OnDialogueChanged.Invoke();
}

void Messenger::Dispose() {
    _isDisposed = true;
    if (MessageBehaviour* view = View()) view->Dispose();
    AsyncExtensions::CancelAndDispose(_dialogToken);
}

}  // namespace MainGame::UI
