#include "engine/input/InputScript.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"

namespace engine {

InputScript& InputScript::At(int frame, const InputEvent& event) {
    if (frame < 0) throw ArgumentOutOfRangeException(Format("An input script frame cannot be {0}", frame));
    steps.push_back(InputScriptStep{frame, event.source, event.controller, event.element, event.value});
    return *this;
}

JsonValue InputScript::ToJson() const {
    JsonValue list = JsonValue::array();
    for (const auto& step : steps) {
        JsonValue item = JsonValue::object();
        item["frame"] = step.frame;
        item["source"] = std::string(EnumName(step.source));
        if (!step.controller.empty()) item["controller"] = step.controller;
        item["element"] = step.element;
        item["value"] = json::FromFloat(step.value);
        list.push_back(std::move(item));
    }
    JsonValue out = JsonValue::object();
    out["steps"] = std::move(list);
    if (seed) out["seed"] = *seed;
    return out;
}

}  // namespace engine
