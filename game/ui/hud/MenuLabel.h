#pragma once
// A row of labels, one per value of an enumeration, of which one is picked (the difficulty row, the
// graphics row). A label is picked by its toggle turning on (a toggle group on the row keeps one on);
// the selector hears the picks of all its labels and reports them.
//
//   MenuLabel<T>          OnClicked(value) when its toggle turns on (turning off reports nothing)
//   MenuLabelSelector<T>  OnLabelClicked(value) after OnClick(value); SetDefaultLabel(value) picks the label
//                         of that value, for showing a stored setting
//
// Content: a label's "Image", "Toggle" and "_value"; a selector's "_variants" (its labels).

#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"

namespace MainGame::UI {

template <class T>
class MenuLabel : public engine::Behaviour {
public:
    MenuLabel() = default;
    MenuLabel(engine::Toggle& toggle, T value) : _toggle(toggle), _value(value) {}
    // A copy has the fields, not the subscribers.
    MenuLabel(const MenuLabel& other)
        : engine::Behaviour(other),
          _image(other._image),
          _toggle(other._toggle),
          _value(other._value),
          _grayscale(other._grayscale) {}
    void OnCloned(const engine::CloneMap& map) override {
        map.Remap(_image);
        map.Remap(_toggle);
    }

    // Raised with the label's value when its toggle turns on.
    engine::Event<T> OnClicked;

    [[nodiscard]] T Value() const { return _value; }
    [[nodiscard]] engine::Image* Image() const { return _image.Get(); }
    [[nodiscard]] engine::Toggle* Toggle() const { return _toggle.Get(); }

    // Picks this label; nothing in the generic label.
    virtual void Select() {}

    static void Describe(engine::Fields<MenuLabel>& f) {
        f.Ref("Image", &MenuLabel::_image)
            .Ref("Toggle", &MenuLabel::_toggle)
            .Field("_value", &MenuLabel::_value);
    }

protected:
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}

    void OnEnable() override {
        if (engine::Toggle* toggle = _toggle.Get()) {
            _toggleChanged = toggle->onValueChanged.Connect([this](bool isOn) {
                if (isOn) OnClicked.Invoke(_value);
            });
        }
        Subscribe();
    }
    void OnDisable() override {
        _toggleChanged.Reset();
        Unsubscribe();
    }

    [[nodiscard]] engine::Toggle& RequiredToggle() const {
        return engine::Required(_toggle, "MenuLabel", "Toggle");
    }

private:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Toggle> _toggle;
    T _value{};
    float _grayscale = 0.5f;  // kept for the designers; nothing here reads it
    engine::Subscription _toggleChanged;
};

template <class T>
class MenuLabelSelector : public engine::Behaviour {
public:
    MenuLabelSelector() = default;
    explicit MenuLabelSelector(std::vector<engine::Ref<MenuLabel<T>>> variants)
        : _variants(std::move(variants)) {}
    // A copy has the labels, not the subscribers.
    MenuLabelSelector(const MenuLabelSelector& other)
        : engine::Behaviour(other), _variants(other._variants) {}
    void OnCloned(const engine::CloneMap& map) override {
        for (auto& variant : _variants) map.Remap(variant);
    }

    // Raised with the picked label's value, after OnClick.
    engine::Event<T> OnLabelClicked;

    // Picks the first label of `labelType` (its Select), then OnSetLablel. Logs "SetDefaultLabel {0}";
    // engine::Exception "Label does not exists" when no label carries the value.
    void SetDefaultLabel(T labelType) {
        engine::Log::Info(engine::Format("SetDefaultLabel {0}", labelType));
        MenuLabel<T>* found = nullptr;
        for (const auto& variant : _variants) {
            if (variant && variant->Value() == labelType) {
                found = variant.Get();
                break;
            }
        }
        if (!found) throw engine::Exception("Label does not exists");
        found->Select();
        OnSetLablel(labelType);
    }

    [[nodiscard]] const std::vector<engine::Ref<MenuLabel<T>>>& Variants() const { return _variants; }

    static void Describe(engine::Fields<MenuLabelSelector>& f) {
        f.Ref("_variants", &MenuLabelSelector::_variants);
    }

protected:
    virtual void OnSetLablel(T) {}
    virtual void OnClick(T) {}

    void OnEnable() override {
        for (const auto& variant : _variants) {
            if (variant) _clicks.push_back(variant->OnClicked.Connect([this](T value) { Click(value); }));
        }
    }
    void OnDisable() override { _clicks.clear(); }

private:
    void Click(T value) {
        OnClick(value);
        OnLabelClicked.Invoke(value);
    }

    std::vector<engine::Ref<MenuLabel<T>>> _variants;
    std::vector<engine::Subscription> _clicks;
};

}  // namespace MainGame::UI
