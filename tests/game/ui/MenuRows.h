#pragma once
// The menu's settings rows from tests/content/templates/ui/Menu.json: four difficulty labels in a toggle
// group with a description (no desktop text for Medium, no text at all for Hard), and a graphics dropdown
// with one option more than there are levels.

#include <string>

#include "engine/content/Content.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/hud/DifficultyLabel.h"
#include "game/ui/hud/HudContent.h"
#include "game/ui/hud/SelectDifficulty.h"
#include "game/ui/hud/SelectGraphics.h"

namespace hush_test {

struct MenuRows {
    MenuRows() {
        MainGame::UI::RegisterHudContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        root = &engine::Content::Instantiate(*engine::Content::LoadTemplate("ui/Menu"));
    }
    ~MenuRows() { engine::Content::ClearCache(); }

    template <class T>
    T& Get(const std::string& path) const {
        return *root->transform().Find(path)->gameObject().GetComponent<T>();
    }
    MainGame::UI::SelectDifficulty& Difficulty() const {
        return Get<MainGame::UI::SelectDifficulty>("Difficulty");
    }
    MainGame::UI::DifficultyLabel& Label(const std::string& name) const {
        return Get<MainGame::UI::DifficultyLabel>("Difficulty/" + name);
    }
    engine::Toggle& Toggle(const std::string& name) const {
        return Get<engine::Toggle>("Difficulty/" + name);
    }
    MainGame::UI::DifficultyDescription& Description() const {
        return Get<MainGame::UI::DifficultyDescription>("Description");
    }
    const std::string& DescriptionTerm() const {
        return Get<MainGame::UI::LocalizedText>("Description").Term();
    }
    MainGame::UI::SelectGraphics& Graphics() const { return Get<MainGame::UI::SelectGraphics>("Graphics"); }
    engine::Dropdown& Dropdown() const { return Get<engine::Dropdown>("Graphics"); }

    engine::GameObject* root = nullptr;
};

}  // namespace hush_test
