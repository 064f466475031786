#pragma once
// The saved forms of a position and a rotation inside records: {"x":..,"y":..,"z":..} and the same with "w".
// A record that lacks a member reads it as 0, so a missing rotation is the all-zero quaternion. Both convert
// to and from the engine's types implicitly, so a record field reads like the value it stands for.

#include "engine/json/RecordFields.h"
#include "engine/math/Types.h"

namespace MainGame::Serialization {

struct SavedVector3 {
    float x = 0, y = 0, z = 0;

    SavedVector3() = default;
    SavedVector3(const engine::Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    operator engine::Vector3() const { return {x, y, z}; }

    friend bool operator==(const SavedVector3&, const SavedVector3&) = default;

    static void Describe(engine::RecordFields<SavedVector3>& f) {
        f.Field("x", &SavedVector3::x).Field("y", &SavedVector3::y).Field("z", &SavedVector3::z);
    }
};

struct SavedQuaternion {
    float x = 0, y = 0, z = 0, w = 0;

    SavedQuaternion() = default;
    SavedQuaternion(const engine::Quaternion& q) : x(q.x), y(q.y), z(q.z), w(q.w) {}
    operator engine::Quaternion() const { return {w, x, y, z}; }

    friend bool operator==(const SavedQuaternion&, const SavedQuaternion&) = default;

    static void Describe(engine::RecordFields<SavedQuaternion>& f) {
        f.Field("x", &SavedQuaternion::x)
            .Field("y", &SavedQuaternion::y)
            .Field("z", &SavedQuaternion::z)
            .Field("w", &SavedQuaternion::w);
    }
};

}  // namespace MainGame::Serialization
