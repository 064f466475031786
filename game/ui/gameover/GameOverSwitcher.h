#pragma once
// The game-over panel: its buttons (the menu, a restart, a life for a rewarded ad) and which of its views
// shows. For now the views are only logged and the buttons are pressed by their owner (a test, a script);
// the panel's look comes with the in-game pages.

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/json/Enums.h"
#include "engine/scene/Component.h"

namespace MainGame::UI {

class GameOverSwitcher final : public engine::Behaviour {
public:
    HUSH_CLONABLE(GameOverSwitcher)
    static void Describe(engine::Fields<GameOverSwitcher>&) {}

    enum class GameOverType { Default = 0, AddLife = 1 };
    HUSH_NESTED_ENUM_NAMES(GameOverType, Default, AddLife)

    GameOverSwitcher() = default;
    GameOverSwitcher(const GameOverSwitcher& other) : engine::Behaviour(other) {}

    engine::Event<> OnMenuClick;
    engine::Event<> OnRestartClick;
    engine::Event<> OnAddLifeClick;

    [[nodiscard]] GameOverType Type() const { return _type; }
    // Stores the type and shows only its view ("Game over panel: AddLife").
    void SetActive(GameOverType type);
    // Hides every view ("Game over panel hidden").
    void Disable();
    // Whether a view shows.
    [[nodiscard]] bool Shown() const { return _shown; }

    // The buttons.
    void ClickMenu() { OnMenuClick.Invoke(); }
    void ClickRestart() { OnRestartClick.Invoke(); }
    void ClickAddLife() { OnAddLifeClick.Invoke(); }

private:
    GameOverType _type = GameOverType::Default;
    bool _shown = false;
};

}  // namespace MainGame::UI
