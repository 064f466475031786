#pragma once
// The workbench's two-faced board: per slot an icon (the component's picture, name and check mark) and the
// blueprint's name on each face. A visible change turns the board half over about its local X axis; the face
// coming into view becomes the current one and takes a copy of the old content before the new is written,
// so the face turning away keeps showing what was there.
//
// Content: "WorkbenchIcon": "_name" (Localizer), "_image", "_checkboxImage" (Image), "_defaultSprite",
//          "_wrongSprite", "_adsSprite";
//          "WorkbenchBoardSide": "_blueprintMame" (Localizer), "_icons" (WorkbenchIcon per slot, slot order);
//          "WorkbenchVisualization": "_frontSide", "_backSide" (WorkbenchBoardSide);
//          "WorkbenchSound": "_audioSource", "_flipBoardSound" (AudioClip asset).

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/content/Sprite.h"
#include "engine/json/Enums.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Localization.h"

namespace engine {
class CloneMap;
}

namespace MainGame::Items {
class IWorkbenchSlotModel;
}

namespace MainGame::Interaction {

enum class BoardSide { Front = 0, Back = 1 };
HUSH_ENUM_NAMES(BoardSide, Front, Back)

class WorkbenchIcon final : public engine::Behaviour {
public:
    WorkbenchIcon() = default;
    WorkbenchIcon(engine::Localizer& name, engine::Image& image, engine::Image& checkboxImage,
                  engine::Sprite defaultSprite, engine::Sprite wrongSprite, engine::Sprite adsSprite)
        : _name(name),
          _image(image),
          _checkboxImage(checkboxImage),
          _defaultSprite(std::move(defaultSprite)),
          _wrongSprite(std::move(wrongSprite)),
          _adsSprite(std::move(adsSprite)) {}
    HUSH_CLONABLE(WorkbenchIcon)
    void OnCloned(const engine::CloneMap& map) override;

    void SetCorrectIcon();
    void SetIncorrectIcon();
    void SetAdsIcon();
    // Picture, check mark with its colour, and name term.
    void CopyFrom(const WorkbenchIcon& icon);
    void SetSprite(engine::Sprite sprite);
    void SetName(std::string nameTerm);

    [[nodiscard]] engine::Image& Image() const;
    [[nodiscard]] engine::Image& CheckboxImage() const;
    [[nodiscard]] engine::Localizer& Name() const;

    static void Describe(engine::Fields<WorkbenchIcon>& f) {
        f.Ref("_name", &WorkbenchIcon::_name)
            .Ref("_image", &WorkbenchIcon::_image)
            .Ref("_checkboxImage", &WorkbenchIcon::_checkboxImage)
            .Field("_defaultSprite", &WorkbenchIcon::_defaultSprite)
            .Field("_wrongSprite", &WorkbenchIcon::_wrongSprite)
            .Field("_adsSprite", &WorkbenchIcon::_adsSprite);
    }

    static constexpr engine::Color kCorrectColor{0, 1, 0, 1};
    static constexpr engine::Color kIncorrectColor{1, 0, 0, 1};
    static constexpr engine::Color kAdsColor{1, 0.92156863f, 0.015686275f, 1};

private:
    void SetCheckbox(const engine::Sprite& sprite, engine::Color color);

    engine::Ref<engine::Localizer> _name;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Image> _checkboxImage;
    engine::Sprite _defaultSprite;
    engine::Sprite _wrongSprite;
    engine::Sprite _adsSprite;
};

class WorkbenchBoardSide final : public engine::Behaviour {
public:
    WorkbenchBoardSide() = default;
    WorkbenchBoardSide(engine::Localizer& blueprintName, std::vector<engine::Ref<WorkbenchIcon>> icons)
        : _blueprintMame(blueprintName), _icons(std::move(icons)) {}
    HUSH_CLONABLE(WorkbenchBoardSide)
    void OnCloned(const engine::CloneMap& map) override;

    // An index outside the icons logs "Invalid index" and changes nothing.
    void UpdateSlotView(int index, const Items::IWorkbenchSlotModel& slotModel);
    void SetBlueprintName(std::string nameTerm);
    void SetActive(bool active);
    void CopyBoard(const WorkbenchBoardSide& anotherSide);

    [[nodiscard]] const std::string& BlueprintName() const;
    [[nodiscard]] int IconCount() const { return static_cast<int>(_icons.size()); }
    [[nodiscard]] WorkbenchIcon& Icon(int index) const;

    static void Describe(engine::Fields<WorkbenchBoardSide>& f) {
        f.Ref("_blueprintMame", &WorkbenchBoardSide::_blueprintMame)
            .Ref("_icons", &WorkbenchBoardSide::_icons);
    }

private:
    engine::Ref<engine::Localizer> _blueprintMame;
    std::vector<engine::Ref<WorkbenchIcon>> _icons;
};

class WorkbenchVisualization final : public engine::Behaviour {
public:
    WorkbenchVisualization() = default;
    WorkbenchVisualization(WorkbenchBoardSide& frontSide, WorkbenchBoardSide& backSide)
        : _frontSide(frontSide), _backSide(backSide) {}
    HUSH_CLONABLE(WorkbenchVisualization)
    void OnCloned(const engine::CloneMap& map) override;

    void UpdateSlotView(int index, const Items::IWorkbenchSlotModel& slotModel);
    void SetBlueprintName(std::string nameTerm);
    // The workbench passes Back: the face that is not current, the one about to come into view.
    void SetActiveBoardsSide(BoardSide side, bool active);
    // The other face becomes current and copies the old one's content.
    void FlipViewsSide();

    [[nodiscard]] BoardSide CurrentSide() const { return _boardSide; }
    [[nodiscard]] WorkbenchBoardSide& CurrentFace() const;
    [[nodiscard]] WorkbenchBoardSide& FrontSide() const;
    [[nodiscard]] WorkbenchBoardSide& BackSide() const;

    static void Describe(engine::Fields<WorkbenchVisualization>& f) {
        f.Ref("_frontSide", &WorkbenchVisualization::_frontSide)
            .Ref("_backSide", &WorkbenchVisualization::_backSide);
    }

private:
    engine::Ref<WorkbenchBoardSide> _frontSide;
    engine::Ref<WorkbenchBoardSide> _backSide;
    BoardSide _boardSide = BoardSide::Front;
};

class WorkbenchSound final : public engine::Behaviour {
public:
    WorkbenchSound() = default;
    WorkbenchSound(engine::AudioSource& audioSource, engine::AudioSource::Clip flipBoardSound)
        : _audioSource(audioSource), _flipBoardSound(std::move(flipBoardSound)) {}
    HUSH_CLONABLE(WorkbenchSound)
    void OnCloned(const engine::CloneMap& map) override;

    void PlayFlipBoardsSound();
    void PlayClip(const engine::AudioSource::Clip& clip);

    static void Describe(engine::Fields<WorkbenchSound>& f) {
        f.Ref("_audioSource", &WorkbenchSound::_audioSource)
            .Asset("_flipBoardSound", &WorkbenchSound::_flipBoardSound);
    }

private:
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioSource::Clip _flipBoardSound;
};

// What the workbench's animation methods drive; a part left out of the scene is skipped.
struct WorkbenchBoardParts {
    engine::Animator* animator = nullptr;
    engine::Transform* board = nullptr;
    WorkbenchSound* sound = nullptr;
    WorkbenchVisualization* visualization = nullptr;
};

// The workbench's board turns, held by the workbench. Each turn ends half a turn about the board's local X
// past where the previous one ends and starts from where the board stands, so a turn cut short by the next
// still lands face-on.
class WorkbenchBoardAnimation {
public:
    static constexpr float kFlipDuration = 1.0f;

    WorkbenchBoardAnimation() = default;
    // A copy (an instantiated workbench) starts at rest: the running turn belongs to the original.
    WorkbenchBoardAnimation(const WorkbenchBoardAnimation&) {}
    WorkbenchBoardAnimation& operator=(const WorkbenchBoardAnimation&) = delete;
    ~WorkbenchBoardAnimation() { Kill(); }

    // `offset`: the state's normalised start time; the flip sound plays when it is below 1.
    void StartClose(const WorkbenchBoardParts& parts, float offset);   // "Close", incoming face hidden
    void StartCraft(const WorkbenchBoardParts& parts, float offset);   // "Craft", incoming face hidden
    void StartOpen(const WorkbenchBoardParts& parts, float offset);    // "Open", incoming face shown
    void StartReturn(const WorkbenchBoardParts& parts, float offset);  // "ExitCraft", incoming face shown
    void StartFlip(const WorkbenchBoardParts& parts);                  // no state, sound always

    // Kills a running turn where it stands and starts the next half turn.
    void FlipAnimation(engine::Transform& board);
    [[nodiscard]] bool IsFlipping() const { return _tween.IsPlaying(); }
    // Ends a running turn where it stands, without completing it.
    void Kill();

private:
    void Start(const WorkbenchBoardParts& parts, std::string_view state, float offset, bool playSound,
               bool incomingShown);

    engine::Tween _tween;
    // The board turns as _rest * (_angle about local X); _endAngle is where the latest turn ends.
    engine::Quaternion _rest{1, 0, 0, 0};
    float _angle = 0;
    float _endAngle = 0;
};

}  // namespace MainGame::Interaction
