#pragma once
// A scene's crafting: the craft system between the run's workbench model and the scene's workbench, with
// the ads and the task list handed to it through the items' own interfaces. Services a scene lacks (a test
// scene without a player or ads) are left out: the craft system then does without them.
//
//   {"type": "CraftInstaller"}

#include <memory>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/content/SceneContext.h"
#include "game/core/ISpawner.h"
#include "game/game_state/Plot.h"
#include "game/items/CraftSystem.h"
#include "game/items/IWorkbenchServices.h"
#include "game/items/WorkbenchModel.h"
#include "game/player/Player.h"
#include "game/services/ads/IRewarding.h"
#include "game/ui/ads/AdsVisualizer.h"
#include "game/ui/hints/TasksSequence.h"

namespace CompositeRoot {

class WorkbenchAds final : public MainGame::Items::IWorkbenchAds {
public:
    explicit WorkbenchAds(std::shared_ptr<MainGame::Ads::AdsVisualizer> ads) : _ads(std::move(ads)) {}
    void PlayRewarded(std::shared_ptr<MainGame::Items::CraftItemReward> reward) override {
        _ads->PlayRewarded(std::make_shared<Reward>(std::move(reward))).Forget();
    }

private:
    class Reward final : public ::Ads::IRewarding {
    public:
        explicit Reward(std::shared_ptr<MainGame::Items::CraftItemReward> reward)
            : _reward(std::move(reward)) {}
        void GetReward() override { _reward->GetReward(); }

    private:
        std::shared_ptr<MainGame::Items::CraftItemReward> _reward;
    };

    std::shared_ptr<MainGame::Ads::AdsVisualizer> _ads;
};

class WorkbenchTasks final : public MainGame::Items::IWorkbenchTasks {
public:
    explicit WorkbenchTasks(std::shared_ptr<MainGame::Hints::TasksSequence> tasks)
        : _tasks(std::move(tasks)) {}
    void OnItemPlacedToWorkbench(const MainGame::Items::Item* item) override {
        _tasks->OnItemPlacedToWorkbench(item);
    }
    void OnBlueprintAddedToWorkbench(const MainGame::Items::BlueprintConfig& blueprint) override {
        _tasks->OnBlueprintAddedToWorkbench(blueprint);
    }

private:
    std::shared_ptr<MainGame::Hints::TasksSequence> _tasks;
};

class CraftInstaller final : public engine::MonoInstaller {
public:
    static void Describe(engine::Fields<CraftInstaller>&) {}

    void InstallBindings() override {
        namespace G = MainGame;
        Bind<G::Items::CraftSystem>().WithInterfaces<engine::IDisposable>().AsSingle().NonLazy().FromFactory(
            [](engine::Resolver& r) {
                auto ads = r.TryResolve<G::Ads::AdsVisualizer>();
                auto tasks = r.TryResolve<G::Hints::TasksSequence>();
                return std::make_shared<G::Items::CraftSystem>(
                    r.TryResolve<G::States::GameProgress::Plot>(), r.Resolve<G::Items::WorkbenchModel>(),
                    r.TryResolve<G::Character::Player>(), ads ? std::make_shared<WorkbenchAds>(ads) : nullptr,
                    tasks ? std::make_shared<WorkbenchTasks>(tasks) : nullptr,
                    r.TryResolve<G::ISpawner<G::Items::Item>>());
            });
    }
};

}  // namespace CompositeRoot
