#pragma once
// An installer asset of the project: binds the shared settings record it holds and the designers' settings
// assets it names, each as itself.
//
//   {"type": "OtherSettingsInstaller", "_otherGameSettings": {"_showRate": true, ...},
//    "_streamers": "Data/StreamersCollection", "_cameraSettings": "Data/CameraSettings",
//    "_finalSettings": "Data/FinalSettings", "_visualSettings": "Data/VisualSettings",
//    "_postCellsSettings": {"_minNumber": 1, "_maxNumber": 3, "_numbersToBlock": 2}}

#include <memory>

#include "engine/content/Fields.h"
#include "engine/di/Installer.h"
#include "game/game_state/VisualSettings.h"
#include "game/game_state/data/CameraSettings.h"
#include "game/game_state/data/FinalSettings.h"
#include "game/game_state/data/OtherGameSettings.h"
#include "game/game_state/data/StreamersCollection.h"
#include "game/presentation/puzzles/PostCellsSettings.h"

namespace MainGame {

class OtherSettingsInstaller final : public engine::Installer {
public:
    static void Describe(engine::Fields<OtherSettingsInstaller>& f) {
        f.Field("_otherGameSettings", &OtherSettingsInstaller::_otherGameSettings)
            .Asset("_streamers", &OtherSettingsInstaller::_streamers)
            .Asset("_cameraSettings", &OtherSettingsInstaller::_cameraSettings)
            .Asset("_finalSettings", &OtherSettingsInstaller::_finalSettings)
            .Asset("_visualSettings", &OtherSettingsInstaller::_visualSettings)
            .Field("_postCellsSettings", &OtherSettingsInstaller::_postCellsSettings);
    }

    // The record is bound as a copy of the installer's, so every container has its own (a record left out
    // has its defaults). An asset left out is bound as null and fails where it is used. The final settings
    // come last.
    void InstallBindings() override {
        Bind<Data::OtherGameSettings>().AsSingle().FromInstance(
            std::make_shared<Data::OtherGameSettings>(_otherGameSettings));
        BindGiven(_streamers);
        BindGiven(_cameraSettings);
        BindGiven(_visualSettings);
        Bind<Puzzles::PostCellsSettings>().AsSingle().FromInstance(
            std::make_shared<Puzzles::PostCellsSettings>(_postCellsSettings));
        BindGiven(_finalSettings);
    }

    Data::OtherGameSettings _otherGameSettings;
    std::shared_ptr<const Data::StreamersCollection> _streamers;
    std::shared_ptr<const Data::CameraSettings> _cameraSettings;
    std::shared_ptr<const Data::FinalSettings> _finalSettings;
    std::shared_ptr<const VisualSettings> _visualSettings;
    Puzzles::PostCellsSettings _postCellsSettings;

private:
    template <class T>
    void BindGiven(const std::shared_ptr<const T>& asset) const {
        Bind<T>().AsSingle().FromInstance(std::const_pointer_cast<T>(asset));
    }
};

}  // namespace MainGame
