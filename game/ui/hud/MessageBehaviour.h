#pragma once
// Draws the three message lines of the HUD: the view message (the object in sight), the dialog message
// (subtitles, with a pad behind) and the system message (the notice before an ad, with its pad). While
// disabled, or once disposed, the show calls do nothing; the hide calls always fade the lines out.
//
// Content ("type": "MessageBehaviour"): "_viewMessage", "_dialogMessage", "_systemMessage" (SwitchText
// each), "_dialogPad", "_systemPad" (SwitchButtonFade each; may be left out).

#include <string>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ui/hud/ISwitchable.h"
#include "game/ui/hud/SwitchButtonFade.h"
#include "game/ui/hud/SwitchText.h"

namespace MainGame::UI {

class MessageBehaviour : public engine::Behaviour, public ISwitchable {
public:
    MessageBehaviour() = default;
    MessageBehaviour(SwitchText& viewMessage, SwitchText& dialogMessage, SwitchText& systemMessage,
                     SwitchButtonFade* dialogPad, SwitchButtonFade* systemPad)
        : _viewMessage(viewMessage),
          _dialogMessage(dialogMessage),
          _systemMessage(systemMessage),
          _dialogPad(dialogPad),
          _systemPad(systemPad) {}
    HUSH_CLONABLE(MessageBehaviour)
    void OnCloned(const engine::CloneMap& map) override;

    void ShowViewMessage(const std::string& text);
    void HideViewMessage();
    void ShowDialogMessage(const std::string& text);
    void HideDialogMessage();
    void ShowSystemMessage(const std::string& text);
    void HideSystemMessage();

    void Enable() override { _isEnabled = true; }
    void Disable() override { _isEnabled = false; }
    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    // Disables the view and disposes its lines and pads.
    void Dispose();

    static void Describe(engine::Fields<MessageBehaviour>& f) {
        f.Ref("_viewMessage", &MessageBehaviour::_viewMessage)
            .Ref("_dialogMessage", &MessageBehaviour::_dialogMessage)
            .Ref("_systemMessage", &MessageBehaviour::_systemMessage)
            .Ref("_dialogPad", &MessageBehaviour::_dialogPad)
            .Ref("_systemPad", &MessageBehaviour::_systemPad);
    }

private:
    [[nodiscard]] SwitchText& Line(const engine::Ref<SwitchText>& line, const char* field) const;

    engine::Ref<SwitchText> _viewMessage;
    engine::Ref<SwitchText> _dialogMessage;
    engine::Ref<SwitchText> _systemMessage;
    engine::Ref<SwitchButtonFade> _dialogPad;
    engine::Ref<SwitchButtonFade> _systemPad;
    bool _isEnabled = true;
};

}  // namespace MainGame::UI
