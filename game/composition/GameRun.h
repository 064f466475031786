#pragma once
// A whole run of the game as the executable plays it: the first scene (the menu) loads and builds the
// project container under it, a new game starts from the menu, the scene transfer carries the player to the
// start scene, and a scripted input plays there, its pointer events through the input's pointer
// (engine/ui/UiPointer.h).
//
// app/main.cpp:
//   CompositeRoot::GameRun run(app, scenes, input);
//   run.Check("Scripts/Demo");
//   run.Boot();
//   run.ContinueOrStart();
//   run.Play("Scripts/Demo", 300);
//   run.Checkpoint();

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "game/composition/BootstrapInstaller.h"

namespace engine {
class Application;
class Container;
class InputManager;
class SceneManager;
class UiPointer;
}  // namespace engine

namespace CompositeRoot {

class ProjectContext;

class GameRun {
public:
    // Content must be set up (Content::SetRoot, RegisterGameContent, the physics layers) before.
    GameRun(engine::Application& app, engine::SceneManager& scenes, engine::InputManager& input);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Reads the project's designer data and checks what the run will load (the project's objects, every
    // scene of the scene list, the InputScript asset `script`), so that a broken file stops the start
    // before the first scene loads and anything is saved. Throws engine::ContentException naming the file
    // and the field. Optional: Boot reads what was not read here. Gives the script's replay seed, if it has
    // one.
    std::optional<std::uint32_t> Check(std::string_view script);
    // Loads the menu scene of the scene list; the project container is built as it loads.
    void Boot();
    // The menu's new game on the stored difficulty, then frames until the transfer has loaded the start
    // scene (at most `maxFrames`; InvalidOperationException when it has not by then).
    void StartNewGame(int maxFrames = 600);
    // The menu's continue when the saved run can go on, else a new game; then frames as StartNewGame.
    void ContinueOrStart(int maxFrames = 600);
    // Plays the InputScript asset `script` from now and steps `frames` frames of 1/60 s.
    void Play(std::string_view script, int frames);

    // A checkpoint in the location: the scene's object states recorded, then every progress record saved.
    // Nothing while the game is over (EndGameVariants::GameEnded).
    void Checkpoint();

    [[nodiscard]] engine::Container& ProjectContainer();
    // The container of the active scene, or null.
    [[nodiscard]] engine::Container* SceneContainer() const;
    [[nodiscard]] bool HasProject() const { return static_cast<bool>(_project); }

private:
    void StartFromMenu(bool continueWhenPossible, int maxFrames);

    engine::Application& _app;
    engine::SceneManager& _scenes;
    engine::InputManager& _input;
    std::shared_ptr<engine::UiPointer> _pointer;  // plays the scripts' pointer events, shared with a window
    std::unique_ptr<ProjectContext> _project;
    std::optional<BootstrapData> _checked;  // read by Check, used by Boot
};

}  // namespace CompositeRoot
