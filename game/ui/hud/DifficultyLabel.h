#pragma once
// The labels of the menu's rows. A difficulty label's background takes _completeColor once the game has
// been completed on its difficulty (it is never reset), checked when the completion record is injected
// and again on each of its loads.
//
// Content: "DifficultyLabel": the label's fields, "_background" (an Image), "_completeColor";
// "GraphicsLabel": the label's fields.

#include <memory>

#include "engine/content/Fields.h"
#include "engine/math/Types.h"
#include "game/game_state/data/Difficulty.h"
#include "game/game_state/graphics/GraphicsLevel.h"
#include "game/game_state/save/CompleteGameSerializer.h"
#include "game/ui/hud/MenuLabel.h"

namespace MainGame::UI {

class DifficultyLabel final : public MenuLabel<Difficulty> {
public:
    DifficultyLabel() = default;
    DifficultyLabel(engine::Toggle& toggle, Difficulty value, engine::Image& background,
                    engine::Color completeColor)
        : MenuLabel(toggle, value), _background(background), _completeColor(completeColor) {}
    // A copy has the fields; its record comes with its own injection.
    DifficultyLabel(const DifficultyLabel& other)
        : MenuLabel(other), _background(other._background), _completeColor(other._completeColor) {}
    HUSH_CLONABLE(DifficultyLabel)
    void OnCloned(const engine::CloneMap& map) override;

    // Injection: keeps the record and checks it at once when it has loaded.
    void Construct(std::shared_ptr<Serialization::CompleteGameSerializer> completeGame);

    // Switches the toggle on (which reports the pick when it was off).
    void Select() override;

    static void Describe(engine::Fields<DifficultyLabel>& f) {
        f.Base<MenuLabel<Difficulty>>()
            .Ref("_background", &DifficultyLabel::_background)
            .Field("_completeColor", &DifficultyLabel::_completeColor);
    }

protected:
    void Subscribe() override;
    void Unsubscribe() override { _loaded.Reset(); }
    void OnDestroy() override { _loaded.Reset(); }

private:
    void CheckComplete();

    engine::Ref<engine::Image> _background;
    engine::Color _completeColor{1, 1, 1, 1};
    std::shared_ptr<Serialization::CompleteGameSerializer> _completeGame;
    engine::Subscription _loaded;
};

class GraphicsLabel final : public MenuLabel<Graphics::GraphicsLevel> {
public:
    GraphicsLabel() = default;
    GraphicsLabel(const GraphicsLabel& other) = default;
    HUSH_CLONABLE(GraphicsLabel)

    static void Describe(engine::Fields<GraphicsLabel>& f) { f.Base<MenuLabel<Graphics::GraphicsLevel>>(); }
};

}  // namespace MainGame::UI
