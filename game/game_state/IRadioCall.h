#pragma once
// Whether a radio call runs, for the world's areas; the radio itself belongs to the presentation's area.

namespace MainGame::Presentation {

class IRadioCall {
public:
    virtual ~IRadioCall() = default;
    [[nodiscard]] virtual bool IsCalling() const = 0;
};

}  // namespace MainGame::Presentation
