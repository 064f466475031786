#pragma once
// The three message lines as every area sees them: the view message (the object in sight), the dialog
// message (subtitles, shown for a time) and the system message (the notice before an ad). Only the newest
// dialog message's timed hide takes effect: each show or hide renews the pending hide's source. Without a
// view (or once it is destroyed) nothing is drawn, but the dialog flag and its timing still run, so the
// speakers that ask IsDialogue keep taking turns.

#include <memory>
#include <string>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "game/game_state/IMessenger.h"
#include "game/ui/hud/MessageBehaviour.h"

namespace MainGame::UI {

class Messenger final : public IMessenger, public engine::IDisposable {
public:
    explicit Messenger(engine::Ref<MessageBehaviour> messageBehaviour = {});
    ~Messenger() override;
    Messenger(const Messenger&) = delete;
    Messenger& operator=(const Messenger&) = delete;

    // Raised when IsDialogue changes, except after Dispose.
    engine::Event<> OnDialogueChanged;

    [[nodiscard]] bool IsDialogue() const override { return _isDialogue; }
    [[nodiscard]] bool IsDisposed() const { return _isDisposed; }

    // Shows the term on the dialog line and hides it `time` seconds later (scaled game time, whole
    // milliseconds), replacing a message shown. A term without words, or a disposed messenger, does
    // nothing: the line keeps what it shows and no timer starts.
    void ShowDialogMessage(const std::string& text, float time) override;
    // Hides the dialog line and its pad at once and ends a pending timed hide.
    void HideDialogMessage();
    void ShowViewMessage(const std::string& text);
    void HideViewMessage();
    void ShowSystemMessage(const std::string& text);
    void HideSystemMessage();

    // Disposes the view and ends a pending timed hide; every later call draws nothing.
    void Dispose() override;

private:
    engine::Task<> HideAfter(float time, engine::CancellationToken token);
    void SetIsDialogue(bool value);
    [[nodiscard]] MessageBehaviour* View() const;

    engine::Ref<MessageBehaviour> _messageBehaviour;
    std::unique_ptr<engine::CancellationTokenSource> _dialogToken;
    bool _isDialogue = false;
    bool _isDisposed = false;
};

}  // namespace MainGame::UI
