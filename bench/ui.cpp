// The UI's cost on a 2,000-node tree (a scaled canvas of panels of images and labels), each against a bare
// walk of the same nodes in the same run (every object's active flag, down the children):
// - an unchanged frame: the draw list built again with nothing changed since the last (goal: at most 0.2
//   of the walk);
// - a changed frame: one label's text changed first, for comparison;
// - a hit test: the pointer's UI::Raycast at a point over the last leaf (goal: at most 2 walks);
// - a changed hit test: one label's text changed first, for comparison.
// Both the draw list and the hit test keep what they built until the UI changes (engine/scene/UiRevision.h),
// so the unchanged cases walk nothing; the changed ones show the cost of building again.
// Reported as nanoseconds per frame or test and their ratio to the walk.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/core/Application.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/ui/UiDrawList.h"

namespace {

constexpr int kNodes = 2000;
constexpr int kPanelSize = 50;  // a panel and its 49 leaves
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Tree {
    Tree() {
        engine::Screen::SetResolution(kWidth, kHeight);
        root = &scenes.ActiveScene().CreateGameObject("Hud");
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::GraphicRaycaster>();
        auto& scaler = root->AddComponent<engine::CanvasScaler>();
        scaler.SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1920, 1080});
        int count = 1;
        engine::GameObject* panel = nullptr;
        int column = 0;
        while (count < kNodes) {
            if ((count - 1) % kPanelSize == 0) {
                panel = &scenes.ActiveScene().CreateGameObject("Panel", &root->transform());
                auto& rect = panel->AddComponent<engine::RectTransform>();
                rect.SetAnchorMin({0, 0});
                rect.SetAnchorMax({1, 1});
                panel->AddComponent<engine::Image>().SetColor({0, 0, 0, 0.2f});
                column = 0;
            } else {
                engine::GameObject& leaf = scenes.ActiveScene().CreateGameObject("Leaf", &panel->transform());
                auto& rect = leaf.AddComponent<engine::RectTransform>();
                rect.SetAnchorMin({0, 0});
                rect.SetAnchorMax({0, 0});
                rect.SetPivot({0, 0});
                rect.SetAnchoredPosition(
                    {static_cast<float>(column % 10) * 40, static_cast<float>(column / 10) * 40});
                rect.SetSizeDelta({36, 36});
                if (column % 4 == 0) {
                    label = &leaf.AddComponent<engine::Text>();
                    label->SetText(std::to_string(column));
                } else {
                    leaf.AddComponent<engine::Image>().SetSprite(engine::Sprite{"Icons/Hand"});
                }
                last = &leaf;
                ++column;
            }
            ++count;
        }
    }

    engine::Application app;
    engine::SceneManager scenes{app};
    engine::GameObject* root = nullptr;
    engine::GameObject* last = nullptr;
    engine::Text* label = nullptr;
};

int Walk(const engine::GameObject& object) {
    int active = object.activeSelf() ? 1 : 0;
    const engine::Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) active += Walk(t.GetChild(i).gameObject());
    return active;
}

// Nanoseconds per call: the best of a few rounds, so a stray interruption does not count.
template <class F>
double NanosecondsPer(F&& work) {
    using Clock = std::chrono::steady_clock;
    constexpr int kRounds = 7;
    constexpr int kRepeats = 200;
    double best = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < kRepeats; ++i) work();
        const std::chrono::duration<double, std::nano> spent = Clock::now() - start;
        best = std::min(best, spent.count() / kRepeats);
    }
    return best;
}

template <class F>
void AgainstTheWalk(benchmark::State& state, Tree& tree, const char* name, F&& work) {
    auto walk = [&] { benchmark::DoNotOptimize(Walk(*tree.root)); };
    double measured = 0, walked = 0;
    for (auto _ : state) {
        walked = NanosecondsPer(walk);
        measured = NanosecondsPer(work);
    }
    state.counters[std::string(name) + "_ns"] = measured;
    state.counters["walk_ns"] = walked;
    state.counters["ratio"] = walked > 0 ? measured / walked : 0;
}

void UnchangedFrame(benchmark::State& state) {
    Tree tree;
    engine::UiDrawList list;
    list.Build(tree.scenes, kWidth, kHeight);
    AgainstTheWalk(state, tree, "frame", [&] {
        list.Build(tree.scenes, kWidth, kHeight);
        benchmark::DoNotOptimize(list.items().data());
    });
    state.counters["items"] = static_cast<double>(list.items().size());
}
BENCHMARK(UnchangedFrame)->Iterations(3)->Unit(benchmark::kMicrosecond);

void ChangedFrame(benchmark::State& state) {
    Tree tree;
    engine::UiDrawList list;
    int n = 0;
    AgainstTheWalk(state, tree, "frame", [&] {
        tree.label->SetText(std::to_string(++n % 100));
        list.Build(tree.scenes, kWidth, kHeight);
        benchmark::DoNotOptimize(list.items().data());
    });
}
BENCHMARK(ChangedFrame)->Iterations(3)->Unit(benchmark::kMicrosecond);

void HitTest(benchmark::State& state) {
    Tree tree;
    const engine::UiRect target = engine::UI::ScreenRect(*tree.last);
    const engine::Vector2 point = (target.min + target.max) * 0.5f;
    if (engine::UI::Raycast(tree.scenes, point) != tree.last) {
        state.SkipWithError("the hit test does not find the last leaf");
        return;
    }
    AgainstTheWalk(state, tree, "hit",
                   [&] { benchmark::DoNotOptimize(engine::UI::Raycast(tree.scenes, point)); });
}
BENCHMARK(HitTest)->Iterations(3)->Unit(benchmark::kMicrosecond);

void ChangedHitTest(benchmark::State& state) {
    Tree tree;
    const engine::UiRect target = engine::UI::ScreenRect(*tree.last);
    const engine::Vector2 point = (target.min + target.max) * 0.5f;
    int n = 0;
    AgainstTheWalk(state, tree, "hit", [&] {
        tree.label->SetText(std::to_string(++n % 100));
        benchmark::DoNotOptimize(engine::UI::Raycast(tree.scenes, point));
    });
}
BENCHMARK(ChangedHitTest)->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
