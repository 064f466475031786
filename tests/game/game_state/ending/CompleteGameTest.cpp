// Completing the game: the difficulty marked, the clear time offered as its record, then the progress
// cleared, in that order, so the record reads the run's time before the clear sets it back to 0.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "../GameStateFixture.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/composition/FinalInstaller.h"
#include "game/game_state/ClearTimeCounter.h"
#include "game/game_state/CompleteGame.h"
#include "game/game_state/ExitScene.h"
#include "game/game_state/GameEnder.h"
#include "game/game_state/Records.h"
#include "game/game_state/save/CompleteGameSerializer.h"
#include "game/game_state/save/GameProgress.h"
#include "game/save/GeneralSerializationData.h"

namespace complete_game_flow_test {
namespace {

using MainGame::Difficulty;

// One store lies under the progress, the completed difficulties and the records, so a test can
// read what each of them wrote. One counter is shared by the progress, which clears it, and the
// completion, which reads it. That sharing makes the order of steps inside Complete observable.
struct CompleteGameWorld : hush_test::GameStateWorld {
    CompleteGameWorld() {
        store = std::make_shared<MainGame::Serialization::GeneralSerializationData>();
        counter = std::make_shared<MainGame::ClearTimeCounter>();
        progress = std::make_shared<MainGame::Serialization::GameProgress>(
            std::vector<std::shared_ptr<MainGame::Serialization::IProgressSerializer>>{state, counter},
            std::vector<std::shared_ptr<MainGame::Serialization::IClearable>>{state, counter}, store, state,
            std::make_shared<MainGame::GameEnder>());
        completed = std::make_shared<MainGame::Serialization::CompleteGameSerializer>(store);
        records = std::make_shared<MainGame::Records>(store);
        complete = std::make_shared<MainGame::CompleteGame>(settings, completed, progress, records, counter);
    }

    // An empty optional means that the difficulty has no record at all, which a plain float could
    // not tell from a record of 0.
    [[nodiscard]] std::optional<float> Best(Difficulty difficulty) const {
        MainGame::GameTime record;
        if (!records->TryGetValue(difficulty, record)) return std::nullopt;
        return record.CleanTime;
    }

    std::shared_ptr<MainGame::Serialization::GeneralSerializationData> store;
    std::shared_ptr<MainGame::ClearTimeCounter> counter;
    std::shared_ptr<MainGame::Serialization::GameProgress> progress;
    std::shared_ptr<MainGame::Serialization::CompleteGameSerializer> completed;
    std::shared_ptr<MainGame::Records> records;
    std::shared_ptr<MainGame::CompleteGame> complete;
};

TEST(CompleteGame, RecordsTheDifficultyAndTheTimeThenClearsTheProgress) {
    CompleteGameWorld w;
    w.NewGame(Difficulty::Hard);
    w.counter->SetGameTime(100);
    // The run is saved first, so the empty GameTime entry and the refused continue further down
    // are the work of the clear and not of a store that never held a run.
    w.progress->Save();
    w.world.log.Clear();

    w.complete->Complete();
    // The whole text is compared to pin the stored format: the completed list keeps the difficulty
    // by name, while the record keeps it as a number, 3 for Hard.
    EXPECT_EQ(w.store->GetData("CompleteGame"), std::optional<std::string>(R"({"Data":["Hard"]})"));
    EXPECT_EQ(w.store->GetData("Records"),
              std::optional<std::string>(R"({"Data":[{"CleanTime":100.0,"Difficulty":3}]})"));
    EXPECT_EQ(w.counter->GameTime(), 0.0f);
    // A cleared entry remains in the store as an empty string. GetData thus returns a value here,
    // not an empty optional.
    EXPECT_EQ(w.store->GetData("GameTime"), std::optional<std::string>(""));
    EXPECT_FALSE(w.progress->CanContinue());
    const auto messages = w.world.Log();
    EXPECT_THAT(messages, testing::IsSupersetOf({"Save game", "Clear game progress"}));

    // Again on Hard, slower: listed once, the record kept; only the clear writes the file.
    w.counter->SetGameTime(120);
    w.world.log.Clear();
    w.complete->Complete();
    EXPECT_EQ(w.store->GetData("CompleteGame"), std::optional<std::string>(R"({"Data":["Hard"]})"));
    EXPECT_EQ(w.Best(Difficulty::Hard), 100.0f);
    const auto again = w.world.Log();
    EXPECT_EQ(std::count(again.begin(), again.end(), "Save game"), 1);

    // Then on Low: a second name, a second record.
    w.NewGame(Difficulty::Low);
    w.counter->SetGameTime(300);
    w.complete->Complete();
    EXPECT_EQ(w.store->GetData("CompleteGame"), std::optional<std::string>(R"({"Data":["Hard","Low"]})"));
    EXPECT_EQ(w.Best(Difficulty::Low), 300.0f);
}

TEST(CompleteGame, TheFinalSceneBindsItsOwnExitAndCompletion) {
    CompleteGameWorld w;
    // The project container holds the shared services but neither the exit nor the completion.
    // Both can therefore be resolved from the child only because the installer binds them there.
    engine::Container project;
    project.Bind<MainGame::GameEnder>().AsSingle().FromInstance(std::make_shared<MainGame::GameEnder>());
    project.Bind<MainGame::GameSettings>().AsSingle().FromInstance(w.settings);
    project.Bind<MainGame::Serialization::CompleteGameSerializer>().AsSingle().FromInstance(w.completed);
    project.Bind<MainGame::Serialization::GameProgress>().AsSingle().FromInstance(w.progress);
    project.Bind<MainGame::Records>().AsSingle().FromInstance(w.records);
    project.Bind<MainGame::ClearTimeCounter>().AsSingle().FromInstance(w.counter);
    auto scene = project.CreateChild();
    // The installer is a component, so it has to sit on an object of a scene before it can be
    // installed.
    auto& installer = w.world.Scene().CreateGameObject("Final").AddComponent<FinalInstaller>();
    scene->Install(installer);
    scene->Build();
    ASSERT_NE(scene->TryResolve<MainGame::ExitScene>(), nullptr);
    // The difficulty changes after the scene container was built and still counts, because the
    // completion works with the same settings object and reads it when it runs.
    w.NewGame(Difficulty::Medium);
    w.counter->SetGameTime(42);
    scene->Resolve<MainGame::CompleteGame>()->Complete();
    EXPECT_EQ(w.Best(Difficulty::Medium), 42.0f);
    // Completing does the bookkeeping alone. Leaving the scene is a separate step on the exit,
    // which has not begun.
    EXPECT_FALSE(scene->Resolve<MainGame::ExitScene>()->IsEnding());
}

}  // namespace
}  // namespace complete_game_flow_test
