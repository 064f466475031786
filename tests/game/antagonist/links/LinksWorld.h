#pragma once
// The antagonist's link crossings over tests/game/antagonist/content/links, stepped at 1/50 s: two floors
// (x from -10 to -1 and from 1 to 10, 10 deep) with a gap between them that only an off-mesh link of one
// of the templates JumpLink, WalkLink or TeleportLink crosses (from (-1.5, 0, 0) to (1.5, 0, 0); the
// teleport's end also faces +X), the real seven states (no eyes, no patrol) over the stats of Low, a real
// player and the antagonist of the template "Antagonist" (agent speed 3, a catch area 6 wide, a stun trigger
// 3 wide), whose AgentLinking subscribes before its body.

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/AntagonistTestWorld.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/links/AgentLinking.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/states/CatchState.h"
#include "game/antagonist/states/ChaseState.h"
#include "game/antagonist/states/DisabledState.h"
#include "game/antagonist/states/LinkingState.h"
#include "game/antagonist/states/LookAroundState.h"
#include "game/antagonist/states/MoveToPointState.h"
#include "game/antagonist/states/StunState.h"
#include "game/antagonist/teleport/CheckNavmesh.h"
#include "game/game_state/HidePlayer.h"
#include "game/player/gadgets/SleepingSprayHandler.h"

namespace links_test {

using Machine = MainGame::AntagonistBrain::States::AntagonistStateMachine;
using engine::Vector3;
using MainGame::AntagonistBrain::States::EnemyState;

// Moves the player's body by a still stick every physics step, as the input does: that is what lets it fall
// and land, and the catch area see it.
class StandingDriver final : public engine::Behaviour {
public:
    MainGame::Character::PlayerBody* body = nullptr;

protected:
    void FixedUpdate() override {
        if (body) body->Move(0, 0);
    }
};

class LinksWorld : public antagonist_test::World {
public:
    static constexpr double kFrame = 0.02;
    static constexpr Vector3 kStart{-6, 0, 0};
    static constexpr Vector3 kLinkStart{-1.5f, 0, 0};
    static constexpr Vector3 kLinkEnd{1.5f, 0, 0};
    static constexpr Vector3 kFarSide{6, 0, 0};

    // `linkTemplate` empty: no link, the floors are not joined.
    explicit LinksWorld(const std::string& linkTemplate) {
        using namespace MainGame;
        antagonist_test::RegisterContent("links", true);
        MakeGame(scenes, Difficulty::Low);

        Box("Near floor", {-5.5f, -0.5f, 0}, {9, 1, 10});
        Box("Far floor", {5.5f, -0.5f, 0}, {9, 1, 10});
        if (!linkTemplate.empty()) {
            linkObject = &engine::Content::Instantiate(*engine::Content::LoadTemplate(linkTemplate));
        }
        engine::NavMesh::Bake(scenes.ActiveScene());

        MakeStats(state, transfer);
        MakePlayer(scenes.ActiveScene(),
                   [this](engine::GameObject&) { playerBody->SetMovementEnabled(false); });
        PlacePlayer({8, 0, 4});

        engine::GameObject& antagonist =
            engine::Content::Instantiate(*engine::Content::LoadTemplate("Antagonist"));
        antagonist.transform().SetPosition(kStart);
        body = antagonist.GetComponent<AntagonistBrain::AntagonistBody>();
        animator = antagonist.GetComponent<AntagonistBrain::AgentAnimator>();
        linking = antagonist.GetComponent<AntagonistBrain::Links::AgentLinking>();
        agent = antagonist.GetComponent<engine::NavAgent>();
        hidePlayer = std::make_shared<HidePlayer>();
        checkNavmesh = std::make_shared<AntagonistBrain::CheckNavmesh>(player);
        spray = std::make_shared<Character::SleepingSprayHandler>();
        machine = std::make_unique<Machine>(*body, States());
        machine->OnStateChanged.Subscribe([this] { entered.push_back(machine->CurrentStateType()); });
        machine->Initialize();
        Step();
    }
    ~LinksWorld() {
        machine->Dispose();
        checkNavmesh->Dispose();
        player->Dispose();
        engine::Content::ClearCache();
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
    }
    LinksWorld(const LinksWorld&) = delete;
    LinksWorld& operator=(const LinksWorld&) = delete;

    Machine::Factories States() {
        using namespace MainGame::AntagonistBrain::States;
        return {
            [this](Machine& m) {
                return std::make_shared<LookAroundState>(m, *body, player, stats, nullptr, *animator,
                                                         hidePlayer, checkNavmesh, nullptr, nullptr);
            },
            [this](Machine& m) {
                return std::make_shared<MoveToPointState>(m, *body, player, stats, nullptr, *animator,
                                                          hidePlayer, checkNavmesh, nullptr);
            },
            [this](Machine& m) {
                return std::make_shared<ChaseState>(m, *body, player, stats, nullptr, *animator, hidePlayer,
                                                    checkNavmesh);
            },
            [this](Machine&) { return std::make_shared<CatchState>(*body); },
            [this](Machine&) { return std::make_shared<DisabledState>(*body, *animator); },
            [this](Machine& m) { return std::make_shared<StunState>(m, *body, stats, *animator, nullptr); },
            [this](Machine& m) {
                return std::make_shared<LinkingState>(m, *body, nullptr, stats, player, spray);
            },
        };
    }

    void Box(const std::string& name, const Vector3& center, const Vector3& size) {
        engine::GameObject& object = scenes.ActiveScene().CreateGameObject(name);
        object.transform().SetPosition(center);
        object.SetActive(false);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        object.SetActive(true);
    }
    void PlacePlayer(const Vector3& feet) {
        player->SetPosition(feet);
        engine::Physics::SyncTransforms();
    }
    void Step(int frames = 1) { app.StepFrames(frames, kFrame); }
    // The player stands and falls as a player does, where it is put.
    void LetThePlayerStand() {
        playerBody->SetMovementEnabled(true);
        scenes.ActiveScene().CreateGameObject("Driver").AddComponent<StandingDriver>().body = playerBody;
    }
    // Steps until `done` or `seconds` ran out; whether it happened.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // The AgentLinking's handler of the link-start event after the body's, as when the body is enabled first.
    void BodyFirst() {
        linking->SetEnabled(false);
        linking->SetEnabled(true);
    }
    // Walking from kStart to kFarSide, over the link.
    void WalkAcross() {
        machine->MoveToState<MainGame::AntagonistBrain::States::MoveToPointState>();
        body->MoveTo(kFarSide);
    }
    [[nodiscard]] EnemyState Current() const { return machine->CurrentStateType(); }
    [[nodiscard]] Vector3 Position() const { return body->Position(); }
    [[nodiscard]] float DistanceTo(const Vector3& point) const {
        return engine::Vector::Distance(Position(), point);
    }
    [[nodiscard]] engine::Animator& EngineAnimator() const {
        return *body->gameObject().GetComponent<engine::Animator>();
    }
    template <class T>
    T& Link() const {
        return *linkObject->GetComponent<T>();
    }

    engine::GameObject* linkObject = nullptr;
    MainGame::AntagonistBrain::AntagonistBody* body = nullptr;
    MainGame::AntagonistBrain::AgentAnimator* animator = nullptr;
    MainGame::AntagonistBrain::Links::AgentLinking* linking = nullptr;
    engine::NavAgent* agent = nullptr;
    std::shared_ptr<MainGame::HidePlayer> hidePlayer;
    std::shared_ptr<MainGame::AntagonistBrain::CheckNavmesh> checkNavmesh;
    std::shared_ptr<MainGame::Character::SleepingSprayHandler> spray;
    std::unique_ptr<Machine> machine;
    std::vector<EnemyState> entered;
};

}  // namespace links_test
