#pragma once
// Something scene logic switches on and off as a whole (a warning message area, a group of objects, a
// one-shot trigger armed by a story step).

namespace MainGame {

class IActivatable {
public:
    virtual ~IActivatable() = default;
    virtual void SetActive(bool active) = 0;
};

}  // namespace MainGame
