/*
 * Turns physics contacts into a single landing of a loose item. A contact that passes
 * ValidateCollision raises _isGrounded, and the next LateUpdate lowers it and brings the item to
 * rest. ThrowItem narrows the check with _pushed, which Throw sets and OnGrounding clears, so
 * contacts outside a throw are ignored.
 */
#include "game/items/ItemGrounding.h"

#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

namespace MainGame::Interaction {

ItemGrounding::ItemGrounding()
    : _mask(engine::LayerMask::GetMask({"Default", "Door", "Transparent", "Movable", "Interaction"})) {}

ItemGrounding::ItemGrounding(const ItemGrounding& other)
    : ILanding(other), engine::Behaviour(other), _item(other._item), _body(other._body), _mask(other._mask) {}

Items::Item& ItemGrounding::RequiredItem() const {
    return engine::Required(_item, "ItemGrounding", "Item");
}

bool ItemGrounding::ValidateCollision(const engine::Collision& collision) const {
    if (!collision.collider) return false;
    const int layer = collision.gameObject().layer();
    // A layer number selects one bit: layer 3 gives 1 << 3 = 8, and the contact counts only if the
    // mask holds that bit.
    return (_mask & (1 << layer)) != 0;
}

void ItemGrounding::OnCollisionEnter(const engine::Collision& collision) {
    if (ValidateCollision(collision)) _isGrounded = true;
}

void ItemGrounding::LateUpdate() {
    if (!_isGrounded) return;
    _isGrounded = false;
    if (engine::Rigidbody* body = _body.Get())
        body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousSpeculative);
    RequiredItem().ToDefaultState();
    // Runs before OnTouchCollider, so its listeners already find a thrown item's Pushed() false.
    OnGrounding();
    OnTouchCollider.Invoke();
}

void ThrowItem::Throw(const engine::Vector3& force) {
    Items::Item& item = RequiredItem();
    item.Push(force);
    item.SetLayer(engine::LayerMask::NameToLayer("Projectile"));
    if (engine::Rigidbody* body = Body())
        body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    _pushed = true;
    OnThrow.Invoke();
}

bool ThrowItem::ValidateCollision(const engine::Collision& collision) const {
    return _pushed && ItemGrounding::ValidateCollision(collision);
}

}  // namespace MainGame::Interaction
