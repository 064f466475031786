#pragma once
// One part of the hints page that the player may have to unlock (description, scene or links). The page
// lays out its lock and loading looks; the hints system only asks a part to show its content once opened.

#include "engine/scene/Component.h"
#include "game/ui/hints/HintOpening.h"

namespace MainGame::Hints {

class HintComponent : public engine::Component {
public:
    [[nodiscard]] HintType Type() const { return _type; }

    // Shown without lock or loading indicator, with its content.
    void SetVisible() { ShowContent(); }

protected:
    explicit HintComponent(HintType type) : _type(type) {}

    virtual void ShowContent() {}
    virtual void HideContent() {}

    HintType _type;
};

}  // namespace MainGame::Hints
