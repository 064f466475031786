#pragma once
// A scene event action that writes its name to a log when run, so tests can read which reactions ran and in
// what order.

#include <string>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "game/core/events/IEvent.h"

namespace hush_test {

class RecordEvent final : public MainGame::Events::IEvent {
public:
    RecordEvent(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    bool TryInvoke() override {
        _log.push_back(_name);
        return true;
    }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

// The same written in a scene file, {"type": "TraceEvent", "_text": "..."}: it writes its text into `sink`,
// which the test sets (registered by the test as "TraceEvent").
class TraceEvent final : public MainGame::Events::IEvent {
public:
    static void Describe(engine::Fields<TraceEvent>& f) { f.Field("_text", &TraceEvent::_text); }
    static inline std::vector<std::string>* sink = nullptr;
    bool TryInvoke() override {
        if (sink) sink->push_back(_text);
        return true;
    }

private:
    std::string _text;
};

}  // namespace hush_test
