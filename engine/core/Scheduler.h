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
    double target = 0;
    std::int64_t frame = 0;  // the frame the wait started in (or, for Frames, the frame to reach)
    bool (*predicate)(void*) = nullptr;
    void* predicateState = nullptr;
    bool predicateValue = true;
    bool aborted = false;          // resumed by cancellation or shutdown instead of completing
    std::exception_ptr error;      // a predicate that threw

    [[nodiscard]] bool Linked() const { return next != nullptr; }
};

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Links `node` to its point's list. `node.frame` is set to the current frame for the time-based kinds.
    void Add(WaitNode& node);
    // Unlinks and resumes `node` with `aborted` set (cancellation). Does nothing for an unlinked node.
    void Abort(WaitNode& node);
    static void Unlink(WaitNode& node);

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
        void PushBack(WaitNode& node);
        void SpliceBackFrom(List& other);
    };
    static bool Ready(WaitNode& node, const Clock& clock);

    List _lists[4];
    bool _running[4] = {};
};

}  // namespace engine
