#pragma once
// A scene's place that scatters the items lying in it when the location's state loads.

namespace MainGame::Serialization {

class IReplaceItems {
public:
    virtual ~IReplaceItems() = default;
    virtual void Replace() = 0;
};

}  // namespace MainGame::Serialization
