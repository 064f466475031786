#pragma once
// The physical side of a loose item. ItemGrounding notices a landing contact and, after the frame's
// updates, returns the item to rest; ThrowItem makes the item throwable: it flies on "Projectile" until its
// first landing, and stuns the antagonist on the way.
//
// A landing counts once per physics step however many contacts it brings: the contact only raises a flag,
// and the late update grounds the item once.

#include "engine/content/Fields.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/interaction/IEnemyStun.h"
#include "game/interaction/IThrowable.h"
#include "game/items/Item.h"

namespace engine {
struct Collision;
}

namespace MainGame::Interaction {

class ItemGrounding : public engine::Behaviour, public virtual ILanding {
public:
    HUSH_CLONABLE(ItemGrounding)
    static void Describe(engine::Fields<ItemGrounding>& f) {
        f.Ref("Item", &ItemGrounding::_item).Ref("Body", &ItemGrounding::_body);
    }

    // The mask of "Default", "Door", "Transparent", "Movable" and "Interaction".
    ItemGrounding();
    ItemGrounding(const ItemGrounding& other);

    [[nodiscard]] Items::Item* Item() const { return _item.Get(); }
    [[nodiscard]] engine::Rigidbody* Body() const { return _body.Get(); }
    [[nodiscard]] int Mask() const { return _mask; }
    [[nodiscard]] bool IsGrounded() const { return _isGrounded; }
    // Tests and tools (the editor fills these from the template).
    void SetItem(Items::Item* item) { _item = item; }
    void SetBody(engine::Rigidbody* body) { _body = body; }

protected:
    // Whether a contact counts as landing: the other side lies on a layer of the mask.
    [[nodiscard]] virtual bool ValidateCollision(const engine::Collision& collision) const;
    virtual void OnGrounding() {}

    void OnCollisionEnter(const engine::Collision& collision) override;
    // Continuous speculative detection, the item back at rest, OnGrounding, then OnTouchCollider.
    void LateUpdate() override;

    [[nodiscard]] Items::Item& RequiredItem() const;

private:
    engine::Ref<Items::Item> _item;
    engine::Ref<engine::Rigidbody> _body;
    int _mask = 0;
    bool _isGrounded = false;
};

class ThrowItem final : public ItemGrounding, public IThrowable, public AntagonistBrain::Stun::IEnemyStun {
public:
    HUSH_CLONABLE(ThrowItem)
    static void Describe(engine::Fields<ThrowItem>& f) {
        f.Base<ItemGrounding>().Field("_throwForce", &ThrowItem::_throwForce);
    }

    ThrowItem() = default;
    ThrowItem(const ThrowItem& other)
        : ILanding(other), ItemGrounding(other), IThrowable(other), _throwForce(other._throwForce) {}

    [[nodiscard]] float Force() const override { return _throwForce; }
    // Pushes the item (back in the world, the force added once), puts it on "Projectile" with continuous
    // dynamic detection until it lands, then raises OnThrow.
    void Throw(const engine::Vector3& force) override;
    void ChangeForce(float force) override { _throwForce = force; }

    [[nodiscard]] AntagonistBrain::States::EnemyStunType StunType() const override {
        return AntagonistBrain::States::EnemyStunType::Brick;
    }
    [[nodiscard]] bool CanStun() const override { return _canStun; }
    void SetActiveStun(bool active) override { _canStun = active; }

    // Thrown and not landed yet.
    [[nodiscard]] bool Pushed() const { return _pushed; }

protected:
    // Only a thrown item lands, and only once per throw.
    [[nodiscard]] bool ValidateCollision(const engine::Collision& collision) const override;
    void OnGrounding() override { _pushed = false; }

private:
    float _throwForce = 0;
    bool _canStun = true;
    bool _pushed = false;
};

}  // namespace MainGame::Interaction
