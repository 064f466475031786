#pragma once
// The subtitles as the world's areas see them: whether a dialog subtitle is up, and showing one. The
// messenger itself belongs to the user interface's area, above those that ask it.

#include <string>

namespace MainGame::UI {

class IMessenger {
public:
    virtual ~IMessenger() = default;
    // Whether a dialog subtitle is shown now.
    [[nodiscard]] virtual bool IsDialogue() const = 0;
    // Shows the localized `message` as the dialog subtitle for `time` seconds, replacing one shown; an
    // empty message does nothing.
    virtual void ShowDialogMessage(const std::string& message, float time) = 0;
};

}  // namespace MainGame::UI
