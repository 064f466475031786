// The characters installer's designer data for the catch cutscenes, read from tests/content/scenes/catch.

#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "game/composition/CharactersInstaller.h"
#include "game/composition/GameContent.h"
#include "game/presentation/cutscenes/AbductionCutscene.h"
#include "game/presentation/cutscenes/LookAtCutscene.h"
#include "support/World.h"

namespace characters_installer_test {

using CatchPose = MainGame::AgentAnimator::CatchPose;

TEST(CharactersInstaller, TheCatchCutscenesComeFromTheSceneByPose) {
    hush_test::World world;
    // The component types are registered before the scene is loaded, because the scene's objects
    // are built from them.
    CompositeRoot::RegisterGameContent();
    engine::Content::RegisterComponent<MainGame::Cutscenes::AbductionCutscene>("AbductionCutscene");
    engine::Content::RegisterComponent<MainGame::Cutscenes::LookAtCutscene>("LookAtCutscene");
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    engine::Content::LoadSceneInto("catch/Installer", world.Scene());
    auto* installer = world.Scene().Find("Context")->GetComponent<CompositeRoot::CharactersInstaller>();
    // Looks an object up by name in the loaded scene, so the expectations compare the installer's
    // references with the scene's own components.
    auto cutscene = [&](const char* name) {
        return world.Scene().Find(name)->GetComponent<MainGame::Cutscenes::AbductionCutscene>();
    };

    EXPECT_EQ(installer->_lookAtCutscene.Get(),
              world.Scene().Find("LookAt")->GetComponent<MainGame::Cutscenes::LookAtCutscene>());
    const auto cutscenes = installer->AbductionCutscenes();
    // Fatal on purpose: at() below would throw for a pose that is not in the map. Two entries also
    // show that the empty one added no key.
    ASSERT_EQ(cutscenes.size(), 2u);
    EXPECT_EQ(cutscenes.at(CatchPose::Barrel).Get(), cutscene("Barrel"))
        << "the empty entry is left out, the first other counts";
    EXPECT_EQ(cutscenes.at(CatchPose::Sit).Get(), cutscene("Sit"));
    // Drops the cached content, so a later test in the same process does not start with what was
    // loaded here.
    engine::Content::ClearCache();
}

}  // namespace characters_installer_test
