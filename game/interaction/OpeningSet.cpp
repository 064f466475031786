/*
 * Starts a group of openings together under one shared token source, skipping empty references.
 */
#include "game/interaction/OpeningSet.h"

#include "game/core/AsyncExtensions.h"

namespace MainGame::Interaction {

using Extensions::Async::AsyncExtensions;

OpeningSet::~OpeningSet() {
    AsyncExtensions::CancelAndDispose(_token);
}

void OpeningSet::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_token);
}

void OpeningSet::Open(float duration) {
    // Refreshed before the loop: a close still running must find its token cancelled when the new
    // move ends its await, or it would raise OnClosed.
    _token = AsyncExtensions::Refresh(_token);
    for (const auto& opening : _opening) {
        if (auto* o = opening.Get()) o->Open(duration, _token->Token()).Forget();
    }
}

void OpeningSet::Close(float duration) {
    _token = AsyncExtensions::Refresh(_token);
    for (const auto& opening : _opening) {
        if (auto* o = opening.Get()) o->Close(duration, _token->Token()).Forget();
    }
}

}  // namespace MainGame::Interaction
