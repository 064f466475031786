#pragma once
// Whether a dialogue plays, for the world's areas; the dialogue service belongs to the presentation's area.

namespace MainGame::Presentation {

class IDialogue {
public:
    virtual ~IDialogue() = default;
    [[nodiscard]] virtual bool IsPlaying() const = 0;
};

}  // namespace MainGame::Presentation
