/*
 * Registers the UI components with the content registry, pairing each class with the type name
 * that content uses for it. A name changed here no longer matches content written with the old
 * one.
 */
#include "engine/ui/UI.h"

#include "engine/content/Content.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchInput.h"
#include "engine/ui/UiEffect.h"

namespace engine::UI {

void RegisterContent() {
    Content::RegisterComponent<CanvasGroup>("CanvasGroup");
    Content::RegisterComponent<Image>("Image");
    Content::RegisterComponent<Text>("Text");
    Content::RegisterComponent<Dropdown>("Dropdown");
    Content::RegisterComponent<Slider>("Slider");
    // A toggle and its group are separate components, so each has its own entry; a toggle's
    // "group" field refers to the second.
    Content::RegisterComponent<Toggle>("Toggle");
    Content::RegisterComponent<ToggleGroup>("ToggleGroup");
    // Also the type that a ScrollRect's "content" field refers to.
    Content::RegisterComponent<RectTransform>("RectTransform");
    Content::RegisterComponent<Canvas>("Canvas");
    Content::RegisterComponent<CanvasScaler>("CanvasScaler");
    Content::RegisterComponent<GraphicRaycaster>("GraphicRaycaster");
    Content::RegisterComponent<Button>("Button");
    Content::RegisterComponent<InputField>("InputField");
    Content::RegisterComponent<ScrollRect>("ScrollRect");
    Content::RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    Content::RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
    Content::RegisterComponent<UiEffect>("UiEffect");
    Content::RegisterComponent<Localizer>("Localizer");
    // The touch controls look up their joystick by tag only when they send, so registering them
    // needs no input manager to exist yet.
    Content::RegisterComponent<TouchButton>("TouchButton");
    Content::RegisterComponent<TouchStick>("TouchStick");
    Content::RegisterComponent<TouchLookArea>("TouchLookArea");
}

}  // namespace engine::UI
