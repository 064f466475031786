/*
 * Keeps callbacks in a circular list inside a reference-counted state that a source shares with
 * its tokens and registrations. Register links a heap node there and gives its ownership to the
 * caller, so dropping the returned registration withdraws the callback. Cancel sets the flag and
 * drains the list from the front, while Dispose empties it without running anything. A linked
 * source holds registrations on its parent tokens, which forward their cancellation to it.
 */
#include "engine/async/Cancellation.h"

namespace engine {

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        Dispose();
        _state = std::move(other._state);
        _node = std::move(other._node);
    }
    return *this;
}

void CancellationRegistration::Dispose() {
    if (!_node) return;
    // Unlinking writes to the neighbours, possibly the list head inside the state, so it comes
    // before the node and the state are let go.
    _node->Unlink();
    _node.reset();
    _state = {};
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return {};
    // Tested before disposal, so a token whose source was cancelled and then disposed still runs
    // the callback at once.
    if (_state->cancelled) {
        callback();
        return {};
    }
    if (_state->disposed) return {};
    CancellationRegistration registration;
    registration._node = std::make_unique<CancellationRegistration::Node>();
    registration._node->callback = std::move(callback);
    registration._node->invoke = [](CancellationNode& node) {
        static_cast<CancellationRegistration::Node&>(node).callback();
    };
    registration._state = _state;
    _state->Link(*registration._node);
    return registration;
}

CancellationTokenSource::CancellationTokenSource() : _state(new detail::CancellationState()) {}

CancellationTokenSource::~CancellationTokenSource() {
    Dispose();
}

std::unique_ptr<CancellationTokenSource> CancellationTokenSource::CreateLinkedTokenSource(
    std::initializer_list<CancellationToken> tokens) {
    auto linked = std::make_unique<CancellationTokenSource>();
    CancellationTokenSource* raw = linked.get();
    for (const auto& token : tokens) {
        if (token.IsCancellationRequested()) {
            linked->Cancel();
            break;
        }
        // The source disposes these registrations before it goes, so `raw` is alive whenever one runs.
        linked->_links.push_back(token.Register([raw] {
            if (!raw->IsDisposed()) raw->Cancel();
        }));
    }
    return linked;
}

CancellationToken CancellationTokenSource::Token() const {
    if (_state->disposed) throw ObjectDisposedException("The CancellationTokenSource has been disposed.");
    return CancellationToken(_state);
}

void CancellationTokenSource::Cancel() {
    if (_state->disposed) throw ObjectDisposedException("The CancellationTokenSource has been disposed.");
    if (_state->cancelled) return;
    // Set before the walk, so a nested Cancel from a callback returns early.
    _state->cancelled = true;
    // Keep the state alive: a callback may dispose or destroy this source. Each node is unlinked before it
    // runs, so a callback may unlink or destroy any other node; one registered now runs at once instead.
    auto state = _state;
    while (state->head.next != &state->head) {
        CancellationNode& node = *state->head.next;
        node.Unlink();
        node.invoke(node);
    }
}

void CancellationTokenSource::Dispose() {
    if (_state->disposed) return;
    _state->disposed = true;
    _links.clear();
    // The nodes stay owned by their registrations; once unlinked here, their later Unlink does
    // nothing.
    _state->ReleaseAll();
}

}  // namespace engine
