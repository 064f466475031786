/*
 * Builds input scripts step by step and turns them into JSON. The building methods all append
 * through At, which refuses a negative frame before adding anything and keeps call order, and they
 * return the script so that calls can be chained.
 */
#include "engine/input/InputScript.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"

namespace engine {

InputScript& InputScript::At(int frame, const InputEvent& event) {
    if (frame < 0) throw ArgumentOutOfRangeException(Format("An input script frame cannot be {0}", frame));
    steps.push_back(
        InputScriptStep{frame, event.source, event.controller, event.element, event.value, event.position});
    return *this;
}

// Drag(10, (0, 0), (100, 0), 4) goes down at frame 10, moves to x = 25, 50, 75 and 100 at frames
// 11 to 14, and comes up at frame 15. The last move uses `to` itself, so rounding cannot miss the
// end point.
InputScript& InputScript::Drag(int frame, Vector2 from, Vector2 to, int moves) {
    if (moves < 1) throw ArgumentOutOfRangeException(Format("A drag needs a move, not {0}", moves));
    At(frame, InputEvent::PointerDown(from));
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        At(frame + i, InputEvent::PointerMove(i == moves ? to : from + (to - from) * t));
    }
    return At(frame + moves + 1, InputEvent::PointerUp(to));
}

JsonValue InputScript::ToJson() const {
    JsonValue list = JsonValue::array();
    for (const auto& step : steps) {
        JsonValue item = JsonValue::object();
        item["frame"] = step.frame;
        item["source"] = std::string(EnumName(step.source));
        if (!step.controller.empty()) item["controller"] = step.controller;
        item["element"] = step.element;
        if (step.source == InputSource::Pointer) {
            JsonValue position = JsonValue::array();
            position.push_back(json::FromFloat(step.position.x));
            position.push_back(json::FromFloat(step.position.y));
            item["position"] = std::move(position);
        } else {
            item["value"] = json::FromFloat(step.value);
        }
        list.push_back(std::move(item));
    }
    JsonValue out = JsonValue::object();
    out["steps"] = std::move(list);
    // Tests whether a seed is present, not its value, so a seed of 0 is written.
    if (seed) out["seed"] = *seed;
    return out;
}

}  // namespace engine
