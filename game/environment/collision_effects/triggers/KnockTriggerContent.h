#pragma once
// Registers the collision and speculative collision triggers with engine::Content under their class names.

namespace Knock::Triggers {

void RegisterKnockTriggerContent();

}  // namespace Knock::Triggers
