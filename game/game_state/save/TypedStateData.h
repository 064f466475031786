#pragma once
// A preset state of one object: its id and the state it should have.

#include <string>

namespace MainGame::Serialization {

template <class T>
struct TypedStateData {
    std::string Id;
    T CurrentState{};

    friend bool operator==(const TypedStateData&, const TypedStateData&) = default;
};

}  // namespace MainGame::Serialization
