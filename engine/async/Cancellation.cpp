#include "engine/async/Cancellation.h"

#include <algorithm>

namespace engine {
namespace detail {

struct CancellationState {
    struct Callback {
        std::uint64_t id;
        std::function<void()> run;
        bool active = true;
    };
    bool cancelled = false;
    bool disposed = false;
    std::uint64_t nextId = 1;
    std::vector<std::shared_ptr<Callback>> callbacks;

    void Remove(std::uint64_t id) {
        for (auto& cb : callbacks)
            if (cb->id == id) cb->active = false;
        std::erase_if(callbacks, [id](const auto& cb) { return cb->id == id; });
    }
};

}  // namespace detail

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        Dispose();
        _state = std::move(other._state);
        _id = other._id;
        other._id = 0;
    }
    return *this;
}

void CancellationRegistration::Dispose() {
    if (_id == 0) return;
    if (auto state = _state.lock()) state->Remove(_id);
    _state.reset();
    _id = 0;
}

bool CancellationToken::IsCancellationRequested() const { return _state && _state->cancelled; }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException("The operation was canceled.");
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return {};
    if (_state->cancelled) {
        callback();
        return {};
    }
    if (_state->disposed) return {};
    const std::uint64_t id = _state->nextId++;
    _state->callbacks.push_back(std::make_shared<detail::CancellationState::Callback>(
        detail::CancellationState::Callback{id, std::move(callback)}));
    return CancellationRegistration(_state, id);
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource::~CancellationTokenSource() { Dispose(); }

std::unique_ptr<CancellationTokenSource> CancellationTokenSource::CreateLinkedTokenSource(
    std::initializer_list<CancellationToken> tokens) {
    auto linked = std::make_unique<CancellationTokenSource>();
    std::weak_ptr<detail::CancellationState> weak = linked->_state;
    CancellationTokenSource* raw = linked.get();
    for (const auto& token : tokens) {
        if (token.IsCancellationRequested()) {
            linked->Cancel();
            break;
        }
        linked->_links.push_back(token.Register([weak, raw] {
            auto state = weak.lock();
            if (state && !state->disposed) raw->Cancel();
        }));
    }
    return linked;
}

CancellationToken CancellationTokenSource::Token() const {
    if (_state->disposed) throw ObjectDisposedException("The CancellationTokenSource has been disposed.");
    return CancellationToken(_state);
}

bool CancellationTokenSource::IsCancellationRequested() const { return _state->cancelled; }
bool CancellationTokenSource::IsDisposed() const { return _state->disposed; }

void CancellationTokenSource::Cancel() {
    if (_state->disposed) throw ObjectDisposedException("The CancellationTokenSource has been disposed.");
    if (_state->cancelled) return;
    _state->cancelled = true;
    // Keep the state alive: a callback may dispose (or destroy) this source.
    auto state = _state;
    auto callbacks = std::move(state->callbacks);
    state->callbacks.clear();
    for (auto& cb : callbacks) {
        if (!cb->active) continue;
        cb->active = false;
        cb->run();
    }
}

void CancellationTokenSource::Dispose() {
    if (_state->disposed) return;
    _state->disposed = true;
    _links.clear();
    for (auto& cb : _state->callbacks) cb->active = false;
    _state->callbacks.clear();
}

}  // namespace engine
