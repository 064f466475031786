/*
 * Serves as the base of a concrete character movement, which supplies the speed model and may
 * change the velocity, the sensor range and the reaction to ground changes through virtual hooks.
 * OnEnable finds the mover and starts listening to it, and OnDisable brings it to rest and stops
 * listening. Without a mover, Move still computes a velocity and runs the velocity hook, but
 * nothing receives the result.
 */
#pragma once
// Camera-relative walking over the character mover. Once per physics step Move turns the stick into a
// velocity: the camera's right and forward laid flat onto the body's ground plane, times the speed model's
// speed, then the derived movement's hook (gravity, ladders) adds to it before the mover takes it.

#include <limits>
#include <memory>
#include <type_traits>

#include "engine/math/Math.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/IChangableTransform.h"
#include "game/game_state/IMovable.h"
#include "game/player/CameraMotion.h"
#include "game/player/ISpeedModel.h"

namespace MainGame::Character {

template <class T>
class BaseMovement : public engine::Behaviour,
                     public IMovable,
                     public AntagonistBrain::Movement::IChangableTransform {
    static_assert(std::is_base_of_v<ISpeedModel, T>, "the speed model must be an ISpeedModel");

public:
    // Injection: the speed model, and the camera whose forward and right the stick follows.
    void Construct(CameraMotion& cameraMotion) {
        // Made here or on first use, not in a constructor, where the derived class's override
        // could not be reached yet. Constructing again destroys the former model, so a reference
        // taken from SpeedModel() must not be kept across it.
        _speedModel = GetSpeedModel();
        if (engine::Camera* camera = cameraMotion.Camera()) _camera = &camera->transform();
    }
    // The camera transform without the camera controller (tests, tools).
    void SetCamera(engine::Transform& camera) { _camera = &camera; }

    void Move(float forward, float side) override {
        if (!_speedModel) _speedModel = GetSpeedModel();
        engine::CharacterMover* mover = _mover.Get();
        // The probe comes before the direction and the hooks, so whatever they ask of the mover is
        // asked after this step's probe.
        if (mover) mover->ProbeGround();
        engine::Vector3 velocity = CalculateMovementDirection(forward, side) * _speedModel->CurrentSpeed();
        // The hook gets the velocity after the speed has been applied, so what it adds, such as a
        // fall speed, is not scaled by the walking speed.
        UpdateVelocity(velocity);
        if (mover) {
            mover->SetExtendedSensorRange(IsExtendSensorRange());
            mover->SetVelocity(velocity);
        }
    }

    void SetPosition(const engine::Vector3& position) override { transform().SetPosition(position); }
    void SetRotation(const engine::Quaternion& rotation) override { transform().SetRotation(rotation); }
    void SetPositionAndRotation(const engine::Vector3& position,
                                const engine::Quaternion& rotation) override {
        transform().SetPositionAndRotation(position, rotation);
    }
    [[nodiscard]] engine::Vector3 Position() const override { return transform().position(); }
    [[nodiscard]] engine::Quaternion Rotation() const override { return transform().rotation(); }

    // Without a mover the body counts as not grounded.
    [[nodiscard]] bool IsGrounded() const { return _mover && _mover->isGrounded(); }
    // The camera's full forward, pitch included, unlike the flattened direction that Move uses.
    [[nodiscard]] engine::Vector3 GetForward() const { return CameraTransform().forward(); }
    [[nodiscard]] T& SpeedModel() {
        if (!_speedModel) _speedModel = GetSpeedModel();
        return *_speedModel;
    }
    [[nodiscard]] engine::CharacterMover* Mover() const { return _mover.Get(); }

protected:
    // The caller owns the result and uses it without a null check, so an override must return a
    // model.
    [[nodiscard]] virtual std::unique_ptr<T> GetSpeedModel() = 0;
    [[nodiscard]] virtual bool IsExtendSensorRange() { return IsGrounded(); }
    virtual void UpdateVelocity(engine::Vector3& /*velocity*/) {}
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    virtual void GroundedChanged() {}

    // The stick as a flat camera direction, no longer than 1: diagonals are not faster than straight input.
    [[nodiscard]] virtual engine::Vector3 CalculateMovementDirection(float forward, float side) {
        engine::Vector3 v = FlatCameraDirection(forward, side);
        // Only longer vectors are cut. With a level camera, forward 1 and side 1 give a length of
        // about 1.41, brought back to 1, while forward 0.5 alone stays 0.5 and walks at half
        // speed.
        if (engine::Vector::Magnitude(v) > 1) v = engine::Vector::Normalized(v);
        return v;
    }

    [[nodiscard]] engine::Vector3 FlatCameraDirection(float forward, float side) const {
        const engine::Transform& camera = CameraTransform();
        // Each axis is flattened and brought back to full length by itself, so pitch does not slow
        // the walk: a camera looking 60 degrees down has a flat forward part of 0.5, which is
        // stretched to 1 before the stick scales it.
        return OnGroundPlane(camera.right()) * side + OnGroundPlane(camera.forward()) * forward;
    }

    [[nodiscard]] engine::Vector3 OnGroundPlane(const engine::Vector3& v) const {
        const engine::Vector3 normal = transform().up();
        engine::Vector3 projected = v;
        // An up vector of practically zero length defines no plane, so the input is then only
        // normalised.
        if (engine::Vector::SqrMagnitude(normal) >= std::numeric_limits<float>::min()) {
            projected = engine::Vector::ProjectOnPlane(v, normal);
        }
        return engine::Vector::Normalized(projected);
    }

    [[nodiscard]] const engine::Transform& CameraTransform() const {
        // With no camera set, or once it is gone, the stick follows the body's own axes.
        return _camera ? *_camera : transform();
    }

    void OnEnable() override {
        // The mover is looked up once and kept; if there is none, the next enabling tries again.
        if (!_mover) _mover = GetComponent<engine::CharacterMover>();
        if (!_mover) return;
        _mover->SetEnabled(true);
        // The new state is not passed on, so an override of GroundedChanged has to ask IsGrounded.
        _grounded = _mover->OnGroundedChanged.Connect([this](bool) { GroundedChanged(); });
        Subscribe();
    }

    void OnDisable() override {
        if (engine::CharacterMover* mover = _mover.Get()) {
            // The velocity is cleared before the mover is switched off, so the last walking
            // velocity is not left in it for the next enabling.
            mover->SetVelocity({0, 0, 0});
            mover->SetExtendedSensorRange(true);
            mover->SetEnabled(false);
            _grounded.Reset();
            Unsubscribe();
        }
    }

    engine::Ref<engine::CharacterMover> _mover;
    engine::Ref<engine::Transform> _camera;
    std::unique_ptr<T> _speedModel;
    engine::Subscription _grounded;
};

}  // namespace MainGame::Character
