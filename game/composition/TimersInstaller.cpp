/*
 * Makes two timers from the sound data and binds them under separate ids.
 */
#include "game/composition/TimersInstaller.h"

#include "engine/core/Exception.h"
#include "game/core/Timer.h"
#include "game/game_state/data/SoundsData.h"

namespace CompositeRoot {

TimersInstaller::TimersInstaller(std::shared_ptr<const MainGame::Data::Sounds::SoundsData> soundsData)
    : _soundsData(std::move(soundsData)) {
    // Tests the member, because the parameter has already been moved from and would be null here.
    if (!_soundsData) throw engine::ArgumentNullException("soundsData");
}

void TimersInstaller::InstallBindings() {
    // Both made before either is bound, so a bad time leaves neither binding behind.
    auto pause = std::make_shared<MainGame::Timer>(_soundsData->TimeToPausePhrase() * 1000);
    // Times 1000 for milliseconds: a time of 30 gives 30000.
    auto tasks = std::make_shared<MainGame::Timer>(_soundsData->TimeToTasksPhrase() * 1000);
    // The id is what separates two bindings of one type.
    Bind<MainGame::Timer>().WithId(PauseTimerId).AsCached().FromInstance(std::move(pause));
    Bind<MainGame::Timer>().WithId(TasksTimerId).AsCached().FromInstance(std::move(tasks));
}

}  // namespace CompositeRoot
