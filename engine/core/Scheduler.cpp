/*
 * Parks coroutines in circular intrusive lists, one per Timing, and resumes them when their
 * condition holds or they are aborted. Add links a node; Run detaches its point's list, tests each
 * node and puts back those not ready. A node is unlinked before its coroutine resumes, since the
 * coroutine may wait again with it or finish and destroy the frame it lives in.
 */
#include "engine/core/Scheduler.h"

namespace engine {

Scheduler::Scheduler(const Clock& clock) : _clock(clock) {}
Scheduler::~Scheduler() {
    AbortAll();
}

// Moves the whole chain in constant time. The early return matters: an empty list's head points to
// itself and would otherwise be linked in as a node.
void Scheduler::List::SpliceBackFrom(List& other) {
    if (other.Empty()) return;
    WaitNode* first = other.head.next;
    WaitNode* last = other.head.prev;
    first->prev = head.prev;
    head.prev->next = first;
    last->next = &head;
    head.prev = last;
    other.head.prev = other.head.next = &other.head;
}

void Scheduler::Abort(WaitNode& node) {
    if (!node.Linked()) return;
    Unlink(node);
    node.aborted = true;
    node.handle.resume();
}

static bool PredicateReady(WaitNode& node) {
    try {
        return node.predicate(node.predicateState) == node.predicateValue;
    } catch (...) {
        // With an error slot, a throw counts as ready, so the routine resumes with the error
        // stored instead of waiting on.
        if (!node.error) throw;
        *node.error = std::current_exception();
        return true;
    }
}

inline bool Scheduler::Ready(WaitNode& node, const Clock& clock) {
    const bool fixed = node.timing == Timing::FixedUpdate;
    switch (node.kind) {
        case WaitKind::NextRun:
            return true;
        case WaitKind::NextFrame:
            return clock.frameCount > node.frame;
        case WaitKind::Frames:
            return clock.frameCount >= node.frame;
        case WaitKind::ScaledTime:
            // The frame test makes even a zero-length wait last until a later frame.
            return clock.frameCount > node.frame && (fixed ? clock.fixedTime : clock.time) >= node.target;
        case WaitKind::UnscaledTime:
            return clock.frameCount > node.frame && clock.unscaledTime >= node.target;
        case WaitKind::RealTime:
            return clock.frameCount > node.frame && clock.realtimeSinceStartup >= node.target;
        case WaitKind::Predicate:
            return PredicateReady(node);
    }
    return true;
}

void Scheduler::Run(Timing timing, const Clock& clock) {
    const int index = static_cast<int>(timing);
    List& waiting = _lists[index];
    // Take the whole list: whatever starts waiting during this run lands in `waiting` again and waits for
    // the next run. Nodes that are not ready are kept, in order, ahead of those newcomers.
    List running;
    running.SpliceBackFrom(waiting);
    List kept;
    // The front is read afresh each round because a resumed routine may abort other nodes, which
    // unlinks them from whichever list holds them.
    while (!running.Empty()) {
        WaitNode& node = *running.head.next;
        Unlink(node);
        if (Ready(node, clock)) {
            node.handle.resume();
        } else {
            kept.PushBack(node);
        }
    }
    // If A and B wait, and A resumes and waits again while B is not ready, kept is B and waiting
    // is A; the two splices leave B, A.
    kept.SpliceBackFrom(waiting);
    waiting.SpliceBackFrom(kept);
}

void Scheduler::AbortAll() {
    // Aborted routines may start new waits, hence the repeated passes; the cap ends the loop even
    // if some routine does so every time.
    for (int pass = 0; pass < 64; ++pass) {
        bool any = false;
        for (auto& list : _lists) {
            List taken;
            taken.SpliceBackFrom(list);
            while (!taken.Empty()) {
                any = true;
                WaitNode& node = *taken.head.next;
                Unlink(node);
                node.aborted = true;
                node.handle.resume();
            }
        }
        if (!any) return;
    }
}

std::size_t Scheduler::WaitingCount() const {
    std::size_t count = 0;
    for (auto& list : _lists)
        for (const WaitNode* n = list.head.next; n != &list.head; n = n->next) ++count;
    return count;
}

}  // namespace engine
