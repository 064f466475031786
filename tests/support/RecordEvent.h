#pragma once
// A scene event action that writes its name to a log when run, so tests can read which reactions ran and in
// what order.

#include <string>
#include <utility>
#include <vector>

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

}  // namespace hush_test
