#pragma once
// Repeats random phrases of a list with a fixed gap (a character calling out while the player is near) until
// it is stopped. Scene event actions start it, feed it and stop it.
//
// Not yet here: speaking through the voice-line player with the notification's sound player and priority,
// and the test that the player is inside the notification's area; until then a phrase whose turn comes is
// only handed to OnPhrasePlay.

#include <memory>
#include <vector>

#include "engine/async/Async.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/game_state/data/PhraseData.h"  // complete for the asset field's reader

namespace MainGame::Presentation {

class PhraseNotification : public engine::Behaviour {
public:
    using Phrase = std::shared_ptr<const Data::Phrases::PhraseData>;

    static void Describe(engine::Fields<PhraseNotification>& f) {
        f.Field("_phraseGap", &PhraseNotification::_phraseGap)
            .Asset("_phrases", &PhraseNotification::_phrases);
    }

    explicit PhraseNotification(float phraseGap = 0, std::vector<Phrase> phrases = {});

    // Appends a phrase (repeats allowed); a missing one is ignored.
    void AddPhrase(Phrase phrase);
    // Unless disposed: ends a running notification and starts a new one. The first phrase comes one gap
    // after the start, then one every gap after the previous one was handed over; a list without phrases
    // ends the notification at its first turn.
    void PlayNotification();
    // End the running notification (a later PlayNotification starts again).
    virtual void Skip();
    virtual void Stop();
    // Ends it for good: PlayNotification does nothing afterwards.
    virtual void Dispose();

protected:
    void OnDestroy() override;
    virtual void DestroyExtension() {}
    virtual void OnPhrasePlay(const Phrase& phrase) { (void)phrase; }

private:
    engine::Task<> Notify(engine::CancellationToken token);

    float _phraseGap = 0;  // seconds before each phrase
    std::vector<Phrase> _phrases;
    std::unique_ptr<engine::CancellationTokenSource> _token;
    bool _isDisposed = false;
};

}  // namespace MainGame::Presentation
