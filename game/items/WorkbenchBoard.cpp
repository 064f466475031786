/*
 * Shows the recipe on a two-faced board and turns it over. Slot and name updates go to the current
 * face only. Every turn goes through Start: sound, animator state, visibility of the face coming
 * up, then FlipViewsSide, which makes that face current and copies the old content to it, and last
 * a tween that rotates the board by half a turn. The outgoing face thus keeps its content while it
 * turns away, and later updates land on the new one.
 */
#include "game/items/WorkbenchBoard.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "game/core/extensions/EnumExtension.h"
#include "game/items/WorkbenchSlotModel.h"

namespace MainGame::Interaction {

// ---- WorkbenchIcon

void WorkbenchIcon::OnCloned(const engine::CloneMap& map) {
    map.Remap(_name);
    map.Remap(_image);
    map.Remap(_checkboxImage);
}

engine::Image& WorkbenchIcon::Image() const {
    return engine::Required(_image, "WorkbenchIcon", "_image");
}

engine::Image& WorkbenchIcon::CheckboxImage() const {
    return engine::Required(_checkboxImage, "WorkbenchIcon", "_checkboxImage");
}

engine::Localizer& WorkbenchIcon::Name() const {
    return engine::Required(_name, "WorkbenchIcon", "_name");
}

void WorkbenchIcon::SetCheckbox(const engine::Sprite& sprite, engine::Color color) {
    engine::Image& checkbox = CheckboxImage();
    checkbox.SetSprite(sprite);
    checkbox.SetColor(color);
}

void WorkbenchIcon::SetCorrectIcon() {
    SetCheckbox(_defaultSprite, kCorrectColor);
}
void WorkbenchIcon::SetIncorrectIcon() {
    SetCheckbox(_wrongSprite, kIncorrectColor);
}
void WorkbenchIcon::SetAdsIcon() {
    SetCheckbox(_adsSprite, kAdsColor);
}

void WorkbenchIcon::CopyFrom(const WorkbenchIcon& icon) {
    // Takes over what the other icon displays, checkbox sprite and colour included, so no slot
    // model is needed. This icon's own set of checkbox sprites is untouched.
    Image().SetSprite(icon.Image().sprite());
    SetCheckbox(icon.CheckboxImage().sprite(), icon.CheckboxImage().color());
    Name().SetTerm(icon.Name().term());
}

void WorkbenchIcon::SetSprite(engine::Sprite sprite) {
    Image().SetSprite(std::move(sprite));
}
void WorkbenchIcon::SetName(std::string nameTerm) {
    Name().SetTerm(std::move(nameTerm));
}

// ---- WorkbenchBoardSide

void WorkbenchBoardSide::OnCloned(const engine::CloneMap& map) {
    map.Remap(_blueprintMame);
    for (auto& icon : _icons) map.Remap(icon);
}

WorkbenchIcon& WorkbenchBoardSide::Icon(int index) const {
    // A negative index becomes a huge unsigned value, so at() throws for it just as for one past
    // the end.
    return engine::Required(_icons.at(static_cast<size_t>(index)), "WorkbenchBoardSide", "_icons");
}

void WorkbenchBoardSide::UpdateSlotView(int index, const Items::IWorkbenchSlotModel& slotModel) {
    // Checked before Icon is called, so a recipe with more slots than this face has icons logs a
    // warning instead of throwing.
    if (index < 0 || index >= IconCount()) {
        engine::Log::Warning("Invalid index", this);
        return;
    }
    WorkbenchIcon& icon = Icon(index);
    icon.SetSprite(engine::Sprite{slotModel.Sprite()});
    icon.SetName(slotModel.NameTerm());
    // The order of the tests matters. A correct item wins; a wrong one shows as incorrect even
    // where an ad could fill the slot; an empty slot gets the ads mark only if an ad can fill it,
    // and otherwise the incorrect one.
    if (slotModel.IsItemCorrect()) {
        icon.SetCorrectIcon();
    } else if (slotModel.HasStoredItem() || !slotModel.CanGetByAds()) {
        icon.SetIncorrectIcon();
    } else {
        icon.SetAdsIcon();
    }
}

const std::string& WorkbenchBoardSide::BlueprintName() const {
    return engine::Required(_blueprintMame, "WorkbenchBoardSide", "_blueprintMame").term();
}

void WorkbenchBoardSide::SetBlueprintName(std::string nameTerm) {
    engine::Required(_blueprintMame, "WorkbenchBoardSide", "_blueprintMame").SetTerm(std::move(nameTerm));
}

void WorkbenchBoardSide::SetActive(bool active) {
    gameObject().SetActive(active);
}

// With five icons on the other face and three here, icons 0 to 2 are copied, a single warning is
// logged at 3, and the name is still copied. If this face has more icons than the other, the extra
// ones keep their former content.
void WorkbenchBoardSide::CopyBoard(const WorkbenchBoardSide& anotherSide) {
    // Icons past this face's own count have no place here.
    for (int i = 0; i < anotherSide.IconCount(); ++i) {
        if (i >= IconCount()) {
            engine::Log::Warning("Invalid index", this);
            break;
        }
        Icon(i).CopyFrom(anotherSide.Icon(i));
    }
    SetBlueprintName(anotherSide.BlueprintName());
}

// ---- WorkbenchVisualization

void WorkbenchVisualization::OnCloned(const engine::CloneMap& map) {
    map.Remap(_frontSide);
    map.Remap(_backSide);
}

WorkbenchBoardSide& WorkbenchVisualization::FrontSide() const {
    return engine::Required(_frontSide, "WorkbenchVisualization", "_frontSide");
}

WorkbenchBoardSide& WorkbenchVisualization::BackSide() const {
    return engine::Required(_backSide, "WorkbenchVisualization", "_backSide");
}

WorkbenchBoardSide& WorkbenchVisualization::CurrentFace() const {
    return _boardSide == BoardSide::Back ? BackSide() : FrontSide();
}

void WorkbenchVisualization::UpdateSlotView(int index, const Items::IWorkbenchSlotModel& slotModel) {
    CurrentFace().UpdateSlotView(index, slotModel);
}

void WorkbenchVisualization::SetBlueprintName(std::string nameTerm) {
    CurrentFace().SetBlueprintName(std::move(nameTerm));
}

void WorkbenchVisualization::SetActiveBoardsSide(BoardSide side, bool active) {
    // Start passes Back, and that picks the face that is not current: Back while Front is current,
    // Front while Back is. It therefore has to run before FlipViewsSide; after it, the outgoing
    // face would be switched instead.
    WorkbenchBoardSide& face =
        _boardSide == BoardSide::Back && side == BoardSide::Back ? FrontSide() : BackSide();
    face.SetActive(active);
}

void WorkbenchVisualization::FlipViewsSide() {
    // Taken before the side changes, since afterwards CurrentFace is the face to copy to.
    const WorkbenchBoardSide& old = CurrentFace();
    _boardSide = Extensions::Enums::EnumExtension::Next(_boardSide);
    CurrentFace().CopyBoard(old);
}

// ---- WorkbenchSound

void WorkbenchSound::OnCloned(const engine::CloneMap& map) {
    map.Remap(_audioSource);
}

void WorkbenchSound::PlayFlipBoardsSound() {
    PlayClip(_flipBoardSound);
}

void WorkbenchSound::PlayClip(const engine::AudioSource::Clip& clip) {
    engine::Required(_audioSource, "WorkbenchSound", "_audioSource").PlayOneShot(clip);
}

// ---- WorkbenchBoardAnimation

void WorkbenchBoardAnimation::StartClose(const WorkbenchBoardParts& parts, float offset) {
    // The face coming up is hidden: starting from Front, Close makes an inactive Back current.
    // Updates made meanwhile land on Back, and a following Open shows Front and copies them there.
    // An offset of 1 or more drops the sound, but the board still makes its turn.
    Start(parts, "Close", offset, offset < 1, false);
}

void WorkbenchBoardAnimation::StartCraft(const WorkbenchBoardParts& parts, float offset) {
    Start(parts, "Craft", offset, offset < 1, false);
}

void WorkbenchBoardAnimation::StartOpen(const WorkbenchBoardParts& parts, float offset) {
    Start(parts, "Open", offset, offset < 1, true);
}

void WorkbenchBoardAnimation::StartReturn(const WorkbenchBoardParts& parts, float offset) {
    Start(parts, "ExitCraft", offset, offset < 1, true);
}

void WorkbenchBoardAnimation::StartFlip(const WorkbenchBoardParts& parts) {
    // The empty state name leaves the animator alone, so only the board turns, always with the
    // sound.
    Start(parts, {}, 0, true, true);
}

void WorkbenchBoardAnimation::Start(const WorkbenchBoardParts& parts, std::string_view state, float offset,
                                    bool playSound, bool incomingShown) {
    if (playSound && parts.sound) parts.sound->PlayFlipBoardsSound();
    if (!state.empty() && parts.animator) parts.animator->CrossFade(state, 0, 0, offset);
    if (parts.visualization) {
        parts.visualization->SetActiveBoardsSide(BoardSide::Back, incomingShown);
        parts.visualization->FlipViewsSide();
    }
    if (parts.board) FlipAnimation(*parts.board);
}

void WorkbenchBoardAnimation::FlipAnimation(engine::Transform& board) {
    if (_tween.IsActive()) {
        // Cut short: on from where it stands to half a turn past the cut turn's end, so it lands face-on.
        _tween.Kill();
    } else {
        // A new turn takes the board's present rotation as its zero; the angles below are counted
        // from there. A turn that cuts another short keeps the old zero, because the board is
        // tilted at that moment.
        _rest = board.localRotation();
        _angle = 0;
        _endAngle = 0;
    }
    const float from = _angle;
    // A first turn runs from 0 to 180. If another starts when the angle is 70, the new tween runs
    // from 70 to 360, and covers those 290 degrees in the same duration.
    _endAngle += 180;
    const engine::Quaternion rest = _rest;
    engine::Ref<engine::Transform> target(board);
    _tween =
        engine::Tween::Virtual(from, _endAngle, kFlipDuration, [this, rest, target](float angle) {
            // Remembered at every step, as the next turn starts from it if this one is cut short.
            _angle = angle;
            // The board may be destroyed during the turn, so it is looked up through the Ref each
            // time.
            if (engine::Transform* turned = target.Get()) {
                // Set from the resting rotation and the full angle, not added to the last step, so
                // no rounding error builds up. The turn is about the board's own right axis.
                turned->SetLocalRotation(rest * engine::Rotation::AngleAxis(angle, engine::Vectors::right));
            }
        }).SetTarget(board);
}

void WorkbenchBoardAnimation::Kill() {
    // Leaves the board at the angle it has reached.
    _tween.Kill();
}

}  // namespace MainGame::Interaction
