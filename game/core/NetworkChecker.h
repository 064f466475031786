#pragma once

namespace Utils {

class NetworkChecker {
public:
    // True unless the platform reports no internet; a carrier or a local-area connection both count.
    [[nodiscard]] static bool IsConnected();
};

}  // namespace Utils
