#pragma once
// The content types of scene composition: the scene context, the scene installers, the level starter and
// the load screen.

namespace CompositeRoot {

void RegisterSceneContent();

}  // namespace CompositeRoot
