// The "GameState" record: its text, loading a saved one, clearing, and the difficulty's numbers.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "GameStateFixture.h"
#include "engine/json/JsonValue.h"
#include "engine/platform/Preferences.h"

namespace {

using MainGame::AbductionType;
using MainGame::DeathType;
using MainGame::Difficulty;
using MainGame::RestoreType;
using MainGame::AgentAnimator::CatchPose;

// Each test gets its own world, state and event counters. Nothing has been loaded or cleared yet,
// so a test that needs a running game calls NewGame or TryDeserialize first.
class GameStateTest : public ::testing::Test, protected hush_test::GameStateWorld {};

TEST_F(GameStateTest, WritesTheRecordInDeclaredOrderWithEnumerationsAsNumbers) {
    // Medium supplies the 2 lives and the difficulty number 2 in the text below. It also empties
    // the log, so the only line left is the one from serializing.
    NewGame(Difficulty::Medium);
    state->SetAdditionalLifes(1);
    state->SetPlayerKilled(true);
    state->SetAbductionType(AbductionType::Pit);
    state->SetRestoreType(RestoreType::Steam);
    state->SetDeathType(DeathType::Fan);
    state->SetLastCatchPose(CatchPose::Locker);

    // The scene is the current one, not the start scene that Clear recorded.
    EXPECT_EQ(state->GetSerializedData(),
              R"({"Data":{"Lifes":2,"AdditionalLifes":1,"CanSeePlayer":true,"PlayerKilled":true,)"
              R"("IsAbducted":false,"Scene":"Farm","Difficulty":2,"AbductionType":2,"RestoreType":1,)"
              R"("DeathType":2,"LastCatchPose":5}})");
    EXPECT_THAT(world.Log(), ::testing::ElementsAre("Save game state in file"));
}

TEST_F(GameStateTest, ALoadedRecordSwitchesTheDifficultyAndKeepsItsOwnLives) {
    EXPECT_EQ(state->Difficulty(), Difficulty::Low);  // no preference yet
    const std::string saved =
        R"({"Data":{"Lifes":4,"AdditionalLifes":1,"CanSeePlayer":false,"PlayerKilled":true,"IsAbducted":true,)"
        R"("Scene":"Sewerage","Difficulty":3,"AbductionType":1,"RestoreType":2,"DeathType":1,"LastCatchPose":9}})";

    // Hard has 1 full life but the record holds 4. Loading switches the settings to Hard, which
    // also writes the preference, and the saved lives must survive that switch.
    ASSERT_TRUE(state->TryDeserialize(saved));
    EXPECT_EQ(state->Difficulty(), Difficulty::Hard);
    EXPECT_EQ(engine::Preferences::Instance().GetString("Difficulty"), "Hard");
    EXPECT_EQ(state->MaxLifes(), 1);
    EXPECT_EQ(state->Lifes(), 4) << "the saved lives win over Hard's full lives";
    EXPECT_EQ(state->AdditionalLifes(), 1);
    EXPECT_TRUE(state->PlayerKilled());
    EXPECT_EQ(state->SerializedScene(), "Sewerage");
    EXPECT_EQ(state->AbductionType(), AbductionType::Container);
    EXPECT_EQ(state->RestoreType(), RestoreType::Fan);
    EXPECT_EQ(state->DeathType(), DeathType::Steam);
    EXPECT_EQ(state->LastCatchPose(), CatchPose::Linking);
    // Loading puts the lives in place without announcing them, so followers hear nothing of the
    // jump to 4.
    EXPECT_EQ(lifesChanged, 0);

    // A later change of difficulty gives its full lives, and the next save stamps it and the current scene.
    settings->ChangeDifficulty(Difficulty::Low);
    // Unlike the load, a plain change of difficulty refills the lives: 3 for Low in place of the
    // saved 4.
    EXPECT_EQ(state->Lifes(), 3);
    // The refill also lets the player be seen again, though the record said false. The additional
    // life, the killed and abducted flags and the last types stay as loaded.
    EXPECT_EQ(
        state->GetSerializedData(),
        R"({"Data":{"Lifes":3,"AdditionalLifes":1,"CanSeePlayer":true,"PlayerKilled":true,"IsAbducted":true,)"
        R"("Scene":"Farm","Difficulty":1,"AbductionType":1,"RestoreType":2,"DeathType":1,"LastCatchPose":9}})");
}

TEST_F(GameStateTest, NoRecordOrAnUnknownMemberFailsWithAZeroRecord) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
    };
    // Covers absent text, numbers that match no member or no settings, and scenes that are missing
    // or not in the list. The last case looks like a path to a real asset, which is still not a
    // scene.
    const Case cases[] = {
        {"missing", std::nullopt},
        {"empty", ""},
        {"difficulty without settings", R"({"Data":{"Lifes":2,"Difficulty":7}})"},
        {"death type without a member", R"({"Data":{"Lifes":2,"Difficulty":2,"DeathType":9}})"},
        {"catch pose without a member", R"({"Data":{"Lifes":2,"Difficulty":2,"LastCatchPose":10}})"},
        {"no scene", R"({"Data":{"Lifes":2,"Difficulty":2}})"},
        {"a scene not in the list", R"({"Data":{"Lifes":2,"Difficulty":2,"Scene":"Nowhere"}})"},
        {"a path out of the scenes",
         R"({"Data":{"Lifes":2,"Difficulty":2,"Scene":"../assets/difficulty/Data"}})"},
    };
    for (const auto& c : cases) {
        // Gives 3 lives and the scene "Barn" first, so the zeros below show that the failed load
        // wiped the record and did not just leave it alone.
        NewGame(Difficulty::Low);
        EXPECT_FALSE(state->TryDeserialize(c.text)) << c.name;
        EXPECT_EQ(state->Lifes(), 0) << c.name;
        EXPECT_EQ(state->SerializedScene(), "") << c.name;
        // Several texts ask for difficulty 2, yet Low stays: a record that is refused must not
        // switch the difficulty on its way out.
        EXPECT_EQ(state->Difficulty(), Difficulty::Low) << c.name;
        // The clear that follows a failed load still works.
        EXPECT_NO_THROW(state->Clear()) << c.name;
    }
    // A member the text leaves out keeps a new record's value: here Ghost.
    EXPECT_TRUE(state->TryDeserialize(R"({"Data":{"Lifes":2,"Scene":"Sewerage"}})"));
    EXPECT_EQ(state->Difficulty(), Difficulty::Ghost);
    // Text that does not parse reaches the caller, which treats it as a failed load.
    EXPECT_THROW((void)state->TryDeserialize(std::string("{\"Data\":")), engine::JsonException);
}

TEST_F(GameStateTest, ClearStartsANewGameWithoutEventsAndKeepsTheLastTypes) {
    NewGame(Difficulty::Low);
    // Moves the game from Low to Medium, so the clear below has to use the loaded difficulty. The
    // setters after it push the values away from those of a new game.
    ASSERT_TRUE(state->TryDeserialize(R"({"Data":{"IsAbducted":true,"Difficulty":2,"Scene":"Sewerage"}})"));
    state->SetLifes(0);
    state->SetAdditionalLifes(1);
    state->SetPlayerKilled(true);
    state->SetCanSeePlayer(false);
    state->SetIsPause(true);
    state->MakePlayerImmortal();
    state->SetDeathType(DeathType::Steam);
    state->SetContinue(true);
    state->SetRestoring(true);
    state->SetIsIntroPlayed(true);
    // The setters above may have raised events, so the counters start again here and the sum at
    // the end covers only the clear.
    lifesChanged = canSeeChanged = pauseChanged = 0;

    state->Clear();
    // Medium's 2 lives, not the 3 of Low with which the test began.
    EXPECT_EQ(state->Lifes(), 2);
    EXPECT_EQ(state->AdditionalLifes(), 0);
    EXPECT_TRUE(state->CanSeePlayer());
    EXPECT_FALSE(state->PlayerKilled());
    // The start scene replaces the loaded "Sewerage"; the active scene "Farm" is not used here.
    EXPECT_EQ(state->SerializedScene(), "Barn");
    EXPECT_FALSE(state->IsPause());
    EXPECT_FALSE(state->Immortal());
    // The abducted flag is checked through the written text, where the loaded true must have
    // become false.
    EXPECT_THAT(state->GetSerializedData(), ::testing::HasSubstr(R"("IsAbducted":false)"));
    // From here on are the values a clear leaves alone: the last death type and the continue,
    // restoring and intro flags.
    EXPECT_EQ(state->DeathType(), DeathType::Steam);
    EXPECT_TRUE(state->Continue());
    EXPECT_TRUE(state->Restoring());
    EXPECT_TRUE(state->IsIntroPlayed());
    EXPECT_EQ(lifesChanged + canSeeChanged + pauseChanged, 0);
}

TEST_F(GameStateTest, ReadsTheNumbersOfTheCurrentDifficulty) {
    // The fixture has built the state but neither loaded nor cleared it, so no difficulty settings
    // have been picked yet.
    EXPECT_THROW((void)state->MaxLifes(), engine::InvalidOperationException)
        << "no settings before a load or clear";

    // Clearing picks the settings of Low; the numbers below are those of its test asset, including
    // the ones for the electric traps.
    NewGame(Difficulty::Low);
    EXPECT_FALSE(state->Ghost());
    EXPECT_TRUE(state->AdsByTimer());
    EXPECT_EQ(state->IdleDelay(), 100);
    EXPECT_EQ(state->StunDelay(), 200);
    EXPECT_EQ(state->StunTrapDelay(), 300);
    EXPECT_TRUE(state->UseRepath());
    EXPECT_EQ(state->RepathStartDistance(), 30);
    EXPECT_EQ(state->RepathEndDistance(), 10);
    EXPECT_EQ(state->PatrolSphere(), 11);
    EXPECT_EQ(state->AntagonistSpeed(), 1.5f);
    EXPECT_EQ(state->AntagonistMaxSpeed(), 3.5f);
    EXPECT_EQ(state->HearDistance(), 7);
    EXPECT_EQ(state->LookDistance(), 12);
    EXPECT_EQ(state->LookAngle(), 100);
    EXPECT_EQ(state->DistractSphere(), 9);
    EXPECT_EQ(state->SightSpeed(), 0.5f);
    EXPECT_EQ(state->SpotChanceDistance(), 2);
    EXPECT_EQ(state->ShelterHideChance(), 30);
    EXPECT_EQ(state->CatchInShelterChance(), 40);
    EXPECT_EQ(state->DelaySeeDistance(), 1.5f);
    EXPECT_EQ(state->MaxElectricTraps(), 3);
    EXPECT_EQ(state->ElectricTrapStunDuration(), 4);
    EXPECT_EQ(state->MinDistanceBetweenTraps(), 6);
    EXPECT_EQ(state->GetElectricTrapRandomSpawnTime(), 2);

    // Read at the moment of asking: Ghost never lets the antagonist see, whatever the record says.
    NewGame(Difficulty::Ghost);
    // The record now says the player can be seen, but the getter also takes the difficulty into
    // account, so the answer stays false.
    state->SetCanSeePlayer(true);
    EXPECT_TRUE(state->Ghost());
    EXPECT_FALSE(state->CanSeePlayer());
    EXPECT_THROW((void)state->MaxElectricTraps(), engine::InvalidDataException)
        << "Ghost's test asset has no traps";
}

// The conversion relies on both enumerations using the same numbers: Steam is 1 and Fan is 2 in
// each. A new member in one needs its partner in the other, and a number without a member, such as
// 3, throws.
TEST(DeathTypes, ADeathConvertsToTheRestoreOfTheSameNumber) {
    EXPECT_EQ(MainGame::Convert(DeathType::Catch), RestoreType::Catch);
    EXPECT_EQ(MainGame::Convert(DeathType::Steam), RestoreType::Steam);
    EXPECT_EQ(MainGame::Convert(DeathType::Fan), RestoreType::Fan);
    EXPECT_THROW((void)MainGame::Convert(static_cast<DeathType>(3)), engine::NotImplementedException);
}

}  // namespace
