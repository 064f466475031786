#pragma once
// Whether the story has reached its end; the end-of-game code offers its exit animation only then.

#include "engine/core/Event.h"

namespace MainGame {

class IEpisodeCompleteCondition {
public:
    virtual ~IEpisodeCompleteCondition() = default;
    virtual engine::Event<>& OnComplete() = 0;
    [[nodiscard]] virtual bool CheckComplete() const = 0;
};

}  // namespace MainGame
