/*
 * Starts the project context against a temporary data folder and checks what start-up leaves
 * behind: the text of the progress file, the log lines, the order of the bound lists and the
 * handling of an unreadable record. The fixture brings up the folder, log capture, application and
 * input manager first; each test then constructs a ProjectContext and calls Build before it
 * resolves from the container. Progress travels from one start to the next through state.nq3, so a
 * second context over the same folder stands for the next run of the game.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <typeinfo>

#include "engine/content/Content.h"
#include "engine/content/SceneContext.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/InputManager.h"
#include "engine/scene/SceneManager.h"
#include "game/composition/ProjectContext.h"
#include "game/core/TypeExtension.h"
#include "game/game_state/GameState.h"
#include "game/game_state/save/GameProgress.h"
#include "game/game_state/save/StateSerializer.h"
#include "support/TempFolder.h"

namespace {

using MainGame::Serialization::GameProgress;
using MainGame::Serialization::IClearable;
using MainGame::Serialization::IProgressSerializer;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Binary mode keeps the bytes as written, which the exact comparisons need. A missing file gives
// an empty string, so it shows up as a mismatch and not as an exception.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Sixteen empty records, in the order in which the serializers are bound. The text is compared as
// a whole, so key order and spacing are part of the format.
const char* kFreshFile =
    R"({"Satables":"","Items":"","Interactions":"","Transportables":"","CrossSceneSave":"","Workbench":"",)"
    R"("PickupPhrases":"","Boombox":"","Traps":"","SceneStates":"","GameState":"","StatesExtension":"",)"
    R"("Hints":"","CurrentTask":"","GameTime":"","MiniGame":""})";

class ProjectTest : public ::testing::Test {
protected:
    // Members are built from top to bottom: the folder and the log capture are ready before the
    // application, and the input manager needs the application to exist.
    hush_test::TempDataFolder data;
    engine::LogCapture log;
    engine::Application app;
    engine::InputManager input{app};  // the input system takes its player from it at start-up
};

TEST_F(ProjectTest, FirstStartClearsProgressAndWritesAFreshFile) {
    CompositeRoot::ProjectContext project;
    project.Build();
    EXPECT_EQ(ReadFile(data.Path() / "state.nq3"), kFreshFile);
    // The start-up lines of the progress; the input system's own start follows them.
    auto messages = log.Messages();
    // The min keeps resize from padding a shorter log with empty strings, so a missing line is
    // reported with the real messages.
    messages.resize(std::min<std::size_t>(messages.size(), 8));
    EXPECT_THAT(messages, ElementsAre("Load game progress", "Difficulty is Low", "Graphics is Medium",
                                      "Load game progress", "Load states from file",
                                      "Cannot load MainGame.Serialization.StateSerializer",
                                      "Clear game progress", "Save game"));
    // The fresh file is on disk by now, yet neither flag is set: writing cleared progress does not
    // count as having a save.
    auto progress = project.Container().Resolve<GameProgress>();
    EXPECT_FALSE(progress->CanContinue());
    EXPECT_FALSE(progress->SavesExists());
}

TEST_F(ProjectTest, ListsComeInBindingOrder) {
    CompositeRoot::ProjectContext project;
    project.Build();
    // Resolves on behalf of GameProgress, so bindings limited to certain classes are found; the
    // direct request at the end of the test throws.
    auto resolver = project.Container().ResolverFor<GameProgress>();
    std::vector<std::string> ids;
    for (auto& serializer : resolver.ResolveAll<IProgressSerializer>()) ids.push_back(serializer->Id());
    EXPECT_THAT(ids, ElementsAre("Satables", "Items", "Interactions", "Transportables", "CrossSceneSave",
                                 "Workbench", "PickupPhrases", "Boombox", "Traps", "SceneStates", "GameState",
                                 "StatesExtension", "Hints", "CurrentTask", "GameTime", "MiniGame"));
    std::vector<std::string> clearables;
    for (auto& clearable : resolver.ResolveAll<IClearable>()) {
        // Dereferencing gives typeid the dynamic type, hence the concrete class names below.
        auto name = Utils::Extensions::TypeExtension::GetDisplayName(typeid(*clearable));
        clearables.push_back(name);
    }
    // Eighteen entries against sixteen records: RespawnItems and HintsLocker are cleared but have
    // no line among the loaded records of the checkpoint test.
    EXPECT_THAT(clearables,
                ElementsAre("StateSerializer", "ItemsTracking", "ActiveCrossSceneInteractables",
                            "TransportableTracking", "CrossSceneProgress", "WorkbenchModel",
                            "PickupPhrasesSerializer", "BoomboxModel", "BackpackModel", "Plot", "GameState",
                            "StatesExtension", "RespawnItems", "HintsSystem", "HintsLocker", "TasksSequence",
                            "ClearTimeCounter", "PipesMiniGameModel"));
    // The state serializer is handed only to the classes its binding names.
    EXPECT_THROW(project.Container().Resolve<MainGame::Serialization::StateSerializer>(), engine::Exception);
}

TEST_F(ProjectTest, ACheckpointLoadsEveryRecordInOrderOnTheNextStart) {
    // A checkpoint is made in a scene of the game: the game state keeps it for "continue".
    engine::SceneManager scenes(app);
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    engine::SceneContext::InstallSceneSource(scenes);
    scenes.LoadScene("flow/Level");
    {
        // The inner scope destroys the first context before the second is built, so the second
        // start takes its progress from the file.
        CompositeRoot::ProjectContext project;
        project.Build();
        project.Container().Resolve<MainGame::GameState>()->SetLifes(3);
        project.Container().Resolve<GameProgress>()->Save();
    }
    // Drops the first start's lines, so the list below holds the second start's loads.
    log.Clear();
    CompositeRoot::ProjectContext project;
    project.Build();
    std::vector<std::string> loaded;
    // Matches at position 0, that is, a prefix test; the prefix is 15 characters long, so
    // substr(15) leaves the type name.
    for (auto& message : log.Messages())
        if (message.rfind("Success loaded ", 0) == 0) loaded.push_back(message.substr(15));
    EXPECT_THAT(
        loaded,
        ElementsAre("MainGame.Serialization.StateSerializer", "MainGame.Serialization.ItemsTracking",
                    "MainGame.Serialization.ActiveCrossSceneInteractables",
                    "MainGame.Serialization.TransportableTracking",
                    "MainGame.Serialization.CrossSceneProgress", "MainGame.Items.WorkbenchModel",
                    "MainGame.Character.PickupPhrasesSerializer", "MainGame.Puzzles.BoomboxModel",
                    "MainGame.Items.BackpackModel", "MainGame.States.GameProgress.Plot", "MainGame.GameState",
                    "MainGame.StatesExtension", "MainGame.Hints.HintsSystem", "MainGame.Hints.TasksSequence",
                    "MainGame.ClearTimeCounter", "MainGame.Puzzles.PipesMiniGameModel"));
    auto progress = project.Container().Resolve<GameProgress>();
    EXPECT_TRUE(progress->SavesExists());
    progress->CheckContinue();
    EXPECT_TRUE(progress->CanContinue());
    // No .bad copy means that no record was rejected on the way.
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "state.nq3.bad"));
}

TEST_F(ProjectTest, AnUnreadableRecordClearsAndKeepsTheOldFile) {
    std::string broken = kFreshFile;
    // The 13 characters replaced are exactly "Satables":"" with its quotes. The file and the
    // nested record both remain well-formed JSON; it is the number given as Id that the record
    // cannot take.
    broken.replace(broken.find(R"("Satables":"")"), 13, R"("Satables":"{\"Data\":[{\"Id\":5}]}")");
    // The temporary stream closes at the end of the statement, so the text is on disk before Build
    // reads it.
    std::ofstream(data.Path() / "state.nq3", std::ios::binary) << broken;
    CompositeRoot::ProjectContext project;
    project.Build();
    EXPECT_EQ(ReadFile(data.Path() / "state.nq3.bad"), broken);
    EXPECT_EQ(ReadFile(data.Path() / "state.nq3"), kFreshFile);
}

}  // namespace
