// The antagonist model's looks and the blinking glow of its electric skin and of the cutscene model.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "game/antagonist/AntagonistContent.h"
#include "game/antagonist/skins/ChangeCharacterSkin.h"
#include "game/antagonist/skins/VazevCutsceneEmission.h"
#include "support/World.h"

namespace skin_test {
namespace {

using MainGame::AntagonistBrain::ChangeCharacterSkin;
using SkinType = ChangeCharacterSkin::SkinType;
using ::testing::HasSubstr;

// Drives the model's skin component through its public calls and reads the result back from
// renderers, particle emission and property blocks. A test spawns a template, gathers its parts by
// name into a Model, switches looks, and steps the world when the glow has to advance. Two
// separate states are checked throughout: the chosen look, reported by Skin(), and what is
// actually drawn, which depends on whether the model was shown when the choice was made. Content
// registration and the content root are shared setup, so they must be in place before a template
// is loaded.
class SkinTest : public ::testing::Test {
protected:
    // The world member already exists when this body runs. Types are registered and the root set
    // here because the template and asset paths used by the tests are relative to that root.
    SkinTest() {
        engine::RegisterRenderContent();
        MainGame::AntagonistBrain::RegisterAntagonistContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/antagonist/content/skins");
    }
    // Runs before the world member is destroyed, so the cache is emptied while the world still
    // exists.
    ~SkinTest() override { engine::Content::ClearCache(); }

    // The antagonist's model, its parts found by name.
    struct Model {
        ChangeCharacterSkin* skin;
        // The object that is switched on and off to show or hide the model; the skin component
        // sits on the root instead, so it can still be called while the model is hidden.
        engine::GameObject* mesh;
        engine::Renderer* body;
        engine::Renderer* mask;
        engine::Renderer* alternativeMask;
        engine::ParticleSystem* ghost;
        std::vector<engine::ParticleSystem*> electric;
    };

    Model Spawn(const char* path = "Antagonist") {
        engine::GameObject& root = engine::Content::Instantiate(*engine::Content::LoadTemplate(path));
        return Parts(root);
    }
    // Searches only below the given root, which is what lets the same function pick out a copy's
    // parts while the original is still in the world. The first object with a matching name wins.
    static Model Parts(engine::GameObject& root) {
        auto find = [&root](const char* name) -> engine::GameObject& {
            for (engine::Transform* t : root.GetComponentsInChildren<engine::Transform>(true)) {
                if (t->name() == name) return t->gameObject();
            }
            // A renamed or missing part stops the test with its name instead of leaving a bad
            // reference to be used later.
            throw std::runtime_error(std::string("no part ") + name);
        };
        // Filled by position, so the order here must follow the order of the fields in Model.
        return Model{root.GetComponent<ChangeCharacterSkin>(),
                     &find("Model"),
                     find("Body").GetComponent<engine::Renderer>(),
                     find("Mask").GetComponent<engine::Renderer>(),
                     find("AlternativeMask").GetComponent<engine::Renderer>(),
                     find("Ghost").GetComponent<engine::ParticleSystem>(),
                     {find("Sparks").GetComponent<engine::ParticleSystem>(),
                      find("Arcs").GetComponent<engine::ParticleSystem>()}};
    }

    // Tests compare this pointer with the one in a renderer's slot, so equality means the same
    // asset object and not merely equal contents.
    static std::shared_ptr<const engine::Material> Material(const char* name) {
        return engine::Content::LoadAsset<engine::Material>(std::string("Skins/") + name);
    }
    // Names come in slot order, so comparing the whole list also catches a material put in the
    // wrong slot or a changed number of slots.
    static std::vector<std::string> Shaders(const engine::Renderer& renderer) {
        std::vector<std::string> shaders;
        for (const auto& material : renderer.sharedMaterials()) shaders.push_back(material->shader());
        return shaders;
    }
    // The glow written into the body's skin slot (0 in the test model), and into the whole alternative mask.
    static float Glow(const engine::Renderer& renderer, int slot = -1) {
        // The renderer-wide block and a slot's block are read separately. The caller has to name
        // the place the glow was written to: slot 0 for the antagonist's body, no slot for a mask.
        engine::MaterialPropertyBlock block;
        if (slot < 0) {
            renderer.GetPropertyBlock(block);
        } else {
            renderer.GetPropertyBlock(block, slot);
        }
        return block.GetFloat("_EmissionStrength");
    }

    hush_test::World world;
};

// Goes through the component's three public calls, one per look. A look without a case here would
// silently leave the model as it was.
void Choose(ChangeCharacterSkin& skin, SkinType look) {
    switch (look) {
        case SkinType::Default:
            skin.ActivateDefaultSkin();
            break;
        case SkinType::Electric:
            skin.ActiveElectricSkin();
            break;
        case SkinType::Ghost:
            skin.ActiveGhostSkin();
            break;
    }
}

TEST_F(SkinTest, EachLookSetsTheBodySlotsTheMasksAndTheParticlesOfItsRow) {
    // Body slots in the test model: skin 0, skirt 1, clothes 2, and 3 which no look touches.
    struct Case {
        SkinType from, look;
        std::vector<std::string> body;
        std::string alternativeMask;  // its first material after the look
        bool alternativeShown, ghost, electric;
    };
    // Each row starts from a different look so that the change is visible. Default after Ghost has
    // to restore skin, skirt and clothes, while Electric after Default replaces only the skin
    // slot.
    const std::vector<Case> cases = {
        {SkinType::Ghost,
         SkinType::Default,
         {"Shaders/DefaultSkin", "Shaders/DefaultSkirt", "Shaders/DefaultClothes", "Shaders/Eyes"},
         "Shaders/GhostSkin",  // left as the ghost look set it
         false,
         false,
         false},
        {SkinType::Default,
         SkinType::Electric,
         {"Shaders/ElectricSkin", "Shaders/DefaultSkirt", "Shaders/DefaultClothes", "Shaders/Eyes"},
         "Shaders/ElectricSkin",
         true,
         false,
         true},
        {SkinType::Electric,
         SkinType::Ghost,
         {"Shaders/GhostSkin", "Shaders/GhostSkirt", "Shaders/GhostClothes", "Shaders/Eyes"},
         "Shaders/GhostSkin",
         true,
         true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.from)) + " -> " + std::string(EnumName(c.look)));
        Model model = Spawn();
        // Shown first, because a look chosen while hidden is not applied to the renderers.
        model.skin->SetActive(true);
        Choose(*model.skin, c.from);
        Choose(*model.skin, c.look);

        EXPECT_EQ(model.skin->Skin(), c.look);
        EXPECT_TRUE(model.mesh->activeSelf());
        EXPECT_EQ(Shaders(*model.body), c.body);
        EXPECT_EQ(model.alternativeMask->sharedMaterial()->shader(), c.alternativeMask);
        EXPECT_EQ(Shaders(*model.mask), std::vector<std::string>{"Shaders/Mask"})
            << "the default mask keeps its own";
        EXPECT_EQ(model.alternativeMask->enabled(), c.alternativeShown);
        EXPECT_EQ(model.mask->enabled(), !c.alternativeShown) << "one mask shows at a time";
        EXPECT_EQ(model.ghost->emission().enabled(), c.ghost);
        // The ghost row expects these on as well: the ghost look adds its own particles to the
        // electric ones.
        for (engine::ParticleSystem* system : model.electric) {
            EXPECT_EQ(system->emission().enabled(), c.electric) << system->name();
        }
        // Dropping the 8 characters of "Shaders/" turns "Shaders/GhostSkin" into the asset name
        // "GhostSkin".
        EXPECT_EQ(model.body->sharedMaterials()[0], Material(c.body[0].substr(8).c_str()))
            << "the shared assets themselves, not copies";
        // Removed at once so that the next row does not share the world with this model.
        engine::DestroyImmediate(model.skin->gameObject());
    }
}

TEST_F(SkinTest, AGhostLookRememberedThroughAHideComesBackElectric) {
    Model model = Spawn();
    model.skin->SetActive(true);
    model.skin->ActiveGhostSkin();

    model.skin->SetActive(false);
    EXPECT_FALSE(model.mesh->activeSelf());
    EXPECT_FALSE(model.ghost->emission().enabled());
    for (engine::ParticleSystem* system : model.electric) EXPECT_FALSE(system->emission().enabled());

    model.skin->SetActive(true);
    EXPECT_TRUE(model.mesh->activeSelf());
    // Skirt and clothes return to default too, so showing the model applies the full electric row
    // over the ghost materials.
    EXPECT_EQ(Shaders(*model.body), (std::vector<std::string>{"Shaders/ElectricSkin", "Shaders/DefaultSkirt",
                                                              "Shaders/DefaultClothes", "Shaders/Eyes"}));
    EXPECT_EQ(model.alternativeMask->sharedMaterial(), Material("ElectricSkin"));
    EXPECT_TRUE(model.alternativeMask->enabled());
    EXPECT_FALSE(model.ghost->emission().enabled());
    for (engine::ParticleSystem* system : model.electric) EXPECT_TRUE(system->emission().enabled());
    EXPECT_EQ(model.skin->Skin(), SkinType::Ghost) << "the choice itself is kept";
}

TEST_F(SkinTest, ALookChosenWhileHiddenChangesNothingUntilTheModelIsShown) {
    struct Case {
        SkinType look;
        const char* shownSkin;  // the body's skin slot once shown
    };
    const Case cases[] = {
        {SkinType::Default, "Shaders/DefaultSkin"},
        {SkinType::Electric, "Shaders/ElectricSkin"},
        {SkinType::Ghost, "Shaders/ElectricSkin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.look));
        Model model = Spawn();
        model.skin->SetActive(false);
        // Copies taken after hiding, so whatever hiding itself changes is not blamed on the choice
        // that follows.
        const auto body = model.body->sharedMaterials();
        const auto alternative = model.alternativeMask->sharedMaterials();
        const bool maskShown = model.mask->enabled();

        Choose(*model.skin, c.look);
        EXPECT_EQ(model.skin->Skin(), c.look);
        EXPECT_EQ(model.body->sharedMaterials(), body);
        EXPECT_EQ(model.alternativeMask->sharedMaterials(), alternative);
        EXPECT_EQ(model.mask->enabled(), maskShown);
        EXPECT_FALSE(model.ghost->emission().enabled());
        EXPECT_FALSE(model.mesh->activeSelf());

        // Showing applies the remembered choice, with Ghost turned into Electric, so both of those
        // rows end with the alternative mask on.
        model.skin->SetActive(true);
        EXPECT_EQ(model.body->GetSharedMaterial(0)->shader(), c.shownSkin);
        EXPECT_EQ(model.alternativeMask->enabled(), c.look != SkinType::Default);
        engine::DestroyImmediate(model.skin->gameObject());
    }
}

TEST_F(SkinTest, TheGlowTurnsUpInTheFirstFrameAndStandsStillWhileTheChoiceIsNotElectric) {
    Model model = Spawn();
    engine::MaterialPropertyBlock tint;
    tint.SetFloat("_Tint", 0.7f);
    model.body->SetPropertyBlock(tint, 0);  // there before the component starts: the glow joins it
    model.skin->SetActive(true);
    model.skin->ActiveElectricSkin();

    // Speed 3 per second and factor 2 over a straight curve: 0.1 of glow per 1/60 s frame.
    world.Step();
    EXPECT_NEAR(Glow(*model.body, 0), 0, 1e-5) << "the phase starts at 0 going down and turns";
    // The phase moves 3 / 60 = 0.05 a frame and the glow is twice that. The first frame was spent
    // turning at 0, so these two give 0.1 and then 0.2.
    world.Step(2);
    EXPECT_NEAR(Glow(*model.body, 0), 0.2f, 1e-4);
    EXPECT_NEAR(Glow(*model.alternativeMask), 0.2f, 1e-4) << "the whole alternative mask glows alike";
    engine::MaterialPropertyBlock slot;
    model.body->GetPropertyBlock(slot, 0);
    EXPECT_FLOAT_EQ(slot.GetFloat("_Tint"), 0.7f);
    // Reuses the block that just held the tint; it can only come out empty if reading replaces the
    // old contents.
    model.body->GetPropertyBlock(slot, 1);
    EXPECT_TRUE(slot.isEmpty()) << "only the skin slot";

    for (const SkinType look : {SkinType::Ghost, SkinType::Default}) {
        SCOPED_TRACE(EnumName(look));
        Choose(*model.skin, look);
        // Long enough to tell: a phase still running would add 0.5 over these five frames.
        world.Step(5);
        EXPECT_NEAR(Glow(*model.body, 0), 0.2f, 1e-4);
    }
    model.skin->ActiveElectricSkin();
    world.Step();
    EXPECT_NEAR(Glow(*model.body, 0), 0.3f, 1e-4) << "resumes from the same phase, still rising";

    // Up to the peak (phase 1, glow 2) and back down at the same pace.
    std::vector<float> glows;
    // From 0.3 the peak is 17 frames away at 0.1 each, so it lands near index 16 and leaves
    // several falling frames in the list.
    for (int frame = 0; frame < 24; ++frame) {
        world.Step();
        glows.push_back(Glow(*model.body, 0));
    }
    const auto peak = std::max_element(glows.begin(), glows.end());
    EXPECT_NEAR(*peak, 2, 1e-4);
    // Must stop the test on failure: a peak at index 19 at most keeps peak[4] within the 24
    // samples.
    ASSERT_LT(peak - glows.begin(), 20);
    // Measured a few frames past the peak, clear of the turn itself.
    EXPECT_NEAR(peak[3] - peak[4], 0.1f, 1e-4) << "falling";
}

TEST_F(SkinTest, TheCutsceneModelBlinksAlwaysWithOrWithoutAMask) {
    engine::GameObject& cutscene = engine::Content::Instantiate(*engine::Content::LoadTemplate("Cutscene"));
    engine::GameObject& vazev = cutscene.transform().Find("Vazev")->gameObject();
    engine::GameObject& unmasked = cutscene.transform().Find("Unmasked")->gameObject();
    engine::Renderer& mask = *vazev.GetComponentInChildren<engine::MeshRenderer>();

    world.Step(3);
    // No look is chosen here, yet three frames give the same 0.2 as the electric skin. The glowing
    // slot differs by model: 1 on this one, 0 on the unmasked one.
    EXPECT_NEAR(Glow(*vazev.GetComponent<engine::Renderer>(), 1), 0.2f, 1e-4);
    EXPECT_NEAR(Glow(mask), 0.2f, 1e-4);
    EXPECT_NEAR(Glow(*unmasked.GetComponent<engine::Renderer>(), 0), 0.2f, 1e-4);
    // The model without a mask must run without logging anything.
    EXPECT_THAT(world.Log(), ::testing::IsEmpty());
}

TEST_F(SkinTest, ACopyOfTheModelSwitchesItsOwnParts) {
    Model original = Spawn();
    original.skin->SetActive(true);
    // Copies a live object rather than a template, so the component's references have to point at
    // the copy's own parts; otherwise the ghost look would appear on the original.
    Model copy = Parts(engine::Instantiate(original.skin->gameObject()));
    copy.skin->ActiveGhostSkin();
    EXPECT_EQ(copy.body->GetSharedMaterial(0), Material("GhostSkin"));
    EXPECT_TRUE(copy.ghost->emission().enabled());
    EXPECT_EQ(original.body->GetSharedMaterial(0), Material("DefaultSkin"));
    EXPECT_FALSE(original.ghost->emission().enabled());
}

TEST_F(SkinTest, BadEditorDataIsAnErrorNamingTheFieldAndLeavesTheModelAsItWas) {
    engine::GameObject& broken =
        engine::Content::Instantiate(*engine::Content::LoadTemplate("broken/SlotOutOfRange"));
    auto& skin = *broken.GetComponent<ChangeCharacterSkin>();
    auto& body = *broken.GetComponentInChildren<engine::SkinnedMeshRenderer>();
    const auto before = body.sharedMaterials();
    // Caught by hand because the message is checked; an exception of another type escapes and
    // fails the test.
    try {
        skin.SetActive(true);
        ADD_FAILURE() << "no error";
    } catch (const engine::ArgumentOutOfRangeException& error) {
        EXPECT_THAT(error.what(), HasSubstr("_skirtMaterialIndex 4"));
    }
    // Slot indices therefore have to be checked before the first material is assigned.
    EXPECT_EQ(body.sharedMaterials(), before) << "no half-applied look";

    try {
        (void)engine::Content::LoadTemplate("broken/CurveKeyWithoutValue");
        // This error comes from loading the template, before any object is made, and must name
        // both the file and the faulty key's index.
        ADD_FAILURE() << "no error";
    } catch (const engine::ContentException& error) {
        EXPECT_THAT(error.what(), HasSubstr("CurveKeyWithoutValue.json"));
        EXPECT_THAT(error.what(), HasSubstr("_emissionCurve[1]"));
    }
}

}  // namespace
}  // namespace skin_test
