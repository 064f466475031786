#pragma once
// A counter of the changes that can alter what the UI draws or where a pointer hits it. The draw list and
// the pointer's hit test keep what they built and build again only once the counter has moved (or the
// screen size changed), so an unchanged frame walks nothing.
//
// It moves on every change of the scene tree (objects and components made or destroyed, activation,
// enabling, parenting, sibling order, scenes loaded and unloaded) and on every UI setter that changes a
// value. A change that skipped it would leave a stale picture or a wrong click, so a new field that the
// drawing or the hit test reads must touch it when it changes. It counts for every scene manager at once:
// a change anywhere rebuilds them all, never too few. Main thread only.

#include <cstdint>

namespace engine {

class UiRevision {
public:
    static void Touch() { ++_current; }
    [[nodiscard]] static std::uint64_t Current() { return _current; }

    // Sets `field` to `value` and touches the counter when that changed it.
    template <class T, class V>
    static void Set(T& field, V&& value) {
        if (field == value) return;
        field = static_cast<V&&>(value);
        Touch();
    }

private:
    static inline std::uint64_t _current = 1;
};

}  // namespace engine
