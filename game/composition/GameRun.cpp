/*
 * Drives a run without a player at the controls: it validates content, loads the menu scene,
 * presses start or continue, replays an input script in fixed steps and saves. Boot hands a
 * provider to SceneContext, and the project container is built only when the loading menu scene
 * asks for it. Services come from two containers: the project's, which outlives scene changes, and
 * the active scene's, looked up again on each use. Boot has to come before the start, Play and
 * Checkpoint steps, while Check may be skipped. The destructor takes things down in reverse,
 * scenes before the project.
 */
#include "game/composition/GameRun.h"

#include <filesystem>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/content/ResourcePath.h"
#include "engine/content/SceneContext.h"
#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/input/InputManager.h"
#include "engine/input/InputScript.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UiPointer.h"
#include "game/composition/GameContent.h"
#include "game/composition/ProjectContext.h"
#include "game/game_state/LoadScreen.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/ScenesData.h"
#include "game/game_state/save/GameProgress.h"
#include "game/game_state/save/RefreshSceneStates.h"
#include "game/items/SceneItems.h"
#include "game/ui/EndGameVariants.h"
#include "game/ui/StartGame.h"

namespace CompositeRoot {

namespace {
// Each step advances the application by this fixed time instead of the measured one, so a frame
// count is also a duration: the default limit of 600 frames covers 10 seconds of game time.
constexpr double kFrame = 1.0 / 60.0;
constexpr std::string_view kProjectObjects = "ProjectContext";
constexpr std::string_view kLanguage = "en";
}  // namespace

GameRun::GameRun(engine::Application& app, engine::SceneManager& scenes, engine::InputManager& input)
    : _app(app), _scenes(scenes), _input(input), _pointer(engine::UiPointer::Attach(scenes, input)) {
    engine::SceneContext::InstallSceneSource(_scenes);
}

GameRun::~GameRun() {
    // The scenes' containers are children of the project's: the scenes go first.
    engine::Scene& empty = _scenes.CreateScene("Untitled");
    // The empty scene takes over as the active one, so every other scene can be unloaded in the
    // loop while one scene remains.
    _scenes.SetActiveScene(empty);
    // Unloads from the front and steps over the empty scene wherever it stands. With [Menu,
    // Untitled], index 0 is unloaded; with [Untitled, Menu], index 1 is. The loop ends when only
    // the empty scene is left.
    while (_scenes.sceneCount() > 1) {
        engine::Scene& first = _scenes.GetSceneAt(0);
        _scenes.UnloadScene(&first == &empty ? _scenes.GetSceneAt(1) : first);
    }
    // SceneContext gives up its pointer before the container it points to is destroyed on the next
    // line.
    engine::SceneContext::SetProjectContainer(nullptr);
    _project.reset();
}

namespace {

// Gives a null Ref when the child is missing, so a project template may leave out a music source
// or the load screen without stopping Boot.
template <class T>
engine::Ref<T> ChildComponent(engine::GameObject& root, std::string_view child) {
    engine::Transform* found = root.transform().Find(child);
    return engine::Ref<T>(found ? found->gameObject().GetComponent<T>() : nullptr);
}

}  // namespace

std::optional<std::uint32_t> GameRun::Check(std::string_view script) {
    BootstrapData data = LoadBootstrapData();
    // The loaded template is discarded: the load is done here only so that a broken one throws now
    // and not in Boot.
    if (engine::Content::TemplateExists(kProjectObjects))
        (void)engine::Content::LoadTemplate(kProjectObjects);
    if (data._scenesData) {
        const auto& list = *data._scenesData;
        // An entry with an empty path is skipped here; Boot is stricter about the menu and throws
        // if its path is empty.
        for (const auto* scene : {&list.Menu(), &list.Start(), &list.Boot(), &list.Abduction()}) {
            if (!scene->empty()) engine::Content::CheckScene(scene->path);
        }
    }
    std::optional<std::uint32_t> seed;
    try {
        seed = engine::Content::LoadAsset<engine::InputScript>(script)->seed;
    } catch (const engine::ContentException& error) {
        // Thrown again with the script's name in front, so the message tells a script error from
        // one in the scenes or project data.
        throw engine::ContentException(engine::Format("the script {0}: {1}", script, error.what()));
    }
    // Kept only once every check has passed; a Check that throws leaves _checked as it was.
    _checked = std::move(data);
    return seed;
}

void GameRun::Boot() {
    // Uses up what Check read, so the project data isn't read twice. The reset below empties the
    // optional, which a move alone leaves engaged.
    BootstrapData data = _checked ? std::move(*_checked) : LoadBootstrapData();
    _checked.reset();
    // Every label and line is a term; a content root without tables shows none of them.
    if (std::filesystem::is_regular_file(engine::Content::Root() / "localization" /
                                         (std::string(kLanguage) + ".json")))
        engine::Localization::SetLanguage(kLanguage);
    // The project's own objects: the music sources and the load screen, kept across scene loads.
    if (engine::Content::TemplateExists(kProjectObjects)) {
        engine::GameObject& objects =
            engine::Content::Instantiate(*engine::Content::LoadTemplate(kProjectObjects));
        engine::DontDestroyOnLoad(objects);
        // These references go into data before the lambda below copies it; set any later, they
        // would not reach the ProjectContext.
        data._gameplayMusic = ChildComponent<engine::AudioSource>(objects, "GameplayMusic");
        data._menuMusic = ChildComponent<engine::AudioSource>(objects, "MenuMusic");
        data._uiAudio = ChildComponent<engine::AudioSource>(objects, "UIAudio");
        data._loadScreen = ChildComponent<MainGame::Scenes::LoadScreen>(objects, "LoadScreen");
    }
    const std::string menu = data._scenesData ? data._scenesData->Menu().path : std::string();
    if (menu.empty()) throw engine::InvalidDataException("The scene list names no menu scene");
    // Runs during LoadScene, not here. The lambda is mutable because it moves its own copy of data
    // into the ProjectContext, and _project keeps the container alive behind the returned pointer.
    engine::SceneContext::SetProjectContainerProvider([this, data]() mutable -> engine::Container* {
        _project = std::make_unique<ProjectContext>(std::move(data));
        _project->Build();
        return &_project->Container();
    });
    _scenes.LoadScene(menu);
    // Only the provider sets _project in Boot, so null here means that loading the menu never
    // asked for a project container.
    if (!_project)
        throw engine::InvalidDataException(engine::Format("The menu scene '{0}' has no scene context", menu));
}

void GameRun::StartNewGame(int maxFrames) {
    StartFromMenu(false, maxFrames);
}

void GameRun::ContinueOrStart(int maxFrames) {
    StartFromMenu(true, maxFrames);
}

void GameRun::StartFromMenu(bool continueWhenPossible, int maxFrames) {
    engine::Container* menu = SceneContainer();
    if (!menu) throw engine::InvalidOperationException("No menu scene is loaded");
    auto transfer = ProjectContainer().Resolve<MainGame::Scenes::SceneTransfer>();
    auto progress = ProjectContainer().Resolve<MainGame::Serialization::GameProgress>();
    progress->CheckContinue();
    bool loaded = false;
    // Subscribed before the start is triggered, so a load that completes inside Start or Continue
    // is noticed too; the loop below then steps no frames.
    const auto token = transfer->OnSceneLoaded.Subscribe([&loaded] { loaded = true; });
    auto start = menu->Resolve<MainGame::UI::StartGame>();
    if (continueWhenPossible && progress->CanContinue()) {
        engine::Log::Info("Continue the saved run");
        start->Continue();
    } else {
        engine::Log::Info("New game");
        start->Start();
    }
    for (int i = 0; i < maxFrames && !loaded; ++i) _app.Step(kFrame);
    // The handler refers to a local variable, so it is removed before the failure below can leave
    // the function.
    transfer->OnSceneLoaded.Unsubscribe(token);
    if (!loaded) throw engine::InvalidOperationException("The run's scene did not load");
    engine::Log::Info(engine::Format("Scene {0} loaded", transfer->CurrentScene()));
}

void GameRun::Play(std::string_view script, int frames) {
    const auto inputScript = engine::Content::LoadAsset<engine::InputScript>(script);
    _input.Play(*inputScript);
    for (int i = 0; i < frames && !_app.QuitRequested(); ++i) _app.Step(kFrame);
}

void GameRun::Checkpoint() {
    engine::Container* scene = SceneContainer();
    if (!scene) throw engine::InvalidOperationException("No scene with services is loaded");
    // After a game over the progress is either cleared or deliberately left at the last checkpoint with
    // only the game state saved: a checkpoint now would write a run that the next start continues.
    if (auto endGame = scene->TryResolve<MainGame::EndGameVariants>(); endGame && endGame->GameEnded()) {
        engine::Log::Info("Checkpoint skipped: the game is over");
        return;
    }
    engine::Log::Info("Checkpoint");
    // As a restore's checkpoint: the items' poses and spots first, so the save has them.
    if (auto items = scene->TryResolve<MainGame::Serialization::SceneItems>()) items->RefreshTrackers();
    // Both scene services are optional: a scene without them still saves the progress records.
    if (auto states = scene->TryResolve<MainGame::Serialization::RefreshSceneStates>())
        states->RefreshStates();
    ProjectContainer().Resolve<MainGame::Serialization::GameProgress>()->Save();
}

engine::Container& GameRun::ProjectContainer() {
    if (!_project) throw engine::InvalidOperationException("The project container is not built yet (Boot)");
    return _project->Container();
}

engine::Container* GameRun::SceneContainer() const {
    return engine::SceneContext::Of(_scenes.ActiveScene());
}

}  // namespace CompositeRoot
