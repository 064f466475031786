#pragma once
// The graphics selector as the options see it: a dropdown whose option index is the graphics level. It
// reports the player's pick and shows the stored level as its default.
//
// Content ("type": "SelectGraphics"), no fields.

#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/game_state/graphics/GraphicsLevel.h"

namespace MainGame::UI {

class SelectGraphics final : public engine::Behaviour {
public:
    SelectGraphics() = default;
    SelectGraphics(const SelectGraphics& other) : engine::Behaviour(other) {}
    HUSH_CLONABLE(SelectGraphics)

    engine::Event<Graphics::GraphicsLevel> OnLabelClicked;

    // Shows `level` as chosen without reporting it.
    void SetDefaultLabel(Graphics::GraphicsLevel level) { _defaultLabel = level; }
    [[nodiscard]] std::optional<Graphics::GraphicsLevel> DefaultLabel() const { return _defaultLabel; }

    // The player chooses option `index`; an index that is no level throws engine::NotImplementedException
    // and reports nothing.
    void Choose(int index);

private:
    std::optional<Graphics::GraphicsLevel> _defaultLabel;
};

// Registers "SliderExtension", "SelectDifficulty" and "SelectGraphics" (and the engine's widgets they build
// on) with the content registry.
void RegisterOptionsContent();

}  // namespace MainGame::UI
