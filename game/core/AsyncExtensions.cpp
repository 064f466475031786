/*
 * Each helper builds on the simpler one: Refresh calls CancelAndDispose, which calls TryCancel, so
 * an exception from Cancel skips both the disposal and the creation of a new source.
 */
#include "game/core/AsyncExtensions.h"

namespace Extensions::Async {

void AsyncExtensions::TryCancel(engine::CancellationTokenSource* source) {
    if (!source || source->IsCancellationRequested()) return;
    source->Cancel();
}

void AsyncExtensions::CancelAndDispose(engine::CancellationTokenSource* source) {
    if (!source) return;
    TryCancel(source);
    source->Dispose();
}

AsyncExtensions::Source AsyncExtensions::Refresh(const Source& source) {
    CancelAndDispose(source.get());
    return std::make_unique<engine::CancellationTokenSource>();
}

}  // namespace Extensions::Async
