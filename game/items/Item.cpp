/*
 * Switches an item between held and free and runs its animated moves. SwitchActivationTo flips
 * availability, body and collisions together; ToRetentionState and ToDefaultState build on it, and
 * Push builds on ToDefaultState. PickUpMove, Move and the scale tween share one mover, which is
 * why each path stops it before starting anything new.
 */
#include "game/items/Item.h"

#include <utility>

#include "engine/content/FieldReaders.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "game/player/Player.h"

namespace MainGame::Items {

using Utils::Transformation::TransformPoint;
using Utils::Transformation::TweenPoint;

namespace {

// A preset without designer data: it allows no holder, so an item lacking its preset is never taken.
const Data::Presets::PositionPreset& EmptyPreset() {
    // One shared instance, built on the first call, so PositionPreset() can hand out a reference
    // that stays valid.
    static const Data::Presets::PositionPreset preset;
    return preset;
}

// The target rotation of a pick-up of an item whose local rotation is `current`: the preset's, or the
// preset's turned 180 degrees about x when that is nearer, so an item lying upside down is turned over
// rather than spun about. A tie keeps the preset.
engine::Quaternion PickUpRotation(const engine::Quaternion& preset, const engine::Quaternion& current) {
    using engine::Rotation::Angle;
    using engine::Rotation::Normalize;
    const engine::Quaternion p = Normalize(preset);
    // Multiplying on the right turns about the preset's own x axis. With an identity preset, an
    // item lying at 170 degrees about x is 170 from the preset but 10 from the flipped pose, so
    // the flipped one wins; at 90 degrees both are 90 away and the strict comparison keeps the
    // preset.
    const engine::Quaternion flipped = p * engine::Rotation::AngleAxis(180, engine::Vectors::right);
    const engine::Quaternion l = Normalize(current);
    return Angle(p, l) > Angle(flipped, l) ? flipped : p;
}

}  // namespace

void Item::Describe(engine::Fields<Item>& f) {
    f.Base<Interaction::InteractableEntity>()
        .Ref("Body", &Item::_body)
        .Asset("_positionPreset", &Item::_positionPreset)
        .Ref("_itemLayerObjects", &Item::_itemLayerObjects)
        .Field("_canSave", &Item::_canSave)
        .Field("_invertOnCollection", &Item::_invertOnCollection)
        .Field("_resourcesPath", &Item::_resourcesPath)
        .Ref("_defaultParent", &Item::_defaultParent);
}

Item::Item() : _transformMovement(std::make_unique<Presentation::PathMovement>()) {}

Item::Item(const Item& other)
    : Interaction::InteractableEntity(other),
      IDestructable<Item>(other),
      Hints::IHintIgnore(other),
      _body(other._body),
      _positionPreset(other._positionPreset),
      _itemLayerObjects(other._itemLayerObjects),
      _canSave(other._canSave),
      _invertOnCollection(other._invertOnCollection),
      _resourcesPath(other._resourcesPath),
      _transformMovement(std::make_unique<Presentation::PathMovement>()),
      _defaultParent(other._defaultParent) {}

Item::~Item() = default;

void Item::Interact(Character::Player& actor) {
    if (actor.TryReceive(*this)) OnInteract();
}

const Data::Presets::PositionPreset& Item::PositionPreset() const {
    return _positionPreset ? *_positionPreset : EmptyPreset();
}

void Item::SetParent(engine::Transform* parent) {
    transform().SetParent(parent, /*worldPositionStays*/ true);
}

void Item::SetDefaultParent(engine::Transform* parent) {
    _defaultParent = parent;
    SetParent(parent);
}

void Item::SetLayer(int layer) {
    for (const auto& object : _itemLayerObjects) {
        if (engine::GameObject* target = object.Get()) target->SetLayer(layer);
    }
}

engine::Vector3 Item::GetDefaultScale() const {
    return engine::Vectors::one;
}

void Item::SwitchActivationTo(bool active) {
    SetIsAvailable(active);
    if (engine::Rigidbody* body = _body.Get()) {
        body->SetIsKinematic(!active);
        body->SetDetectCollisions(active);
    }
    // The hook comes last, so an override already sees the new availability and body state.
    OnItemActiveChange(active);
}

void Item::ToRetentionState() {
    // Cleared before the body turns kinematic, so no speed from a fall or throw is left over.
    if (engine::Rigidbody* body = _body.Get()) body->SetVelocity(engine::Vectors::zero);
    SwitchActivationTo(false);
}

void Item::ToDefaultState() {
    // Must come first: a move still running towards a holder's point would go on driving the
    // transform after the reparenting.
    StopMovement();
    SetParent(_defaultParent.Get());
    gameObject().SetActive(true);
    // A negative index means the layer name is unknown; the objects then keep their layer and the
    // rest of the return still happens.
    const int layer = engine::LayerMask::NameToLayer("Interaction");
    if (layer >= 0) {
        SetLayer(layer);
    } else {
        engine::Log::Error("Item " + name() + ": the layer \"Interaction\" is not defined", this);
    }
    const TransformPoint scale(engine::Vectors::zero, engine::Rotation::identity, GetDefaultScale(), true);
    // The tween is still running when the item is switched on below; a pick-up right after cuts it
    // short through StopMovement.
    _transformMovement
        ->Scale(transform(), TweenPoint(scale, PositionPreset().DefaultAnimationSpeed(), engine::Ease::Unset))
        .Forget();
    SwitchActivationTo(true);
}

void Item::Push(const engine::Vector3& force) {
    // The force needs the dynamic body that ToDefaultState restores, as a kinematic body does not
    // respond to forces.
    ToDefaultState();
    if (engine::Rigidbody* body = _body.Get()) body->AddForce(force, engine::ForceMode::Force);
}

// Bypasses SwitchActivationTo: availability and the body's flags stay as they were.
void Item::Deactivate() {
    gameObject().SetActive(false);
    OnItemActiveChange(false);
}

void Item::StopMovement() {
    _transformMovement->Stop();
}

engine::Task<> Item::PickUpMove(float duration, TransformPoint point) {
    StopMovement();
    // The comparison uses the local rotation, so the item must already be under the holder's point
    // for the two to share one space. The point is taken by value because its rotation is
    // rewritten here.
    if (_invertOnCollection) point.Rotation = PickUpRotation(point.Rotation, transform().localRotation());
    co_await _transformMovement->MoveAll(transform(), TweenPoint(point, duration, engine::Ease::Linear), {});
}

engine::Task<> Item::Move(float duration, const TransformPoint& point, std::function<void()> action) {
    StopMovement();
    return _transformMovement->MoveAll(transform(), TweenPoint(point, duration, engine::Ease::Linear),
                                       std::move(action));
}

void Item::SetBody(engine::Rigidbody* body) {
    _body = body;
}

void Item::SetPositionPreset(std::shared_ptr<const Data::Presets::PositionPreset> preset) {
    _positionPreset = std::move(preset);
}

void Item::SetLayerObjects(const std::vector<engine::GameObject*>& objects) {
    _itemLayerObjects.assign(objects.begin(), objects.end());
}

void Item::OnDestroy() {
    // Listeners are told first, while the item is still whole and can be read through the
    // reference.
    OnDestruction.Invoke(*this);
    StopMovement();
}

}  // namespace MainGame::Items
