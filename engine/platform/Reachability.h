#pragma once
// Whether the device can reach the internet, and over what. Headless runs have no real answer, so the
// platform reports a chosen one: local-area network unless a setting or a test says otherwise.

#include <optional>
#include <string_view>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

std::string_view EnumName(NetworkReachability value);

namespace Platform {

[[nodiscard]] NetworkReachability InternetReachability();
// Chooses the answer of InternetReachability(); an empty value restores the platform default.
void SetInternetReachability(std::optional<NetworkReachability> value);

}  // namespace Platform
}  // namespace engine
