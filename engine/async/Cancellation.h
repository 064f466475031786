#pragma once
// Cooperative cancellation. A source hands out tokens; Cancel runs the callbacks registered on its tokens at
// once, in registration order, on the calling thread. A token keeps its state alive, so it stays readable
// after its source is gone.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/Exception.h"

namespace engine {

// Raised at a wait whose token was cancelled (or whose application shut down while it waited).
HUSH_EXCEPTION(OperationCanceledException, Exception);

namespace detail {
struct CancellationState;
}

// Removes its callback when disposed or destroyed.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}
    CancellationRegistration(CancellationRegistration&& other) noexcept { *this = std::move(other); }
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() { Dispose(); }
    void Dispose();

private:
    std::weak_ptr<detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

class CancellationToken {
public:
    CancellationToken() = default;  // never cancelled
    static CancellationToken None() { return {}; }

    [[nodiscard]] bool IsCancellationRequested() const;
    [[nodiscard]] bool CanBeCanceled() const { return _state != nullptr; }
    // Throws OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;
    // Runs `callback` when cancellation is requested; at once when it already was.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) { return a._state == b._state; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();
    ~CancellationTokenSource();
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    // A source that is cancelled when any of `tokens` is.
    static std::unique_ptr<CancellationTokenSource> CreateLinkedTokenSource(
        std::initializer_list<CancellationToken> tokens);

    // Throws ObjectDisposedException after Dispose.
    [[nodiscard]] CancellationToken Token() const;
    [[nodiscard]] bool IsCancellationRequested() const;
    [[nodiscard]] bool IsDisposed() const;

    // Requests cancellation once: later calls do nothing. Callbacks run in registration order; the first one
    // that throws stops the walk and its error reaches the caller. Throws ObjectDisposedException after Dispose.
    void Cancel();
    // Releases the callbacks without running them; tokens already handed out stay readable.
    void Dispose();

private:
    std::shared_ptr<detail::CancellationState> _state;
    std::vector<CancellationRegistration> _links;
};

}  // namespace engine
