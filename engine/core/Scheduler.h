#pragma once
// The resumer of waiting routines. A waiting routine is a WaitNode that lives inside the routine's own
// coroutine frame and is linked into the list of one point of the frame; nothing is allocated per wait.
// At its point the scheduler checks the nodes in the order they started waiting and resumes those that are
// ready. A node that starts waiting while its point is being run waits for the next run of that point.

#include <coroutine>
#include <cstdint>
#include <exception>

#include "engine/core/Time.h"

namespace engine {

// The point of the frame at which a routine resumes.
enum class Timing { Update, FixedUpdate, LateUpdate, EndOfFrame };

enum class WaitKind : std::uint8_t {
    NextRun,       // the next run of its point
    NextFrame,     // its point in a later frame
    Frames,        // its point once frameCount reaches `frame`
    ScaledTime,    // a later frame whose scaled time (fixed time in the fixed step) reached `target`
    UnscaledTime,  // likewise on unscaled time
    RealTime,      // likewise on realtimeSinceStartup
    Predicate,     // when `predicate(predicateState)` returns `predicateValue`
};

struct WaitNode {
    WaitNode* prev = nullptr;
    WaitNode* next = nullptr;
    std::coroutine_handle<> handle;
    WaitKind kind = WaitKind::NextRun;
    Timing timing = Timing::Update;
    bool predicateValue = true;
    bool aborted = false;  // resumed by cancellation or shutdown instead of completing
    // Set by the awaiter for the kinds that read them (left unset otherwise: a wait is a hot path).
    std::int64_t frame;  // the frame the wait started in (or, for Frames, the frame to reach)
    double target;       // the clock value to reach (time kinds)
    bool (*predicate)(void*);
    void* predicateState;
    std::exception_ptr* error;  // where a throwing predicate's error goes (Predicate only)

    [[nodiscard]] bool Linked() const { return next != nullptr; }
};

class Scheduler {
public:
    explicit Scheduler(const Clock& clock);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The scheduler of the current Application (null when none runs).
    static Scheduler* Current() { return s_current; }
    static void SetCurrent(Scheduler* scheduler) { s_current = scheduler; }
    [[nodiscard]] const Clock& GetClock() const { return _clock; }

    // Links `node` to the end of its point's list.
    void Add(WaitNode& node) {
        node.aborted = false;
        _lists[static_cast<int>(node.timing)].PushBack(node);
    }
    // Unlinks and resumes `node` with `aborted` set (cancellation). Does nothing for an unlinked node.
    void Abort(WaitNode& node);
    static void Unlink(WaitNode& node) {
        if (!node.Linked()) return;
        node.prev->next = node.next;
        node.next->prev = node.prev;
        node.prev = node.next = nullptr;
    }

    // Resumes the ready nodes of one point; called by the Application at that point of the frame.
    void Run(Timing timing, const Clock& clock);
    // Resumes every waiting node with `aborted` set, repeatedly, until none waits (used at shutdown).
    void AbortAll();

    [[nodiscard]] std::size_t WaitingCount() const;

private:
    struct List {
        WaitNode head;
        List() { head.prev = head.next = &head; }
        [[nodiscard]] bool Empty() const { return head.next == &head; }
        void PushBack(WaitNode& node) {
            node.prev = head.prev;
            node.next = &head;
            head.prev->next = &node;
            head.prev = &node;
        }
        void SpliceBackFrom(List& other);
    };
    static bool Ready(WaitNode& node, const Clock& clock);

    inline static Scheduler* s_current = nullptr;
    const Clock& _clock;
    List _lists[4];
};

}  // namespace engine
