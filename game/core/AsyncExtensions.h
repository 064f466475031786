#pragma once
// The owners' rule for cancellation sources: cancel, dispose and replace before each new run; cancel and
// dispose when the owner goes.
//
//   _cts = AsyncExtensions::Refresh(_cts);
//   Loop(_cts->Token()).Forget();
//   ...
//   void Dispose() { AsyncExtensions::CancelAndDispose(_cts); }

#include <memory>

#include "engine/async/Cancellation.h"

namespace Extensions::Async {

class AsyncExtensions {
public:
    using Source = std::unique_ptr<engine::CancellationTokenSource>;

    // Requests cancellation unless the source is null or already cancelled. An error of a registered callback
    // reaches the caller (the remaining callbacks then do not run).
    static void TryCancel(engine::CancellationTokenSource* source);
    static void TryCancel(const Source& source) { TryCancel(source.get()); }

    // TryCancel, then dispose. The source stays in place (disposed); a failing callback leaves it undisposed.
    static void CancelAndDispose(engine::CancellationTokenSource* source);
    static void CancelAndDispose(const Source& source) { CancelAndDispose(source.get()); }

    // CancelAndDispose (null allowed) and a new, uncancelled source to store in place of the old one. On a
    // failing callback the caller's source is left as it was.
    [[nodiscard]] static Source Refresh(const Source& source);
    [[nodiscard]] static Source Refresh(Source&& source) {
        return Refresh(static_cast<const Source&>(source));
    }
};

}  // namespace Extensions::Async
