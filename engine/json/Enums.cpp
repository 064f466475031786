#include "engine/json/Enums.h"

#include <map>
#include <mutex>
#include <string>

namespace engine::enum_detail {
namespace {

// Nodes of a std::map never move, so views into their strings stay valid while entries are added.
template <class N>
std::string_view Intern(N value) {
    static std::mutex mutex;
    static std::map<N, std::string> names;
    std::lock_guard lock(mutex);
    auto [it, added] = names.try_emplace(value);
    if (added) it->second = std::to_string(value);
    return it->second;
}

}  // namespace

std::string_view NumberName(long long value) {
    return Intern(value);
}
std::string_view NumberName(unsigned long long value) {
    return Intern(value);
}

}  // namespace engine::enum_detail
