// The antagonist's abilities: what the switch drives, the lock, and the cross-scene record that keeps the
// switch across scenes and saved games.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../obstacles/TrapParts.h"
#include "../voice/VoiceRig.h"
#include "game/antagonist/AntagonistAbilities.h"
#include "game/antagonist/obstacles/ElectricTrapActivator.h"
#include "game/antagonist/obstacles/PlayerWallsActivator.h"
#include "game/antagonist/skins/ChangeCharacterSkin.h"
#include "game/antagonist/teleport/PathTeleport.h"
#include "game/antagonist/teleport/PathTeleportConfig.h"
#include "game/game_state/save/CrossSceneProgress.h"
#include "game/save/GeneralSerializationData.h"

namespace abilities_test {

using MainGame::AntagonistBrain::AntagonistAbilities;
using MainGame::AntagonistBrain::ChangeCharacterSkin;
using MainGame::Serialization::CrossSceneProgress;
using SkinType = ChangeCharacterSkin::SkinType;

// Compared as whole strings, so the type's full name, the field name and the absence of spaces all
// count. A second record in the progress would fail the comparison too.
const std::string kOff =
    R"({"MainGame.AntagonistBrain.AntagonistAbilities.SerializedData":{"IsAbilitiesActive":false}})";
// Also serves as input: the reload test puts it into the store as the saved game's data.
const std::string kOn =
    R"({"MainGame.AntagonistBrain.AntagonistAbilities.SerializedData":{"IsAbilitiesActive":true}})";

// The voice rig's antagonist with a path teleport and the scene's walls and traps (none laid), over one
// cross-scene progress ("a game"); Scene() makes the abilities of a scene of it.
class AbilitiesRig {
public:
    AbilitiesRig() {
        // Runs once per rig, so registering the same type repeatedly within one test process has
        // to be harmless.
        AntagonistAbilities::RegisterRecordType();
        // Has to come before the first Scene(), which hands rig.sound to the abilities.
        rig.MakeSound();
        teleport = std::make_shared<MainGame::AntagonistBrain::PathTeleport>(
            engine::Content::LoadAsset<MainGame::AntagonistBrain::PathTeleportConfig>("PathTeleport"),
            *rig.body, rig.machine, std::vector<engine::Vector3>{});
        skin = rig.body->gameObject().GetComponent<ChangeCharacterSkin>();
    }
    // A destructor's body runs before the members are destroyed, so the body and state machine
    // given to the teleport still exist here.
    ~AbilitiesRig() { teleport->Dispose(); }

    // Replaces the previous scene's abilities, so a reference from an earlier call must not be
    // used afterwards. The parts are the same objects each time and keep their state from scene to
    // scene. Initialize() is left to the test, because some cases act before it.
    AntagonistAbilities& Scene() {
        abilities = std::make_shared<AntagonistAbilities>(walls, traps, teleport, rig.sound, nullptr,
                                                          *rig.body, progress);
        return *abilities;
    }
    // Whether every part is switched as `on` says.
    void ExpectApplied(bool on) const {
        // Needs an earlier Scene() call, since abilities is null until then.
        EXPECT_EQ(abilities->IsActive(), on);
        EXPECT_EQ(skin->Skin(), on ? SkinType::Electric : SkinType::Default);
        EXPECT_EQ(traps->IsActive(), on);
        EXPECT_EQ(teleport->IsActive(), on);
        EXPECT_EQ(rig.sound->AlternativeSounds(), on);
    }
    // The recorded wish, as opposed to IsActive(), which tells what is applied now. Under a lock
    // the two can differ.
    [[nodiscard]] bool Remembered() const { return abilities->IsAbilitiesActive(); }

    // The order of the members matters: obstacles is built from rig, progress from store, and
    // walls and traps are copied out of obstacles, so each must be declared after its source.
    voice_test::VoiceRig rig;
    std::shared_ptr<MainGame::Serialization::GeneralSerializationData> store =
        std::make_shared<MainGame::Serialization::GeneralSerializationData>();
    // Scene() reads this pointer when called, so a test can swap in another progress to stand for
    // a reloaded game.
    std::shared_ptr<CrossSceneProgress> progress = std::make_shared<CrossSceneProgress>(store);
    obstacles_test::TrapParts obstacles{rig};
    std::shared_ptr<MainGame::Traps::PlayerWallsActivator> walls = obstacles.wallsActivator;
    std::shared_ptr<MainGame::Traps::ElectricTrapActivator> traps = obstacles.activator;
    std::shared_ptr<MainGame::AntagonistBrain::PathTeleport> teleport;
    // Not owned: the component belongs to the body's game object inside rig.
    ChangeCharacterSkin* skin = nullptr;
    std::shared_ptr<AntagonistAbilities> abilities;
};

TEST(AntagonistAbilities, ANewGameStoresTheRecordOffAndTheSwitchChangesItInPlace) {
    AbilitiesRig rig;
    auto& abilities = rig.Scene();
    abilities.Initialize();
    rig.ExpectApplied(false);
    // Initialising is enough to put the record into the progress, even though the switch was never
    // touched.
    EXPECT_EQ(rig.progress->GetSerializedData(), kOff);

    abilities.SetActiveAbilities(true);
    rig.ExpectApplied(true);
    EXPECT_EQ(rig.progress->GetSerializedData(), kOn);
    abilities.SetActiveAbilities(false);
    rig.ExpectApplied(false);
    EXPECT_EQ(rig.progress->GetSerializedData(), kOff);
}

TEST(AntagonistAbilities, TheNextSceneAndAReloadedGameStartWithTheRememberedSwitch) {
    AbilitiesRig rig;
    // The switch is set without Initialize(), and the wish still has to reach the progress.
    rig.Scene().SetActiveAbilities(true);

    auto& next = rig.Scene();  // the same record, taken from the progress
    EXPECT_FALSE(next.IsActive()) << "until the container initialises it";
    next.Initialize();
    rig.ExpectApplied(true);

    // The store is filled before the new progress is built over it, and that progress is put into
    // the rig before Scene() passes it on.
    rig.store->SetData("CrossSceneSave", kOn);
    auto reloaded = std::make_shared<CrossSceneProgress>(rig.store);
    rig.progress = reloaded;
    rig.Scene().Initialize();
    rig.ExpectApplied(true);
    // Initialising over a loaded record must keep its value and not reset it to off as in a new
    // game.
    EXPECT_EQ(reloaded->GetSerializedData(), kOn);
}

// In each step the expected applied value equals remembered and not locked. For example, Lock then
// Activate gives remembered true but applied false, and Unlock then makes applied true with no
// second Activate.
TEST(AntagonistAbilities, ALockSwitchesTheFormOffForTheSceneAndRemembersEveryWish) {
    enum class Op { Activate, Deactivate, Lock, Unlock, Initialize };
    struct Step {
        // The expectations beside the operation hold right after it, not at the end of the case.
        Op op;
        bool applied;
        bool remembered;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"on while locked waits for the unlock",
         {{Op::Lock, false, false}, {Op::Activate, false, true}, {Op::Unlock, true, true}}},
        {"an unlock with the record off changes nothing", {{Op::Unlock, false, false}}},
        {"a lock hides the form, the unlock brings it back",
         {{Op::Activate, true, true}, {Op::Lock, false, true}, {Op::Unlock, true, true}}},
        {"off while locked stays off",
         {{Op::Activate, true, true},
          {Op::Lock, false, true},
          {Op::Deactivate, false, false},
          {Op::Unlock, false, false}}},
        {"a scene locked before it initialises starts off",
         {{Op::Activate, true, true}, {Op::Lock, false, true}, {Op::Initialize, false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig for each case keeps a lock or a remembered wish from leaking into the next
        // one.
        AbilitiesRig rig;
        auto& abilities = rig.Scene();
        for (const Step& step : c.steps) {
            switch (step.op) {
                case Op::Activate:
                    abilities.SetActiveAbilities(true);
                    break;
                case Op::Deactivate:
                    abilities.SetActiveAbilities(false);
                    break;
                case Op::Lock:
                    abilities.SetLockAbilities(true);
                    break;
                case Op::Unlock:
                    abilities.SetLockAbilities(false);
                    break;
                case Op::Initialize:
                    abilities.Initialize();
                    break;
            }
            rig.ExpectApplied(step.applied);
            // Checked apart from the applied state, because a lock must leave the record alone
            // while Deactivate under a lock must still change it.
            EXPECT_EQ(rig.Remembered(), step.remembered);
        }
    }
}

TEST(AntagonistAbilities, TheAlternativeVoiceSpeaksWhileTheFormIsOn) {
    AbilitiesRig rig;
    rig.Scene().SetActiveAbilities(true);
    rig.rig.StepUntil(4.1);
    // The whole list is compared, so an ordinary line or a second line spoken by then fails the
    // test as well.
    EXPECT_EQ(rig.rig.Lines(), std::vector<std::string>{"AltPatrol"});
}

TEST(AntagonistAbilities, WithoutPartsOnlyTheSwitchIsKept) {
    // Built with no parts and no progress, so both Initialize() and the switch must cope with
    // their absence. IsActive() then follows the switch by itself, while IsAbilitiesActive() stays
    // false.
    AntagonistAbilities alone;
    alone.Initialize();
    EXPECT_FALSE(alone.IsActive());
    alone.SetActiveAbilities(true);
    EXPECT_TRUE(alone.IsActive());
    EXPECT_FALSE(alone.IsAbilitiesActive()) << "no record to remember it in";
}

}  // namespace abilities_test
