// The gameplay and menu events as the game state takes them: lives by difficulty, the can-see flag, death
// and restore, abduction, pause, and the menu's flags.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/async/Wait.h"
#include "game/antagonist/AntagonistAbilities.h"
#include "game/antagonist/AntagonistEyesSensor.h"
#include "game/antagonist/KillPlayer.h"
#include "game/antagonist/PlayerAbduction.h"
#include "game/antagonist/RestorePlayer.h"
#include "game/antagonist/SensesRig.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/body/AgentGrab.h"
#include "game/composition/GameStateSetters.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/GameStateFixture.h"
#include "game/game_state/HidePlayer.h"
#include "game/game_state/Pause.h"
#include "game/game_state/Plot.h"
#include "game/presentation/cutscenes/CatchCutsceneManager.h"
#include "game/save/GeneralSerializationData.h"
#include "game/ui/EndGameVariants.h"
#include "game/ui/Intro.h"
#include "game/ui/StartGame.h"
#include "support/DeathParts.h"

namespace {

using namespace MainGame;
using ::testing::ElementsAre;

// Real eyes over a real player and antagonist, whose answer the test sets.
struct Eyes final : AntagonistBrain::AntagonistEyesSensor {
    using AntagonistEyesSensor::AntagonistEyesSensor;
    // Starts as unseen, so a shelter entry hides the player unless the test sets this first.
    bool visible = false;
    // Replaces the real sight check, so the outcome of entering a shelter rests on the test's flag
    // and not on where the two stand in the scene.
    [[nodiscard]] bool IsPlayerVisible() const override { return visible; }
};

// Hands out the same shared permissions object at each call, so a test can change the watch
// permission between two events and the setter finds the new value when it asks again.
struct Interaction final : IPermissive {
    std::shared_ptr<ContiniousPermissions> permissions = std::make_shared<ContiniousPermissions>();
    std::shared_ptr<ContiniousPermissions> Permessions() override { return permissions; }
};

// Wires the setter to one instance of each service that it listens to; the tests raise the
// services' events by hand and read the outcome from the state, the counters and the log. The
// members depend on their order of declaration: the later ones are built from the state, the parts
// and the death services above them.
class GameplaySetterTest : public ::testing::Test, protected hush_test::GameStateWorld {
protected:
    // Built in the body, when every service member already exists. Nothing is called on the setter
    // afterwards, so its construction alone must make the subscriptions that the tests rely on.
    GameplaySetterTest() {
        setter =
            std::make_unique<GameState::GameplaySetter>(state, hide, continuous, restore, abduction, kill,
                                                        endGame, pause, plot, eyes, catchCutscenes, store);
    }

    hush_test::SensesParts parts{state, transfer, world.Scene()};
    std::shared_ptr<HidePlayer> hide = std::make_shared<HidePlayer>();
    std::shared_ptr<ContinuousControl> continuous = std::make_shared<ContinuousControl>();
    // Must stand before the three members below, which share its services, so that an event raised
    // on one of them is raised on the same object the rest of the death parts hold.
    hush_test::DeathParts death{world.Scene(), parts.player, state};
    std::shared_ptr<RestorePlayer> restore = death.restore;
    std::shared_ptr<PlayerAbduction> abduction = death.abduction;
    std::shared_ptr<KillPlayer> kill = death.kill;
    std::shared_ptr<EndGameVariants> endGame = std::make_shared<EndGameVariants>();
    std::shared_ptr<CompositeRoot::Pause> pause = std::make_shared<CompositeRoot::Pause>();
    std::shared_ptr<States::GameProgress::Plot> plot = std::make_shared<States::GameProgress::Plot>();
    std::shared_ptr<Eyes> eyes =
        std::make_shared<Eyes>(parts.stats, parts.player, parts.eyesData, *parts.antagonist);
    // Only its OnCatch matters here: no cutscenes.
    engine::GameObject& catchRig = world.Scene().CreateGameObject("CatchRig");
    // Built with a null argument and an empty dictionary, which is enough as long as a test only
    // raises the catch event and plays nothing.
    std::shared_ptr<Presentation::CatchCutsceneManager> catchCutscenes =
        std::make_shared<Presentation::CatchCutsceneManager>(
            *parts.antagonist, catchRig.AddComponent<AntagonistBrain::AgentAnimator>(), parts.player,
            catchRig.AddComponent<AntagonistBrain::Body::AgentGrab>(),
            std::make_shared<AntagonistBrain::AntagonistAbilities>(), nullptr,
            Presentation::CatchCutsceneManager::CutsceneDictionary{});
    std::shared_ptr<Serialization::GeneralSerializationData> store =
        std::make_shared<Serialization::GeneralSerializationData>();
    // Declared last and so destroyed first, while the services it subscribed to are still alive.
    std::unique_ptr<GameState::GameplaySetter> setter;
};

// Each row starts a new game, kills the player a number of times and compares the lives, the
// number of change events and the whole log. The rows share one fixture, so they also show that a
// new game clears the counters, the log and the immortality of the row before.
TEST_F(GameplaySetterTest, ADeathCostsALifeOnlyWhenTheAntagonistSeesAndThePlayerIsMortal) {
    struct Case {
        Difficulty difficulty;
        bool immortal;
        int deaths;
        int lifes;  // afterwards
        int lifesChanged;
    };
    const Case cases[] = {
        {Difficulty::Ghost, false, 2, 3, 0},                                    // Ghost never loses a life
        {Difficulty::Low, false, 1, 2, 1},   {Difficulty::Low, true, 2, 3, 0},  // immortal
        {Difficulty::Hard, false, 1, 0, 1},                                     // the last life
        {Difficulty::Hard, false, 2, -1, 2},                                    // never clamped
    };
    for (const auto& c : cases) {
        NewGame(c.difficulty);
        if (c.immortal) state->MakePlayerImmortal();
        std::vector<std::string> expectedLog;
        for (int i = 0; i < c.deaths; ++i) {
            kill->OnDeath.Invoke(DeathType::Fan);
            // Works back from the final count to the count after each death. Hard with two deaths
            // ends at -1: the first entry expects -1 + 1 = 0 and the second -1 + 0 = -1. Where no
            // life is lost, every entry expects the unchanged 3.
            const int lifesNow = c.lifes + (c.lifesChanged ? c.deaths - 1 - i : 0);
            // The line is expected for each death, also when it costs nothing, so Ghost logs
            // "Lifes: 3" twice.
            expectedLog.push_back("PlayerKilled Lifes: " + std::to_string(lifesNow));
        }
        const std::string name = std::string(EnumName(c.difficulty)) + (c.immortal ? " immortal" : "");
        EXPECT_EQ(state->Lifes(), c.lifes) << name;
        EXPECT_EQ(lifesChanged, c.lifesChanged) << name;
        EXPECT_TRUE(state->PlayerKilled()) << name;
        EXPECT_EQ(state->DeathType(), DeathType::Fan) << name;
        EXPECT_FALSE(state->CanSeePlayer()) << name << ": a dead player is never seen";
        EXPECT_EQ(world.Log(), expectedLog) << name;
    }
}

// The kill checks nothing: a second one while the first death animation plays is a second life.
TEST_F(GameplaySetterTest, EveryKillCostsALifeEvenDuringADeath) {
    NewGame(Difficulty::Low);
    const int lifes = state->Lifes();
    // Stands in for a death animation that ends only when its token is cancelled, so the first
    // death is still running when the second kill comes.
    auto holds = [](engine::CancellationToken token) -> engine::Task<> {
        co_await engine::WaitUntilCanceled(token);
    };
    kill->Kill(DeathType::Catch, holds);
    // The second kill takes the lives from 2 to 1 and replaces the first death's type.
    kill->Kill(DeathType::Steam, holds);
    EXPECT_EQ(state->Lifes(), lifes - 2);
    EXPECT_EQ(state->DeathType(), DeathType::Steam);
    EXPECT_TRUE(state->PlayerKilled());
    EXPECT_TRUE(world.log.Contains("PlayerKilled Lifes: " + std::to_string(lifes - 2)));
    // Comes after the checks, because the two animations would never finish by themselves.
    kill->Dispose();
}

// Three deaths take the lives from 3 to 0 and two additions bring them to 2. Each of the five
// steps raises the change event once.
TEST_F(GameplaySetterTest, AddedLivesCountUpToTheDifficultysLimitAndAResetTakesThemBack) {
    NewGame(Difficulty::Low);  // 3 lives, 2 to add
    for (int i = 0; i < 3; ++i) kill->OnDeath.Invoke(DeathType::Catch);
    EXPECT_TRUE(state->CanAddLife());
    endGame->OnLifeAdded.Invoke();
    EXPECT_TRUE(state->CanAddLife());
    endGame->OnLifeAdded.Invoke();
    EXPECT_EQ(state->Lifes(), 2);
    EXPECT_EQ(state->AdditionalLifes(), 2);
    // The limit counts the lives added and not the lives held: the player has 2, fewer than the 3
    // at the start, and still gets no more.
    EXPECT_FALSE(state->CanAddLife());
    EXPECT_EQ(lifesChanged, 5);
    EXPECT_THAT(world.Log(), ElementsAre("PlayerKilled Lifes: 2", "PlayerKilled Lifes: 1",
                                         "PlayerKilled Lifes: 0", "AddLife Lifes:1", "AddLife Lifes:2"));

    // Puts back the starting lives and clears the added ones in a single change event, the sixth.
    setter->ResetLife();
    EXPECT_EQ(state->Lifes(), 3);
    EXPECT_EQ(state->AdditionalLifes(), 0);
    EXPECT_EQ(lifesChanged, 6);

    NewGame(Difficulty::Hard);  // nothing to add
    EXPECT_FALSE(state->CanAddLife());
}

// The flag has two sources, the running interaction's permission and the shelter, and this walks
// through their precedence: the interaction decides in the open, the shelter while the player is
// hidden.
TEST_F(GameplaySetterTest, HidingAndContinuousInteractionsSetTheCanSeeFlag) {
    NewGame(Difficulty::Low);
    Interaction interaction;
    interaction.permissions->SetCanAntagonistWatch(false);

    continuous->OnContiniousStart.Invoke(interaction);
    EXPECT_FALSE(state->CanSeePlayer());
    interaction.permissions->SetCanAntagonistWatch(true);
    // The permission was changed on the object itself, which tells nobody; the setter picks it up
    // through this event.
    continuous->OnContiniousChanged.Invoke(interaction);
    EXPECT_TRUE(state->CanSeePlayer());
    continuous->OnContiniousEnd.Invoke();
    EXPECT_TRUE(state->CanSeePlayer()) << "back to the difficulty's flag";

    eyes->visible = false;
    hide->ShelterEnter();
    EXPECT_FALSE(state->CanSeePlayer());
    // This interaction now permits watching, so the flag would turn true here if the setter did
    // not put the shelter first.
    continuous->OnContiniousStart.Invoke(interaction);  // the shelter itself, as a continuous interaction
    continuous->OnContiniousEnd.Invoke();
    EXPECT_FALSE(state->CanSeePlayer()) << "while hidden the shelter decides";
    hide->ShelterExit();
    EXPECT_TRUE(state->CanSeePlayer());

    eyes->visible = true;
    hide->ShelterEnter();
    EXPECT_TRUE(state->CanSeePlayer()) << "hiding in the antagonist's sight does not hide";
    // The value itself flips only four times above, so the event is also raised when a set leaves
    // the flag as it was.
    EXPECT_EQ(canSeeChanged, 6);

    // On Ghost leaving a shelter sets the record's flag, yet the player is never seen.
    NewGame(Difficulty::Ghost);
    // Raises one change event although the answer stays false: on Ghost the getter does not simply
    // return the stored flag.
    hide->ShelterExit();
    EXPECT_EQ(canSeeChanged, 1);
    EXPECT_FALSE(state->CanSeePlayer());
    // Ending an interaction outside a shelter stores the difficulty's own flag again, which is why
    // the serialized record shows false after the shelter exit had set it.
    continuous->OnContiniousEnd.Invoke();
    EXPECT_THAT(state->GetSerializedData(), ::testing::HasSubstr(R"("CanSeePlayer":false)"));
}

// Killed stays true while restoring runs; only the end of the restore animation clears both and
// makes the player visible again. The life lost, 2 to 1 on Medium, is not given back.
TEST_F(GameplaySetterTest, ARestoreFollowsTheDeathUntilItsAnimationEnds) {
    NewGame(Difficulty::Medium);
    kill->OnDeath.Invoke(DeathType::Steam);
    restore->OnRestoring.Invoke(RestoreType::Steam);
    EXPECT_TRUE(state->Restoring());
    EXPECT_TRUE(state->PlayerKilled());
    EXPECT_EQ(state->RestoreType(), RestoreType::Steam);
    restore->OnRestoreAnimationEnded.Invoke(RestoreType::Steam);
    EXPECT_FALSE(state->Restoring());
    EXPECT_FALSE(state->PlayerKilled());
    EXPECT_TRUE(state->CanSeePlayer());
    EXPECT_THAT(world.Log(), ElementsAre("PlayerKilled Lifes: 1", "Player restoring", "Player restored"));

    catchCutscenes->OnCatch.Invoke(AgentAnimator::CatchPose::Barrel);
    EXPECT_EQ(state->LastCatchPose(), AgentAnimator::CatchPose::Barrel);
    // Set to true first, since the check after the plot event would otherwise pass even if the
    // event did nothing.
    state->SetContinue(true);
    plot->OnStateInitialized.Invoke();
    EXPECT_FALSE(state->Continue());
}

// The type has to be in the record before the save runs, or the file would hold the old one. The
// log shows the save finishing before the abduction's own line.
TEST_F(GameplaySetterTest, AnAbductionWritesTheRecordToTheStateFileAtOnce) {
    NewGame(Difficulty::Medium);
    abduction->OnAbduct.Invoke(AbductionType::Pit);
    EXPECT_EQ(state->AbductionType(), AbductionType::Pit);
    EXPECT_THAT(world.Log(), ElementsAre("Save game state in file", "Save game", "Abduct IsAbducted: Pit"));

    std::ifstream file(world.data.Path() / "state.nq3", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // The game state is stored as a JSON string inside the outer JSON, hence the escaped quotes.
    // Lifes is still Medium's 2, so an abduction alone costs no life.
    EXPECT_THAT(text.str(), ::testing::HasSubstr(R"("GameState":"{\"Data\":{\"Lifes\":2,)"));
    // The enum is written as its number, so reordering its values would change the meaning of
    // existing saves.
    EXPECT_THAT(text.str(), ::testing::HasSubstr(R"(\"AbductionType\":2,)"));
}

TEST_F(GameplaySetterTest, PauseFollowsThePauseServiceAndDisposingClearsIt) {
    NewGame(Difficulty::Low);
    pause->SetPause();
    EXPECT_TRUE(state->IsPause());
    EXPECT_EQ(pauseChanged, 1);

    // Disposing while paused must also lift the pause, and listeners hear of it through a second
    // change event.
    setter->Dispose();
    EXPECT_FALSE(state->IsPause());
    EXPECT_EQ(pauseChanged, 2);
    EXPECT_THAT(world.Log(), ElementsAre("ChangePause Pause:True", "Dispose Pause: False"));

    // Every subscription is gone.
    EXPECT_TRUE(hide->OnEnter.Empty() && hide->OnExit.Empty());
    // An event left subscribed would go on calling a disposed setter, so a new subscription in the
    // setter needs its own check in this list.
    EXPECT_TRUE(continuous->OnContiniousStart.Empty() && continuous->OnContiniousChanged.Empty() &&
                continuous->OnContiniousEnd.Empty());
    EXPECT_TRUE(kill->OnDeath.Empty() && restore->OnRestoring.Empty() &&
                restore->OnRestoreAnimationEnded.Empty());
    EXPECT_TRUE(abduction->OnAbduct.Empty() && endGame->OnLifeAdded.Empty() && pause->OnPauseChanged.Empty());
    EXPECT_TRUE(plot->OnStateInitialized.Empty() && catchCutscenes->OnCatch.Empty());
    setter->Dispose();
    EXPECT_EQ(pauseChanged, 2) << "a second Dispose does nothing";
}

// Uses the world directly without starting a game, since these flags are set from the menu.
TEST(MenuSetter, TheIntroAndTheMenuChoicesSetTheRunFlags) {
    hush_test::GameStateWorld game;
    auto intro = std::make_shared<UI::Intro>();
    auto startGame = std::make_shared<UI::StartGame>();
    GameState::MenuSetter setter(game.state, intro, startGame);

    intro->OnIntro.Invoke();
    EXPECT_TRUE(game.state->IsIntroPlayed());
    startGame->OnContinue.Invoke();
    EXPECT_TRUE(game.state->Continue());
    // Follows the continue choice on purpose: a new start must take back a flag that is already
    // true.
    startGame->OnStart.Invoke();
    EXPECT_FALSE(game.state->Continue());
    // Looks for this one line only, so other entries in the log do not matter.
    EXPECT_THAT(game.world.Log(), ::testing::Contains("DisableIntro"));

    setter.Dispose();
    EXPECT_TRUE(intro->OnIntro.Empty() && startGame->OnStart.Empty() && startGame->OnContinue.Empty());
}

}  // namespace
