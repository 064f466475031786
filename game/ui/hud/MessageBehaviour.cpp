/*
 * Routes texts to three message lines and their pads behind one flag. The show calls test
 * _isEnabled first, then set the line's text and, for dialog and system messages, enable the pad;
 * the hide calls skip the flag, so a line shown before Disable can still be faded out. Lines are
 * mandatory and fetched through Line, while pads may be missing and are then skipped.
 */
#include "game/ui/hud/MessageBehaviour.h"

#include "engine/scene/Instantiate.h"

namespace MainGame::UI {

namespace {
void EnablePad(const engine::Ref<SwitchButtonFade>& pad) {
    if (SwitchButtonFade* p = pad.Get()) p->Enable();
}
void DisablePad(const engine::Ref<SwitchButtonFade>& pad) {
    if (SwitchButtonFade* p = pad.Get()) p->Disable();
}
void DisposePad(const engine::Ref<SwitchButtonFade>& pad) {
    if (SwitchButtonFade* p = pad.Get()) p->Dispose();
}
}  // namespace

void MessageBehaviour::OnCloned(const engine::CloneMap& map) {
    map.Remap(_viewMessage);
    map.Remap(_dialogMessage);
    map.Remap(_systemMessage);
    map.Remap(_dialogPad);
    map.Remap(_systemPad);
}

SwitchText& MessageBehaviour::Line(const engine::Ref<SwitchText>& line, const char* field) const {
    return engine::Required(line, "MessageBehaviour", field);
}

void MessageBehaviour::ShowViewMessage(const std::string& text) {
    if (_isEnabled) Line(_viewMessage, "_viewMessage").SetText(text);
}

void MessageBehaviour::HideViewMessage() {
    Line(_viewMessage, "_viewMessage").Disable();
}

void MessageBehaviour::ShowDialogMessage(const std::string& text) {
    if (!_isEnabled) return;
    Line(_dialogMessage, "_dialogMessage").SetText(text);
    EnablePad(_dialogPad);
}

void MessageBehaviour::HideDialogMessage() {
    Line(_dialogMessage, "_dialogMessage").Disable();
    DisablePad(_dialogPad);
}

void MessageBehaviour::ShowSystemMessage(const std::string& text) {
    if (!_isEnabled) return;
    Line(_systemMessage, "_systemMessage").SetText(text);
    EnablePad(_systemPad);
}

void MessageBehaviour::HideSystemMessage() {
    Line(_systemMessage, "_systemMessage").Disable();
    DisablePad(_systemPad);
}

void MessageBehaviour::Dispose() {
    // Clearing the flag first makes later show calls return before they touch a disposed line.
    // Missing lines are skipped here rather than required, so a partly filled view can still be
    // disposed.
    _isEnabled = false;
    for (const engine::Ref<SwitchText>* line : {&_viewMessage, &_dialogMessage, &_systemMessage})
        if (SwitchText* l = line->Get()) l->Dispose();
    DisposePad(_dialogPad);
    DisposePad(_systemPad);
}

}  // namespace MainGame::UI
