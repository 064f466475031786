// The HUD over the demo location, in-process and read the way a player sees it: the scripted run is
// recorded frame by frame (what the interactor targets, what the HUD shows) and read back for the objects
// in sight, the held items, the cutscene's permissions, the death, the backpack counters and the hint
// notification; the touch buttons and the hint icons are clicked through the UI driver; the desktop
// start-up hides the hint canvas.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DemoLocation.h"
#include "Run.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/input/InputScript.h"
#include "engine/json/JsonValue.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TouchInput.h"
#include "engine/ui/UiDriver.h"
#include "game/core/EntityData.h"
#include "game/core/PlatformSettings.h"
#include "game/interaction/IInteractable.h"
#include "game/interaction/InteractableEntity.h"
#include "game/interaction/Interactor.h"
#include "game/player/Player.h"
#include "game/ui/hints/Hint.h"
#include "game/ui/hints/HintView.h"
#include "game/ui/hints/HintsTable.h"

namespace {

using ::testing::HasSubstr;

// The widgets the demo's narration reads, and the look image beside them.
const std::vector<std::string> kWidgets{
    "AimPoint",   "Interaction",   "ViewMessage", "SystemMessage", "DialogMessage",    "Movement", "Crouch",
    "Drop",       "Apply",         "Back",        "Hint",          "HintNotification", "Pause",    "Backpack",
    "StickyTrap", "SleepingSpray", "Petards",     "Save",          "Collectables",     "PopUp"};
const std::vector<std::string> kSwitchers{"Crouch",   "Interaction", "Drop",  "Apply",   "Back",
                                          "Movement", "Hint",        "Pause", "Backpack"};

bool Shows(const std::string& hud, const std::string& widget) {
    const std::string spaced = " " + hud + " ";
    return spaced.find(" " + widget + " ") != std::string::npos ||
           spaced.find(" " + widget + "=") != std::string::npos;
}

std::string Shown(const std::string& name) {
    constexpr std::string_view kClone = "(Clone)";
    return name.ends_with(kClone) ? name.substr(0, name.size() - kClone.size()) : name;
}

// One frame of the run: the log lines it wrote and what stood on the screen after it.
struct Frame {
    std::vector<std::string> lines;
    std::string hud;
    std::string target;  // the interactor's target, "" for none
    bool available = false, visible = false;
    bool ignoreParents = false;  // HUD/Interaction's group
    bool lookAt = false;         // the look image enabled
    float time = 0;              // the game's time after it
};

class Hud : public hush_test::DemoLocation {
protected:
    ~Hud() override { PlatformSettings::SetRunOverride(std::nullopt); }

    // A new game on the demo with the demo script's own seed.
    void Start() {
        engine::Random::InitState(15);
        startTime = engine::Time::time();
        StartRun(false, false);
        interactor = run->SceneContainer()->Resolve<MainGame::Interaction::Interactor>();
        player = run->SceneContainer()->Resolve<MainGame::Character::Player>();
        root = scenes.ActiveScene().Find("HUD");
        ASSERT_NE(root, nullptr);
    }

    engine::GameObject& At(const std::string& path) const {
        engine::GameObject* object = engine::UI::FindByPath(scenes, path);
        if (!object) throw std::runtime_error("no " + path);
        return *object;
    }
    // The path of the first object named `name` at or under `object`, "" for none.
    static std::string PathUnder(engine::GameObject& object, const std::string& name) {
        if (object.name() == name) return engine::UI::PathOf(object);
        for (int i = 0; i < object.transform().childCount(); ++i) {
            std::string found = PathUnder(object.transform().GetChild(i).gameObject(), name);
            if (!found.empty()) return found;
        }
        return {};
    }
    std::string Describe() const { return engine::UiDriver::Describe(*root, kWidgets); }

    // Steps one frame and writes it down.
    void Step() {
        app.StepFrames(1);
        Frame frame;
        const auto& entries = log.Entries();
        for (; read < entries.size(); ++read) frame.lines.push_back(entries[read].message);
        frame.hud = Describe();
        if (auto* target = interactor->AvailableTarget()) {
            auto* component = dynamic_cast<engine::Component*>(target);
            frame.target = component ? Shown(component->name()) : "?";
            frame.available = target->IsAvailable();
            frame.visible = target->IsVisible();
        }
        frame.ignoreParents = At("HUD/Interaction").GetComponent<engine::CanvasGroup>()->ignoreParentGroups();
        frame.lookAt = At("HUD/LookAt").GetComponent<engine::Image>()->enabled();
        frame.time = engine::Time::time();
        frames.push_back(std::move(frame));
    }
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // The first frame from `from` on that wrote `line`, or frames.size().
    size_t FrameOf(const std::string& line, size_t from = 0) const {
        for (size_t i = from; i < frames.size(); ++i)
            if (std::find(frames[i].lines.begin(), frames[i].lines.end(), line) != frames[i].lines.end())
                return i;
        return frames.size();
    }
    // The first frame in [from, to) whose HUD holds every one of `shown` and none of `hidden`.
    std::optional<size_t> HudFrame(size_t from, size_t to, const std::vector<std::string>& shown,
                                   const std::vector<std::string>& hidden = {}) const {
        for (size_t i = from; i < std::min(to, frames.size()); ++i) {
            const std::string& hud = frames[i].hud;
            const bool all = std::all_of(shown.begin(), shown.end(), [&](const std::string& s) {
                return (" " + hud + " ").find(" " + s + " ") != std::string::npos;
            });
            const bool none = std::none_of(hidden.begin(), hidden.end(),
                                           [&](const std::string& h) { return Shows(hud, h); });
            if (all && none) return i;
        }
        return std::nullopt;
    }
    std::string HudAround(size_t from, size_t to) const {
        std::string out;
        for (size_t i = from; i < std::min(to, frames.size()); ++i)
            if (i == from || frames[i].hud != frames[i - 1].hud) out += "\n  " + frames[i].hud;
        return out;
    }

    // The demo's own script and seed, run to its last checkpoint's save.
    void PlayDemo() {
        ASSERT_NO_FATAL_FAILURE(Start());
        input.Play(*engine::Content::LoadAsset<engine::InputScript>("Scripts/Demo"));
        ASSERT_TRUE(StepUntil([this] { return FrameOf("Climbing: False") < frames.size(); }, 150));
        for (int i = 0; i < 60; ++i) Step();
        // The executable's own checkpoint when the script has run out.
        run->Checkpoint();
        Step();
    }

    std::string SavedRecord(const std::string& id) const {
        const auto file = engine::JsonValue::parse(hush_test::ReadAll(folder.Path() / "state.nq3"));
        return file.contains(id) ? file[id].get<std::string>() : std::string();
    }

    std::shared_ptr<MainGame::Interaction::Interactor> interactor;
    std::shared_ptr<MainGame::Character::Player> player;
    engine::GameObject* root = nullptr;
    std::vector<Frame> frames;
    size_t read = 0;
    float startTime = 0;
};

// What the run shows for the objects in sight and the items in the hands, read at the frames it happens.
TEST_F(Hud, TheDemoShowsWhatIsInSightAndWhatIsHeld) {
    ASSERT_NO_FATAL_FAILURE(PlayDemo());
    // Objects in sight: with data the icon and the name, without data the default icon and no name.
    struct Sight {
        const char* target;
        const char* shown;
        bool named;
    };
    for (const Sight& sight :
         {Sight{"Brick", "Interaction=Icons/Hand ViewMessage=\"Brick\"", true},
          Sight{"StickyTraps", "Interaction=Icons/Hand ViewMessage=\"Sticky trap\"", true},
          Sight{"Chest", "Interaction=Icons/Hand", false}}) {
        const size_t seen = FrameOf(std::string("In sight: ") + sight.target);
        ASSERT_LT(seen, frames.size()) << sight.target;
        const std::string& hud = frames[seen].hud;
        EXPECT_NE(hud.find(sight.shown), std::string::npos) << sight.target << ": " << hud;
        EXPECT_EQ(Shows(hud, "ViewMessage"), sight.named) << sight.target << ": " << hud;
    }

    // The shelf's data draws its icon over the HUD's opacity while it is in sight; the next object with
    // data of its own follows the opacity again.
    const size_t shelf = FrameOf("In sight: Shelf");
    ASSERT_LT(shelf, frames.size());
    EXPECT_TRUE(frames[shelf].ignoreParents);
    const size_t chains = FrameOf("In sight: Chains", shelf);
    ASSERT_LT(chains, frames.size());
    EXPECT_FALSE(frames[chains].ignoreParents);
    for (size_t i = shelf; i < chains; ++i) {
        if (frames[i].target == "Shelf" && Shows(frames[i].hud, "ViewMessage=\"Shelf\"")) {
            EXPECT_TRUE(frames[i].ignoreParents) << i;
        }
    }

    // Pick-ups: a throwable shows drop and apply (its throw face), the bolt cutter only drop; putting the
    // bolt cutter on the shelf, using it on the chains and throwing the stone take them away again.
    struct Held {
        const char* pickUp;
        const char* putAway;
        bool throwable;
    };
    for (const Held& held : {Held{"Picked up: Brick", "Shelf demo-shelf holds Brick", true},
                             Held{"Picked up: BoltCutter", "Shelf demo-shelf holds BoltCutter", false},
                             Held{"Picked up: Stone", "Thrown: Stone", true}}) {
        const size_t taken = FrameOf(held.pickUp);
        ASSERT_LT(taken, frames.size()) << held.pickUp;
        const size_t gone = FrameOf(held.putAway, taken);
        ASSERT_LT(gone, frames.size()) << held.putAway;
        const std::vector<std::string> face =
            held.throwable ? std::vector<std::string>{"Drop=Icons/Drop", "Apply=Icons/Throw"}
                           : std::vector<std::string>{"Drop=Icons/Drop"};
        EXPECT_TRUE(HudFrame(taken, taken + 2, face,
                             held.throwable ? std::vector<std::string>{} : std::vector<std::string>{"Apply"}))
            << held.pickUp << HudAround(taken, taken + 3);
        EXPECT_TRUE(HudFrame(gone, gone + 30, {"Crouch=Icons/Sit"}, {"Drop", "Apply"}) ||
                    HudFrame(gone, gone + 30, {"Crouch=Icons/Stand"}, {"Drop", "Apply"}))
            << held.putAway << HudAround(gone, gone + 30);
    }
    const size_t cut = FrameOf("Used up: Chains");
    ASSERT_LT(cut, frames.size());
    EXPECT_TRUE(HudFrame(cut, cut + 30, {"Movement"}, {"Drop"})) << HudAround(cut, cut + 30);

    // Backpack counters: each gadget's pick-up shows its charges, each use takes one.
    for (const auto& [line, counter] : std::vector<std::pair<std::string, std::string>>{
             {"Picked up: StickyTraps", "StickyTrap=2"},
             {"Picked up: SleepingSpray", "SleepingSpray=2"},
             {"Picked up: PetardBox", "Petards=2"},
             {"Use PetardBox, charges: 1", "Petards=1"},
             {"Use StickyTrap, charges: 1", "StickyTrap=1"},
             {"Use SleepingSpray, charges: 1", "SleepingSpray=1"}}) {
        const size_t at = FrameOf(line);
        ASSERT_LT(at, frames.size()) << line;
        EXPECT_TRUE(HudFrame(at, at + 2, {counter})) << line << HudAround(at, at + 2);
    }
    EXPECT_FALSE(Shows(frames.front().hud, "StickyTrap"));

    // A pick-up that selects a hint switches the notification for its visible time, and the next one again.
    const size_t brick = FrameOf("Picked up: Brick");
    const size_t cutter = FrameOf("Picked up: BoltCutter");
    ASSERT_LT(cutter, frames.size());
    EXPECT_TRUE(Shows(frames[brick - 1].hud, "HintNotification=Icons/Hint"));
    EXPECT_TRUE(HudFrame(brick, brick + 1, {"HintNotification=Icons/NewHint"}));
    const auto back = HudFrame(brick, cutter, {"HintNotification=Icons/Hint"});
    ASSERT_TRUE(back) << HudAround(brick, cutter);
    EXPECT_NEAR(static_cast<double>(*back - brick) / 60, 3.0, 0.1);  // the template's visible time
    EXPECT_TRUE(HudFrame(cutter, cutter + 1, {"HintNotification=Icons/NewHint"}))
        << HudAround(cutter, cutter + 2);
}

// A brick that may not be taken yet but stays in sight shows its name and no icon; made available while
// still in sight, it gets its icon from the update, without a new sighting.
TEST_F(Hud, AnObjectInSightThatCannotBeUsedShowsOnlyItsName) {
    const auto content = hush_test::CopyGameContent(folder.Path() / "content");
    std::string brick = hush_test::ReadAll(content / "templates/Items/Brick.json");
    const std::string data = R"("_data": "Entities/Brick",)";
    const auto at = brick.find(data);
    ASSERT_NE(at, std::string::npos);
    brick.insert(at + data.size(), R"( "_isAvailable": false, "_isVisibleAvailableOnly": false,)");
    hush_test::WriteAll(content / "templates/Items/Brick.json", brick);
    engine::Content::SetRoot(content.string());
    ASSERT_NO_FATAL_FAILURE(Start());
    input.Play(*engine::Content::LoadAsset<engine::InputScript>("Scripts/Demo"));
    // The player stops where the brick came in sight and keeps looking at it.
    ASSERT_TRUE(StepUntil([this] { return FrameOf("In sight: Brick") < frames.size(); }, 60));
    input.StopScript();
    const size_t seen = frames.size() - 1;
    for (int i = 0; i < 60; ++i) Step();
    for (size_t i = seen; i < frames.size(); ++i) {
        ASSERT_EQ(frames[i].target, "Brick") << i;
        ASSERT_FALSE(frames[i].available);
        ASSERT_TRUE(frames[i].visible);
    }
    EXPECT_TRUE(HudFrame(seen, frames.size(), {"ViewMessage=\"Brick\""}, {"Interaction"}))
        << HudAround(seen, frames.size());
    EXPECT_TRUE(Shows(frames.back().hud, "ViewMessage=\"Brick\"")) << frames.back().hud;
    EXPECT_FALSE(Shows(frames.back().hud, "Interaction")) << frames.back().hud;

    const size_t freed = frames.size();
    dynamic_cast<MainGame::Interaction::InteractableEntity&>(*interactor->AvailableTarget())
        .SetIsAvailable(true);
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(FrameOf("In sight: Brick", freed), frames.size());
    EXPECT_TRUE(Shows(frames.back().hud, "Interaction=Icons/Hand ViewMessage=\"Brick\""))
        << frames.back().hud;
}

// A continuous interaction takes the context buttons and gives them back; the catch hides every widget
// and the aim point but leaves the look image on.
TEST_F(Hud, TheCutsceneAndTheCatchTakeTheWidgets) {
    ASSERT_NO_FATAL_FAILURE(PlayDemo());
    const size_t enter = FrameOf("Cutscene LeverCutscene: enter");
    const size_t exit = FrameOf("Cutscene LeverCutscene: exit", enter);
    ASSERT_LT(exit, frames.size());
    EXPECT_TRUE(Shows(frames[enter - 1].hud, "Crouch"));
    const auto gone = HudFrame(enter, exit, {}, kSwitchers);
    ASSERT_TRUE(gone) << HudAround(enter, exit);
    EXPECT_LT(*gone - enter, 30u);  // the faders' time, well under the cutscene
    for (size_t i = *gone; i < exit; ++i) EXPECT_EQ(frames[i].hud, "") << i;
    EXPECT_TRUE(
        HudFrame(exit, exit + 5, {"AimPoint", "Movement", "Crouch=Icons/Stand", "Hint", "Pause", "Backpack"}))
        << HudAround(exit, exit + 5);
    EXPECT_TRUE(frames[exit + 5].lookAt);

    const size_t killed = FrameOf("PlayerKilled Lifes: 4");
    const size_t restored = FrameOf("Player restored", killed);
    ASSERT_LT(restored, frames.size());
    ASSERT_TRUE(Shows(frames[killed - 1].hud, "AimPoint"));
    std::vector<std::string> hidden = kSwitchers;
    hidden.push_back("AimPoint");
    const auto dead = HudFrame(killed, restored, {}, hidden);
    ASSERT_TRUE(dead) << HudAround(killed, restored);
    EXPECT_LT(*dead - killed, 30u);
    EXPECT_FALSE(Shows(frames[killed].hud, "AimPoint"));  // the aim point at once, the faders after
    EXPECT_TRUE(frames[*dead].lookAt);
}

// The checkpoint saves the hints and the current task; the ads start half a second in.
TEST_F(Hud, TheRunSavesItsHintsAndStartsTheAds) {
    ASSERT_NO_FATAL_FAILURE(PlayDemo());
    const size_t ads = FrameOf("OnAdvertisementInitialize");
    ASSERT_LT(ads, frames.size());
    EXPECT_NEAR(frames[ads].time - startTime, 0.5, 1.5 / 60) << ads;
    EXPECT_TRUE(log.Contains("AdNetwork: SetReturnAdsEnabled True"));
    // The chains' hint and its task are done by the cut; the hints picked up in the run keep their scene.
    EXPECT_THAT(SavedRecord("Hints"),
                HasSubstr(R"({"Id":"demo-chains","Scene":"demo","Done":true,"Visualization":1})"));
    EXPECT_THAT(SavedRecord("Hints"), HasSubstr(R"({"Id":"sticky-traps",)"));
    EXPECT_EQ(SavedRecord("CurrentTask"), R"({"Data":[{"Id":"cut-chains","Completed":true}]})");
}

// The crouch touch button holds the touch controller's "Crouch": pressing it crouches the player, and the
// button turns to its sit face.
TEST_F(Hud, TheCrouchButtonCrouchesThePlayer) {
    ASSERT_NO_FATAL_FAILURE(Start());
    engine::UiDriver ui(scenes);
    ASSERT_EQ(At("HUD/Crouch").GetComponent<engine::TouchButton>()->button(), "Crouch");
    EXPECT_EQ(ui.PointerDown("HUD/Crouch").ToString(), "BlockedBy(HUD/Crouch)")
        << "the start cutscene hides it";
    ui.PointerUp("HUD/Crouch");
    ASSERT_TRUE(StepUntil([this] { return !player->Locked(); }, 2));
    ASSERT_TRUE(StepUntil([this] { return Shows(Describe(), "Crouch=Icons/Stand"); }, 1)) << Describe();
    const auto rect = engine::UI::ScreenRect(At("HUD/Crouch"));
    ASSERT_TRUE(StepUntil(
        [&] { return engine::UI::Raycast(scenes, (rect.min + rect.max) * 0.5f) == &At("HUD/Crouch"); }, 1));
    ASSERT_FALSE(player->IsCrouching());
    EXPECT_EQ(ui.PointerDown("HUD/Crouch").ToString(), "Clicked");
    Step();
    EXPECT_EQ(ui.PointerUp("HUD/Crouch").ToString(), "Clicked");
    ASSERT_TRUE(StepUntil([this] { return player->IsCrouching(); }, 1));
    EXPECT_TRUE(StepUntil([this] { return Shows(Describe(), "Crouch=Icons/Sit"); }, 1)) << Describe();
}

// On the hints page a locked icon refuses the pointer, an open one takes it.
TEST_F(Hud, ALockedHintIconRefusesTheClick) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Step();
    engine::UiDriver ui(scenes);
    At("HUD/HintsPage").SetActive(true);
    At("HUD/HintsPage").GetComponent<MainGame::Hints::HintsTable>()->OnWindowOpened();
    Step();
    // Icons are named by their hint under rows of the row template's name, per tab.
    const std::string locked = PathUnder(At("HUD/HintsPage"), "demo-chains");
    const std::string open = PathUnder(At("HUD/HintsPage"), "sticky-traps");
    ASSERT_EQ(locked, "HUD/HintsPage/Tasks/Content/HintRow0/demo-chains");
    ASSERT_EQ(open, "HUD/HintsPage/Items/Content/HintRow0/sticky-traps");
    auto* lockedView = At(locked).GetComponent<MainGame::Hints::HintView>();
    EXPECT_EQ(ui.Click(locked).outcome, engine::UiOutcome::NotInteractable);
    const auto* current =
        At("HUD/HintsPage").GetComponent<MainGame::Hints::HintsTable>()->CurrentHint().get();
    EXPECT_TRUE(!current || current->View() != lockedView);
    EXPECT_TRUE(At(locked + "/Lock").activeInHierarchy());
    auto* table = At("HUD/HintsPage").GetComponent<MainGame::Hints::HintsTable>();
    EXPECT_EQ(ui.Click(open).ToString(), "Clicked");
    ASSERT_NE(table->CurrentHint(), nullptr);
    EXPECT_EQ(table->CurrentHint()->View(), At(open).GetComponent<MainGame::Hints::HintView>());
}

// A desktop run starts with the hint canvas faded out and shows no ad.
TEST_F(Hud, TheDesktopStartsWithoutTheHintCanvas) {
    PlatformSettings::SetRunOverride(Platforms::PC);
    ASSERT_NO_FATAL_FAILURE(Start());
    Step();
    const auto& canvas = *At("HUD/HintCanvas").GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(canvas.alpha(), 0.0f);
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_EQ(canvas.alpha(), 0.0f);
    EXPECT_FALSE(Shows(Describe(), "Hint")) << Describe();
    EXPECT_TRUE(Shows(Describe(), "Backpack")) << Describe();  // the rest of the HUD is up
    EXPECT_TRUE(log.Contains("OnAdvertisementInitialize"));
    EXPECT_TRUE(log.Contains("AdNetwork: SetReturnAdsEnabled False"));
    for (const auto& line : log.Messages()) EXPECT_NE(line.rfind("AdNetwork: Show", 0), 0u) << line;
}

}  // namespace
