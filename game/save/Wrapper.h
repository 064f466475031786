#pragma once
// A record whose value is not an object (an array, a number, a plain structure) is written as {"Data": ...}.

#include <utility>

#include "engine/json/RecordFields.h"

namespace MainGame::Serialization {

template <class T>
struct Wrapper {
    T Data{};

    Wrapper() = default;
    explicit Wrapper(T data) : Data(std::move(data)) {}

    static void Describe(engine::RecordFields<Wrapper>& f) { f.Field("Data", &Wrapper::Data); }
};

}  // namespace MainGame::Serialization
