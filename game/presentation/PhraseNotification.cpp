/*
 * Runs a loop that waits one gap, draws a random phrase and hands it to OnPhrasePlay. Nobody
 * awaits the loop; _token is the only hold on it, replaced by each start and cancelled by Skip,
 * Stop, Dispose and OnDestroy.
 */
#include "game/presentation/PhraseNotification.h"

#include <utility>

#include "game/core/AsyncExtensions.h"
#include "game/core/ExtensionUtilities.h"

namespace MainGame::Presentation {

using Extensions::Async::AsyncExtensions;

PhraseNotification::PhraseNotification(float phraseGap, std::vector<Phrase> phrases)
    : _phraseGap(phraseGap), _phrases(std::move(phrases)) {}

void PhraseNotification::AddPhrase(Phrase phrase) {
    if (!phrase) return;
    _phrases.push_back(std::move(phrase));
}

void PhraseNotification::PlayNotification() {
    if (_isDisposed) return;
    _token = AsyncExtensions::Refresh(std::move(_token));
    Notify(_token->Token()).Forget();
}

void PhraseNotification::Skip() {
    AsyncExtensions::TryCancel(_token);
}

void PhraseNotification::Stop() {
    AsyncExtensions::TryCancel(_token);
}

void PhraseNotification::Dispose() {
    // Set apart from the token, because cancelling alone would still let PlayNotification start a
    // new loop.
    _isDisposed = true;
    AsyncExtensions::TryCancel(_token);
}

void PhraseNotification::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_token);
    DestroyExtension();
}

engine::Task<> PhraseNotification::Notify(engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        // The gap is in seconds and the delay in whole milliseconds: 1.5 becomes 1500.
        co_await engine::DelayMs(static_cast<int>(_phraseGap * 1000), token);
        Phrase phrase;
        // A stop may have come during the gap, so the token is checked again before a phrase is
        // drawn.
        if (token.IsCancellationRequested() ||
            !Extensions::ExtensionUtilities::TryGetRandom(_phrases, phrase))
            co_return;
        OnPhrasePlay(phrase);
    }
}

}  // namespace MainGame::Presentation
