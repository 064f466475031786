#pragma once

namespace Ads {

// What a rewarded ad grants when it is watched to its end (at once where ads are off).
class IRewarding {
public:
    virtual ~IRewarding() = default;
    virtual void GetReward() = 0;
};

}  // namespace Ads
