#pragma once
// Switches the antagonist off while a continuous interaction that forbids it runs (its permissions'
// IsAntagonistEnabled false), and back on when the interaction ends: into its stun again when it was
// stunned as the interaction began, else into its look-around. Only an antagonist that was on at the start
// (of the first of a chain of replacing interactions) is switched back on; once a travel has begun it stays
// off for the rest of the scene.
//
// One per gameplay scene; it subscribes in its constructor and Dispose removes exactly those subscriptions.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"

namespace MainGame {
class ContinuousControl;
class IPermissive;
class Travel;
}  // namespace MainGame
namespace MainGame::AntagonistBrain {
class Antagonist;
}

namespace MainGame::Presentation {

class AntagonistContinuousChanger final : public engine::IDisposable {
public:
    AntagonistContinuousChanger(std::shared_ptr<AntagonistBrain::Antagonist> antagonist,
                                std::shared_ptr<ContinuousControl> continuousControl,
                                std::shared_ptr<Travel> travel);

    void Dispose() override;

private:
    void OnContiniousStart(IPermissive& permissive);
    void OnContiniousChanged(IPermissive& permissive);
    void OnContiniousEnd();
    void OnTravel();
    void DisableIfForbidden(IPermissive& permissive);

    std::shared_ptr<AntagonistBrain::Antagonist> _antagonist;
    std::shared_ptr<ContinuousControl> _continuousControl;
    std::shared_ptr<Travel> _travel;
    bool _isTravel = false;
    bool _isAntagonistEnabled = false;
    bool _isAntagonistStunned = false;
    bool _isContinuous = false;  // between a start and the end of its chain
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame::Presentation
