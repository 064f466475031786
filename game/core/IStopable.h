#pragma once
// Something that plays over time and can be stopped where it stands or skipped to its end.

#include "engine/di/Lifecycle.h"

namespace MainGame {

class IStopable : public engine::IDisposable {
public:
    // Ends at once, at the end.
    virtual void Skip() = 0;
    // Ends at once, where it stands.
    virtual void Stop() = 0;
};

}  // namespace MainGame
