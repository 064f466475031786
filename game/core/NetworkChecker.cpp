/*
 * Asks the platform afresh at each call, so the answer can change between calls.
 */
#include "game/core/NetworkChecker.h"

#include "engine/platform/Reachability.h"

namespace Utils {

bool NetworkChecker::IsConnected() {
    return engine::Platform::InternetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace Utils
