#pragma once
// The user-interface widgets: components on scene objects, driven by the input layer or by tests.
//   CanvasGroup.h    opacity and input of a branch of the tree
//   Graphic.h        Graphic, Image, Text
//   Dropdown.h, Slider.h, Toggle.h (and ToggleGroup)
//   PointerInput.h   pointer hit test and clicks
//   RectTransform.h  the layout of an object's rectangle on the screen

namespace engine::UI {

// Registers "CanvasGroup", "Image", "Text", "Dropdown", "Slider", "Toggle", "ToggleGroup" and "RectTransform"
// with the content registry (engine/content/Content.h). Safe to call more than once.
void RegisterContent();

}  // namespace engine::UI
