#pragma once
// Binds the two gameplay timers of the voice lines, "PauseTimer" and "TasksTimer", each a Timer made at
// install time with the sound data's time to the line, in milliseconds. A negative time stops the
// installation with the Timer's "Invalid time".

#include <memory>

#include "engine/di/Installer.h"

namespace MainGame::Data::Sounds {
class SoundsData;
}

namespace CompositeRoot {

class TimersInstaller final : public engine::Installer {
public:
    static constexpr const char* PauseTimerId = "PauseTimer";
    static constexpr const char* TasksTimerId = "TasksTimer";

    // engine::ArgumentNullException without sound data.
    explicit TimersInstaller(std::shared_ptr<const MainGame::Data::Sounds::SoundsData> soundsData);

    void InstallBindings() override;

private:
    std::shared_ptr<const MainGame::Data::Sounds::SoundsData> _soundsData;
};

}  // namespace CompositeRoot
