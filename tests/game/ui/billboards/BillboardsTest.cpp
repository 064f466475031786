// Billboards showing a streamer's logo (tests/content/scenes/billboards/Street.json: a text form at a kiosk
// and two billboards whose board and caption start hidden; tests/content/assets/Game/Streamers.json: Alice,
// bob_42 and Ёжик, default "Logos/Default").

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UI.h"
#include "game/environment/Billboard.h"
#include "game/game_state/data/StreamersCollection.h"
#include "game/ui/billboards/BillboardChanger.h"
#include "game/ui/billboards/BillboardsLogo.h"
#include "game/ui/billboards/BillboardsSetter.h"
#include "game/ui/billboards/PasswordVariants.h"
#include "game/ui/hud/HudContent.h"
#include "game/ui/interactions/InputInteraction.h"
#include "game/ui/widgets/InputUI.h"
#include "support/World.h"

namespace billboards_test {
namespace {

using MainGame::Billboards::BillboardChanger;
using MainGame::Billboards::BillboardsLogo;
using MainGame::Billboards::BillboardsSetter;
using MainGame::Environment::Billboard;

// Loads the street scene for each test and holds the parts the tests join by hand: the logo, which
// keeps the nickname, the billboards to paint, and the kiosk with its text form.
class Billboards : public ::testing::Test {
protected:
    // The types are registered before anything is loaded, because the content files refer to them
    // by these names.
    Billboards() {
        engine::UI::RegisterContent();
        engine::RegisterRenderContent();
        MainGame::UI::RegisterHudContent();
        engine::Content::RegisterComponent<Billboard>("Billboard");
        engine::Content::RegisterAsset<MainGame::Data::StreamersCollection>("StreamersCollection");
        MainGame::Billboards::RegisterBillboardsContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        engine::Content::LoadSceneInto("billboards/Street", world.Scene());
        logo = std::make_shared<BillboardsLogo>(
            engine::Content::LoadAsset<MainGame::Data::StreamersCollection>("Game/Streamers"));
        // North comes before South here and in Shown(), so the expected lists read in the same
        // order.
        for (const char* name : {"North", "South"})
            billboards.emplace_back(world.Scene().Find(name)->GetComponent<Billboard>());
        form = world.Scene().Find("Form")->GetComponent<MainGame::UI::InputUI>();
        kiosk = world.Scene().Find("Kiosk")->GetComponent<MainGame::Interaction::InputInteraction>();
    }
    // The content cache is shared by the whole process, so it is emptied for the next test.
    ~Billboards() override { engine::Content::ClearCache(); }

    // Each billboard as "<material>|<text>", "hidden" for a part not shown.
    [[nodiscard]] std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const char* name : {"North", "South"}) {
            engine::Transform& root = world.Scene().Find(name)->transform();
            const engine::GameObject& board = root.Find("Board")->gameObject();
            const auto* caption = root.Find("Caption")->gameObject().GetComponent<engine::TextMesh>();
            const auto* billboard = root.gameObject().GetComponent<Billboard>();
            shown.push_back((board.activeInHierarchy() ? billboard->Material() : "hidden") + "|" +
                            (caption->isShown() ? caption->text() : "hidden"));
        }
        return shown;
    }
    // Goes the way of a real entry: the text only fills the form, and Apply hands it on.
    void Type(const std::string& text) {
        form->SetText(text);
        form->Apply();
    }

    hush_test::World world;
    std::shared_ptr<BillboardsLogo> logo;
    // These are engine references, not plain pointers, because one test destroys a billboard while
    // the list still names it.
    std::vector<engine::Ref<Billboard>> billboards;
    // The scene owns the form and the kiosk. Both pointers hold only as long as the world does.
    MainGame::UI::InputUI* form = nullptr;
    MainGame::Interaction::InputInteraction* kiosk = nullptr;
};

TEST_F(Billboards, AStreamerInAnyCaseShowsTheLogoAndAnyOtherNicknameTheDefaultWithTheNickname) {
    struct Case {
        std::string nickname;
        std::string shown;
    };
    // Letter case is ignored beyond ASCII too, so "ЁЖИК" finds Ёжик. Spaces are not trimmed:
    // "alice " is no streamer, and its caption keeps the trailing space.
    const Case cases[] = {
        {"Alice", "Logos/Alice|"},
        {"ALICE", "Logos/Alice|"},
        {"Bob_42", "Logos/Bob|"},
        {"ЁЖИК", "Logos/Hedgehog|"},
        {"Mallory", "Logos/Default|Mallory"},
        {"alice ", "Logos/Default|alice "},
    };
    // One setter lives through all the cases, so each nickname is painted over the one before it.
    BillboardsSetter setter(logo, billboards);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nickname);
        logo->SetNickname(c.nickname);
        EXPECT_THAT(Shown(), ::testing::ElementsAre(c.shown, c.shown));
    }
    setter.Dispose();
}

TEST_F(Billboards, TheTextInputAndSetNicknameRepaintButThePropertyDoesNot) {
    BillboardsSetter setter(logo, billboards);
    // The changer carries typed text from the kiosk to the logo, and the setter carries the logo's
    // change on to the billboards. A repaint after typing needs both.
    BillboardChanger changer(logo, *kiosk);
    int changes = 0;
    auto counted = logo->OnNicknameChanged.Connect([&changes] { ++changes; });

    // Nothing set yet: the billboards keep their hidden parts.
    EXPECT_THAT(Shown(), ::testing::ElementsAre("hidden|hidden", "hidden|hidden"));
    // This call stores the nickname without raising the event, so nothing that listens for a
    // change can repaint.
    logo->SetNicknameValue("alice");
    EXPECT_EQ(logo->Nickname(), "alice");
    EXPECT_EQ(changes, 0);
    EXPECT_THAT(Shown(), ::testing::ElementsAre("hidden|hidden", "hidden|hidden"));

    Type("Trudy");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(logo->Nickname(), "Trudy");
    EXPECT_THAT(Shown(), ::testing::ElementsAre("Logos/Default|Trudy", "Logos/Default|Trudy"));
    Type("");  // refused by the form: nothing applied
    EXPECT_EQ(changes, 1);

    // Disposed, they neither hear the input nor repaint.
    changer.Dispose();
    setter.Dispose();
    // Typing tests the disposed changer, as the nickname stays "Trudy". Setting the nickname
    // directly then tests the disposed setter, as the logo changes but the billboards do not.
    Type("Alice");
    EXPECT_EQ(logo->Nickname(), "Trudy");
    logo->SetNickname("Alice");
    EXPECT_THAT(Shown(), ::testing::ElementsAre("Logos/Default|Trudy", "Logos/Default|Trudy"));
}

TEST_F(Billboards, ASetterMadeAfterTheNicknameWasSetPaintsAtOnceAndPassesOverAGoneBillboard) {
    // The nickname is set before any setter exists, so its change event is already past and the
    // setter has to paint when it is made.
    logo->SetNickname("bob_42");
    engine::Destroy(*world.Scene().Find("South"));
    // The step lets the destruction take effect, so the setter meets a reference whose object is
    // gone.
    world.Step();
    BillboardsSetter setter(logo, billboards);
    // Shown() cannot be used here, since it looks up South as well and would go through a null
    // pointer.
    EXPECT_EQ(world.Scene().Find("North")->GetComponent<Billboard>()->Material(), "Logos/Bob");
    const auto* caption = world.Scene()
                              .Find("North")
                              ->transform()
                              .Find("Caption")
                              ->gameObject()
                              .GetComponent<engine::TextMesh>();
    EXPECT_TRUE(caption->isShown());
    EXPECT_EQ(caption->text(), "");
    setter.Dispose();
}

TEST_F(Billboards, APasswordVariantsAssetReadsItsHelpTexts) {
    const auto variants =
        engine::Content::LoadAsset<MainGame::Billboards::PasswordVariants>("Game/PasswordVariants");
    // An assertion that ends the test, because the lines below look inside the map and take its
    // first entry.
    ASSERT_EQ(variants->PasswordHelp().size(), 2u);
    EXPECT_EQ(variants->PasswordHelp().at("open sesame"), "Billboards/SesameHelp");
    EXPECT_EQ(variants->PasswordHelp().begin()->first, "open sesame");
}

}  // namespace
}  // namespace billboards_test
