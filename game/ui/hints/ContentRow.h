#pragma once
// One row of hint icons on the hints page: it takes elements until it is full. The count only grows, so a
// row that once was full stays full for the page's life.
//
// Content ("type": "ContentRow"): "_parent" (the transform the elements go under), "_maxElements" (int).

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace MainGame::Hints {

class ContentRow : public engine::Behaviour {
public:
    ContentRow() = default;
    ContentRow(engine::Transform& parent, int maxElements) : _parent(&parent), _maxElements(maxElements) {}
    HUSH_CLONABLE(ContentRow)
    void OnCloned(const engine::CloneMap& map) override { map.Remap(_parent); }

    [[nodiscard]] int MaxElements() const { return _maxElements; }
    [[nodiscard]] int ElementsNumber() const { return _elementsNumber; }

    // Places `element` under the row's parent (keeping its local pose) while the row has room.
    bool TryAddElement(engine::Transform& element);

    static void Describe(engine::Fields<ContentRow>& f) {
        f.Ref("_parent", &ContentRow::_parent).Field("_maxElements", &ContentRow::_maxElements);
    }

private:
    engine::Ref<engine::Transform> _parent;
    int _maxElements = 0;
    int _elementsNumber = 0;
};

}  // namespace MainGame::Hints
