#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/Subscriptions.h"
#include "game/core/spawn/PoolSubscriptions.h"

namespace {

// A pool that only raises its events: the subscription needs nothing else of it.
struct RaisingPool final : MainGame::Spawn::IPool<int> {
    int& Get() override {
        OnGet.Invoke(value);
        return value;
    }
    void Return(int* obj) override { OnReturn.Invoke(*obj); }
    int value = 7;
};

TEST(PoolSubscriptions, GetAndReturnReachTheirHandlersUntilUnsubscribed) {
    RaisingPool pool;
    std::vector<std::string> calls;
    auto subscription = std::make_shared<MainGame::Spawn::PoolSubscriptions<int>>(
        pool, [&](int& v) { calls.push_back("get " + std::to_string(v)); },
        [&](int& v) { calls.push_back("return " + std::to_string(v)); });
    pool.Return(&pool.Get());
    EXPECT_EQ(calls, (std::vector<std::string>{"get 7", "return 7"}));

    // Released with the owner's collection; a second release is harmless.
    MainGame::Events::Subscriptions owner;
    owner.Add(subscription);
    owner.UnsubscribeAll();
    subscription->Unsubscribe();
    pool.Return(&pool.Get());
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
