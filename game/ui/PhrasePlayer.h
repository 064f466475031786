#pragma once
// The gate of the hero's voice lines, for now without speakers, subtitles, dialogues or radio calls: a line
// is refused while the game is paused, or while a line of at least its priority still plays. A line plays
// for its clip's length on the game clock.

#include <memory>

#include "engine/core/Event.h"
#include "game/game_state/IPhrasePlayer.h"

namespace CompositeRoot {
class Pause;
}

namespace MainGame::UI {

class PhrasePlayer final : public IPhrasePlayer {
public:
    explicit PhrasePlayer(std::shared_ptr<CompositeRoot::Pause> pause);

    // Raised with each line that starts.
    engine::Event<const Data::Phrases::PhraseData&> OnPhrasePlay;
    // Raised when a playing line is cut short.
    engine::Event<> OnPhraseStop;

    // The clip is the asset the phrase names; a clip that does not load plays for no time (an error is
    // logged).
    bool TryPlay(const Data::Phrases::PhraseData& phrase, int priority) override;
    // Raises OnPhraseStop only when a line was playing.
    void StopPhrase() override;

    [[nodiscard]] bool IsPlaying() const;

private:
    std::shared_ptr<CompositeRoot::Pause> _pause;
    int _priority = 0;      // of the last line started; never lowered when it ends
    float _playsUntil = 0;  // game time at which the last line ends
};

}  // namespace MainGame::UI
