/*
 * Answers the connectivity question from one process-wide atomic, so setting it on one thread and
 * reading it on another needs no lock.
 */
#include "engine/platform/Reachability.h"

#include <atomic>

namespace engine {
namespace {
constexpr NetworkReachability kDefault = NetworkReachability::ReachableViaLocalAreaNetwork;
std::atomic<NetworkReachability> g_reachability{kDefault};
}  // namespace

std::string_view EnumName(NetworkReachability value) {
    switch (value) {
        case NetworkReachability::NotReachable:
            return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    // Reached only when the value matches none of the three enumerators, as a cast integer can;
    // the caller still gets a valid name.
    return "NotReachable";
}

namespace Platform {

NetworkReachability InternetReachability() {
    return g_reachability.load();
}

void SetInternetReachability(std::optional<NetworkReachability> value) {
    g_reachability.store(value.value_or(kDefault));
}

}  // namespace Platform
}  // namespace engine
