#pragma once
// The user-interface widgets: components on scene objects, driven by the input layer or by tests.
//   Canvas.h         canvases, their scaler and raycaster; screen rectangles and the pointer's hit test
//   CanvasGroup.h    opacity and input of a branch of the tree
//   Graphic.h        Graphic, Image, Text
//   Selectable.h     the base of the widgets: Button.h, Dropdown.h, InputField.h, Slider.h, Toggle.h
//   ScrollRect.h, LayoutGroup.h (horizontal and vertical), UiEffect.h
//   Localization.h   term -> text tables per language, and the Localizer on a Text
//   PointerInput.h   pointer events, their handlers, and the per-object hit test
//   RectTransform.h  the layout of an object's rectangle on the screen
//   TouchInput.h     touch buttons, stick and look area feeding the input map's touch joystick
//   UiPointer.h      a real pointer's down, move and up, dispatched by the hit test
//   UiDriver.h       clicks, drags and typing by path for tests, with the reason when refused

namespace engine::UI {

// Registers "CanvasGroup", "Image", "Text", "Dropdown", "Slider", "Toggle", "ToggleGroup", "RectTransform",
// "Canvas", "CanvasScaler", "GraphicRaycaster", "Button", "InputField", "ScrollRect",
// "HorizontalLayoutGroup", "VerticalLayoutGroup", "UiEffect", "Localizer", "TouchButton", "TouchStick" and
// "TouchLookArea" with the content registry (engine/content/Content.h). Safe to call more than once.
void RegisterContent();

}  // namespace engine::UI
