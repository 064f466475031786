/*
 * Tests a model that marks signs as photographed inside a record kept by the cross-scene store.
 * The config supplies the ids, and the record holds a flag per id that is true until the sign is
 * photographed. The counts follow the store's current record, so a model built over a store loaded
 * from saved text goes on from the saved state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"
#include "game/core/EntityData.h"
#include "game/game_state/save/CrossSceneProgress.h"
#include "game/puzzles/SymbolsConfig.h"
#include "game/puzzles/SymbolsModel.h"
#include "game/save/GeneralSerializationData.h"
#include "support/TempFolder.h"

using MainGame::Puzzles::SymbolsConfig;
using MainGame::Puzzles::SymbolsModel;
using MainGame::Serialization::CrossSceneProgress;
using MainGame::Serialization::GeneralSerializationData;

namespace {

// The least that can stand for a sign: name and id are the same string, and the icon and colour
// keep their defaults.
class SignData final : public MainGame::IEntityData {
public:
    explicit SignData(std::string id) : _id(std::move(id)) {}
    const std::string& Name() const override { return _id; }
    const engine::Sprite& InteractionIcon() const override { return _icon; }
    const engine::Color& IconColor() const override { return _color; }
    bool IgnoreTransparent() const override { return false; }
    const std::string& Id() const override { return _id; }

private:
    std::string _id;
    engine::Sprite _icon;
    engine::Color _color;
};

std::shared_ptr<SymbolsConfig> ThreeSigns() {
    auto config = std::make_shared<SymbolsConfig>();
    for (const char* id : {"sign-a", "sign-b", "sign-c"})
        config->_symbolsData.push_back(std::make_shared<SignData>(id));
    return config;
}

// A store of its own over an empty data folder.
struct SymbolsStore {
    // Declared first, so the folder is in place before the two objects below are built and
    // outlives them.
    hush_test::TempDataFolder folder;
    std::shared_ptr<GeneralSerializationData> data = std::make_shared<GeneralSerializationData>();
    // Built from `data`, so it has to stay below it: members are initialised in the order they are
    // declared.
    std::shared_ptr<CrossSceneProgress> progress = std::make_shared<CrossSceneProgress>(data);
};

}  // namespace

TEST(SymbolsModel, CountsPhotographedSignsInTheCrossSceneRecord) {
    SymbolsStore store;
    SymbolsModel model(store.progress, ThreeSigns());
    EXPECT_EQ(model.AllSymbolsNumber(), 3);
    EXPECT_EQ(model.DeactivatedSymbolsNumber(), 0);
    EXPECT_TRUE(model.HasActiveSymbols());

    model.DeactivateSymbol("sign-b");
    model.DeactivateSymbol("sign-b");  // already photographed: no second count
    EXPECT_EQ(model.DeactivatedSymbolsNumber(), 1);
    model.DeactivateSymbol("sign-a");
    model.DeactivateSymbol("sign-c");
    EXPECT_EQ(model.DeactivatedSymbolsNumber(), 3);
    EXPECT_FALSE(model.HasActiveSymbols());

    // The signs are listed a, b, c although they were photographed b, a, c, and false means
    // photographed.
    const auto saved = engine::JsonValue::parse(store.progress->GetSerializedData());
    EXPECT_EQ(saved.dump().find(R"({"SymbolsState":{"sign-a":false,"sign-b":false,"sign-c":false}})") !=
                  std::string::npos,
              true)
        << saved.dump();
    EXPECT_TRUE(saved.dump().find(SymbolsModel::RecordName) != std::string::npos);
}

TEST(SymbolsModel, AnUnknownIdIsAnErrorAndChangesNoCount) {
    SymbolsStore store;
    SymbolsModel model(store.progress, ThreeSigns());
    // Capturing starts before the call, because the unknown id is reported through the log and not
    // by an exception.
    engine::LogCapture log;
    model.DeactivateSymbol("sign-z");
    EXPECT_EQ(log.Messages(engine::LogType::Error),
              std::vector<std::string>{"Symbol with id sign-z does not exist"});
    EXPECT_EQ(model.DeactivatedSymbolsNumber(), 0);
    EXPECT_EQ(model.AllSymbolsNumber(), 3);
}

TEST(SymbolsModel, TheSavedRecordWinsAndAClearStartsAfresh) {
    SymbolsStore first;
    // The model is a temporary and is gone after this statement; the photo survives because it
    // lives in the store.
    SymbolsModel(first.progress, ThreeSigns()).DeactivateSymbol("sign-a");
    const std::string text = first.progress->GetSerializedData();

    // The next scene's model (and the next run's, after a load) finds the record.
    SymbolsStore second;
    // Loaded before the model is built, so the model meets a record in which sign-a is already
    // off.
    ASSERT_TRUE(second.progress->TryDeserialize(text));
    SymbolsModel next(second.progress, ThreeSigns());
    EXPECT_EQ(next.DeactivatedSymbolsNumber(), 1);
    EXPECT_FALSE(next.SymbolsState().at("sign-a"));

    // A progress clear inside the scene replaces the store's records: every sign is to photograph again,
    // and the next photo is written into the store's new record.
    second.progress->Clear();
    // `next` is not rebuilt after the clear, so it has to follow the store to its new record; one
    // that held on to the old record would still report 1.
    EXPECT_EQ(next.DeactivatedSymbolsNumber(), 0);
    next.DeactivateSymbol("sign-c");
    std::shared_ptr<SymbolsModel::SerializedData> stored;
    // Reads the store directly: sign-c is off and sign-a is on again, so the photo went into the
    // new record and not into the replaced one.
    ASSERT_TRUE(second.progress->TryGetData(stored));
    EXPECT_FALSE(stored->SymbolsState.at("sign-c"));
    EXPECT_TRUE(stored->SymbolsState.at("sign-a"));
}
