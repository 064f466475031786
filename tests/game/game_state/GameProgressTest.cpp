/*
 * Exercises GameProgress against a real state.nq3 in a temporary data folder, with fake records
 * that note each load and clear in one shared trace. Building a GameProgress already runs the
 * load, so a test that needs a saved file writes it before it calls Make. The results are then
 * read from the trace, the captured log, the progress flags and the bytes on disk. Two tests work
 * on the store underneath, and the last one checks how a bag of untyped records turns into JSON
 * and back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/Files.h"
#include "game/game_state/GameEnder.h"
#include "game/game_state/GameSettings.h"
#include "game/game_state/GameState.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/save/GameProgress.h"
#include "game/save/GeneralSerializationData.h"
#include "game/save/JsonSerialize.h"
#include "support/TempFolder.h"

namespace MainGame::Serialization::Testing {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A progress record that loads when its text is "ok" or "ok..." and reports what happened to it.
class FakeRecord final : public IProgressSerializer {
public:
    // Holds the trace by reference, so the vector has to outlive each record; here it is a member
    // of the fixture.
    FakeRecord(std::string id, std::vector<std::string>& trace) : _id(std::move(id)), _trace(trace) {}
    [[nodiscard]] std::string Id() const override { return _id; }
    // Starts with "ok", so whatever a save writes is accepted by TryDeserialize on the next start.
    std::string GetSerializedData() override { return "ok " + _id; }
    bool TryDeserialize(const std::optional<std::string>& json) override {
        _trace.push_back("load " + _id);
        // Only the exact text "throw" raises, which keeps a record that throws apart from one that
        // merely returns false.
        if (json && *json == "throw") throw engine::InvalidDataException("unreadable");
        // rfind with position 0 is a prefix test: "ok A" passes, while "garbage", an empty text
        // and a missing value fail.
        return json && json->rfind("ok", 0) == 0;
    }
    void Clear() override { _trace.push_back("clear " + _id); }

private:
    std::string _id;
    std::vector<std::string>& _trace;
};

// Binary mode keeps the bytes as they are for exact comparison. A file that cannot be opened gives
// an empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class GameProgressTest : public ::testing::Test {
protected:
    // Replaces the store, the game state and the ender but keeps the data folder, so a second call
    // in one test acts as a new start of the game over the files the first one left.
    std::shared_ptr<GameProgress> Make(std::vector<std::string> ids) {
        store = std::make_shared<GeneralSerializationData>();
        std::vector<std::shared_ptr<IProgressSerializer>> serializers;
        std::vector<std::shared_ptr<IClearable>> clearables;
        for (auto& id : ids) {
            auto record = std::make_shared<FakeRecord>(id, trace);
            // The same object goes into both lists, so loads and clears show up in one trace, both
            // in the order of the ids.
            serializers.push_back(record);
            clearables.push_back(record);
        }
        gameState = std::make_shared<GameState>(settings, transfer, scenesData);
        ender = std::make_shared<GameEnder>();
        return std::make_shared<GameProgress>(serializers, clearables, store, gameState, ender);
    }
    void WriteState(const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the caller builds anything that reads it.
        std::ofstream(data.Path() / "state.nq3", std::ios::binary) << text;
    }

    hush_test::TempDataFolder data;
    // Made before the log capture: the settings' start-up line is not what these tests look at.
    std::shared_ptr<GameSettings> settings =
        std::make_shared<GameSettings>(std::make_shared<Data::DifficultyData>());
    std::shared_ptr<const Data::Scenes::ScenesData> scenesData = std::make_shared<Data::Scenes::ScenesData>();
    std::shared_ptr<Scenes::SceneTransfer> transfer = std::make_shared<Scenes::SceneTransfer>(scenesData);
    engine::LogCapture log;
    std::vector<std::string> trace;
    std::shared_ptr<GeneralSerializationData> store;
    std::shared_ptr<GameState> gameState;
    std::shared_ptr<GameEnder> ender;
};

TEST_F(GameProgressTest, FirstStartClearsAndWritesEveryRecordEmpty) {
    auto progress = Make({"A", "B"});
    // "load B" is absent because the load stops at the first record that fails, while the clear
    // still reaches both.
    EXPECT_THAT(trace, ElementsAre("load A", "clear A", "clear B"));
    // A cleared record is stored as an empty string; a normal save would have put "ok A" here.
    EXPECT_EQ(ReadFile(data.Path() / "state.nq3"), R"({"A":"","B":""})");
    EXPECT_FALSE(progress->CanContinue());
    EXPECT_FALSE(progress->SavesExists());
    EXPECT_THAT(log.Messages(), ElementsAre("Load game progress", "Load game progress",
                                            "Cannot load MainGame.Serialization.Testing.FakeRecord",
                                            "Clear game progress", "Save game"));
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "state.nq3.bad")) << "nothing unreadable was found";
}

TEST_F(GameProgressTest, CheckpointThenFreshStartLoadsEveryRecordInOrder) {
    {
        auto progress = Make({"A", "B", "C"});
        // Continuing needs lives as well as saves. The game state is not among the records here,
        // so these lives never reach the file, and the second start checks only SavesExists.
        gameState->SetLifes(2);
        progress->Save();
        EXPECT_TRUE(progress->CanContinue());
        EXPECT_TRUE(progress->SavesExists());
    }
    trace.clear();
    log.Clear();
    int loaded = 0;
    auto progress = Make({"A", "B", "C"});
    // OnLoaded already fired inside the constructor; a second load from memory fires it again.
    (void)progress->OnLoaded.Subscribe([&] { ++loaded; });
    EXPECT_THAT(trace, ElementsAre("load A", "load B", "load C"));
    EXPECT_TRUE(progress->SavesExists());
    progress->Deserialize();
    EXPECT_EQ(loaded, 1);
    EXPECT_THAT(log.Messages(),
                ::testing::Contains("Success loaded MainGame.Serialization.Testing.FakeRecord"));
}

TEST_F(GameProgressTest, ContinueNeedsSavesAndLives) {
    auto progress = Make({"A"});
    gameState->SetLifes(1);
    progress->Save();
    progress->CheckContinue();
    EXPECT_TRUE(progress->CanContinue());
    // Losing the last life stops continuing but does not make the saves disappear: 1 life gives
    // true, 0 gives false, and SavesExists stays true.
    gameState->SetLifes(0);
    progress->CheckContinue();
    EXPECT_FALSE(progress->CanContinue());
    EXPECT_TRUE(progress->SavesExists());
}

TEST_F(GameProgressTest, ClearKeepsTheSelfSavingRecords) {
    WriteState(
        R"({"A":"ok","Collectables":"c","CompleteGame":"d","Records":"r","HintsOpening":"h","EggGame":"e"})");
    auto progress = Make({"A"});
    // No Save call follows, so Clear itself must write the file. A goes from "ok" to empty, and
    // the five other entries stay although no serializer is registered for them.
    progress->Clear();
    EXPECT_EQ(
        ReadFile(data.Path() / "state.nq3"),
        R"({"A":"","Collectables":"c","CompleteGame":"d","Records":"r","HintsOpening":"h","EggGame":"e"})");
}

TEST_F(GameProgressTest, UnreadableRecordStopsTheLoadClearsAndKeepsTheOldFile) {
    const std::string old = R"({"A":"ok","B":"garbage","C":"ok"})";
    WriteState(old);
    auto progress = Make({"A", "B", "C"});
    // B fails, so C is never loaded, yet all three are cleared to leave no half-loaded game
    // behind.
    EXPECT_THAT(trace, ElementsAre("load A", "load B", "clear A", "clear B", "clear C"));
    // The old bytes have to be set aside before the cleared records overwrite state.nq3, otherwise
    // nothing of the earlier save would remain.
    EXPECT_EQ(ReadFile(data.Path() / "state.nq3.bad"), old);
    EXPECT_EQ(ReadFile(data.Path() / "state.nq3"), R"({"A":"","B":"","C":""})");
    EXPECT_FALSE(progress->SavesExists());
}

TEST_F(GameProgressTest, ThrowingRecordIsAFailedLoadNotACrash) {
    WriteState(R"({"A":"throw"})");
    std::shared_ptr<GameProgress> progress;
    ASSERT_NO_THROW(progress = Make({"A"}));
    EXPECT_FALSE(progress->SavesExists());
    // The exception is caught inside the load and logged once, and the record then counts as
    // failed.
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1u);
}

TEST_F(GameProgressTest, FileThatIsNotAnObjectLoadsAsAnEmptyStore) {
    // The first two texts are valid JSON of the wrong kind and the third does not parse; all end
    // the same way. Each pass replaces the .bad file of the pass before.
    for (const std::string text : {"[1,2]", "42", "not json"}) {
        WriteState(text);
        GeneralSerializationData loaded;
        EXPECT_TRUE(loaded.Loaded());
        EXPECT_TRUE(loaded.Data().empty()) << text;
        EXPECT_EQ(ReadFile(data.Path() / "state.nq3.bad"), text);
    }
}

TEST_F(GameProgressTest, FailedWriteIsLoggedAndTheStoreKeepsItsData) {
    auto progress = Make({"A"});
    // Fails only the rename step, so the previous file must still be whole afterwards.
    engine::Files::SetFailureInjection([](std::string_view step) { return step == "rename"; });
    store->SetData("A", "ok changed");
    EXPECT_NO_THROW(store->Save());
    // The hook is static, so it is removed before the second Save, which has to succeed, and
    // before other tests run.
    engine::Files::SetFailureInjection(nullptr);
    EXPECT_GE(log.Count(engine::LogType::Error), 1u);
    EXPECT_EQ(store->GetData("A"), "ok changed");
    // Still the text written when Make cleared the missing record; the change lives only in the
    // store until the next Save.
    EXPECT_EQ(ReadFile(data.Path() / "state.nq3"), R"({"A":""})");
    store->Save();
    EXPECT_EQ(ReadFile(data.Path() / "state.nq3"), R"({"A":"ok changed"})");
}

TEST_F(GameProgressTest, RestartClearsProgress) {
    auto progress = Make({"A"});
    // Drops the "load A" and "clear A" left by construction, so the one entry below can come only
    // from the restart.
    trace.clear();
    ender->OnRestart.Invoke();
    EXPECT_THAT(trace, ElementsAre("clear A"));
}

// The untyped bag of records keeps each record type under one registered name.
struct CartPoint {
    int Index = 0;
    static void Describe(engine::RecordFields<CartPoint>& f) { f.Field("Index", &CartPoint::Index); }
};

TEST(JsonSerialize, UntypedRecordsGoThroughTheTypeRegistry) {
    // The registered name becomes the JSON key, so the type must be registered before a record of
    // it is written or read.
    RecordTypes::Register<CartPoint>("MainGame.Testing.CartPoint");
    UntypedRecords records;
    records.Set(std::make_shared<CartPoint>(CartPoint{3}));
    const std::string text = JsonSerialize::SerializeUntyped(records);
    EXPECT_EQ(text, R"({"MainGame.Testing.CartPoint":{"Index":3}})");
    engine::LogCapture log;
    auto back = JsonSerialize::DeserializeUntyped(
        R"({"Unknown.Type":{"x":1},"MainGame.Testing.CartPoint":{"Index":5}})");
    ASSERT_TRUE(back.Get<CartPoint>());
    EXPECT_EQ(back.Get<CartPoint>()->Index, 5);
    // The entry with the unknown name is dropped and logged, and the known one beside it still
    // loads.
    EXPECT_EQ(back.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("Unknown.Type"));
    EXPECT_TRUE(JsonSerialize::DeserializeUntyped(std::nullopt).Empty());
    EXPECT_TRUE(JsonSerialize::DeserializeUntyped("").Empty());
    EXPECT_EQ(JsonSerialize::SerializeUntyped(nullptr), "");
}

}  // namespace MainGame::Serialization::Testing
