#pragma once
// Cooperative cancellation. A source hands out tokens; Cancel runs the callbacks registered on its tokens at
// once, in registration order, on the calling thread. A token keeps its state alive, so it stays readable
// after its source is gone. Waits register an intrusive node that lives in their own frame, so waiting with
// a token allocates nothing.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Exception.h"

namespace engine {

// Raised at a wait whose token was cancelled (or whose application shut down while it waited). Cancellation
// is ordinary control flow, so it records no stack.
class OperationCanceledException : public Exception {
public:
    explicit OperationCanceledException(const std::string& message = "The operation was canceled.")
        : Exception(message, NoStack{}) {}
    [[nodiscard]] const char* TypeName() const override { return "OperationCanceledException"; }
};

// One registered callback, linked into its state's list. Whoever owns the node unlinks it before it goes.
struct CancellationNode {
    CancellationNode* prev = nullptr;
    CancellationNode* next = nullptr;
    void (*invoke)(CancellationNode&) = nullptr;
    [[nodiscard]] bool Linked() const { return next != nullptr; }
    void Unlink() {
        if (!next) return;
        prev->next = next;
        next->prev = prev;
        prev = next = nullptr;
    }
};

namespace detail {

// A reference count without atomics: tokens live on the main thread, and every wait copies one, so a shared
// pointer's locked increments would be most of a wait's cost.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    explicit RefPtr(T* object) : _p(object) {
        if (_p) ++_p->refs;
    }
    RefPtr(const RefPtr& other) : _p(other._p) {
        if (_p) ++_p->refs;
    }
    RefPtr(RefPtr&& other) noexcept : _p(other._p) { other._p = nullptr; }
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(_p, other._p);
        return *this;
    }
    ~RefPtr() {
        if (_p && --_p->refs == 0) delete _p;
    }
    T* operator->() const { return _p; }
    T& operator*() const { return *_p; }
    [[nodiscard]] T* get() const { return _p; }
    explicit operator bool() const { return _p != nullptr; }
    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a._p == b._p; }

private:
    T* _p = nullptr;
};

struct CancellationState {
    int refs = 0;
    bool cancelled = false;
    bool disposed = false;
    CancellationNode head;
    CancellationState() { head.prev = head.next = &head; }
    ~CancellationState() { ReleaseAll(); }
    CancellationState(const CancellationState&) = delete;
    CancellationState& operator=(const CancellationState&) = delete;

    void Link(CancellationNode& node) {
        node.prev = head.prev;
        node.next = &head;
        head.prev->next = &node;
        head.prev = &node;
    }
    void ReleaseAll() {
        while (head.next != &head) head.next->Unlink();
    }
};
}  // namespace detail

// Removes its callback when disposed or destroyed.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&& other) noexcept { *this = std::move(other); }
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() { Dispose(); }
    void Dispose();

private:
    friend class CancellationToken;
    struct Node : CancellationNode {
        std::function<void()> callback;
    };
    detail::RefPtr<detail::CancellationState> _state;
    std::unique_ptr<Node> _node;
};

class CancellationToken {
public:
    CancellationToken() = default;  // never cancelled
    static CancellationToken None() { return {}; }

    [[nodiscard]] bool IsCancellationRequested() const { return _state && _state->cancelled; }
    [[nodiscard]] bool CanBeCanceled() const { return static_cast<bool>(_state); }
    // Throws OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;
    // Runs `callback` when cancellation is requested; at once when it already was.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;
    // The allocation-free form for waits: `node` must stay alive, or be unlinked, until the state is done
    // with it. Returns false (and links nothing) when the token can never be cancelled or its source was
    // disposed.
    bool Link(CancellationNode& node) const {
        if (!_state || _state->disposed) return false;
        _state->Link(node);
        return true;
    }

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) {
        return a._state == b._state;
    }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(detail::RefPtr<detail::CancellationState> state) : _state(std::move(state)) {}
    detail::RefPtr<detail::CancellationState> _state;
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
    [[nodiscard]] bool IsCancellationRequested() const { return _state->cancelled; }
    [[nodiscard]] bool IsDisposed() const { return _state->disposed; }

    // Requests cancellation once: later calls do nothing. Callbacks run in registration order; the first one
    // that throws stops the walk and its error reaches the caller. Throws ObjectDisposedException after
    // Dispose.
    void Cancel();
    // Releases the callbacks without running them; tokens already handed out stay readable.
    void Dispose();

private:
    detail::RefPtr<detail::CancellationState> _state;
    std::vector<CancellationRegistration> _links;
};

}  // namespace engine
