#pragma once
// One sub-task and how it completes, by the kind of its element.

#include <memory>
#include <string>

#include "game/items/BlueprintConfig.h"
#include "game/items/Item.h"
#include "game/ui/hints/HintsSystem.h"
#include "game/ui/hints/TaskData.h"

namespace MainGame::Hints {

class ITaskHint {
public:
    virtual ~ITaskHint() = default;
    [[nodiscard]] virtual const std::string& Id() const = 0;
    // Only ever goes from false to true.
    [[nodiscard]] virtual bool Completed() const = 0;
    [[nodiscard]] virtual const std::shared_ptr<const Data::Hints::HintData>& LinkTo() const = 0;
    virtual void OnItemPlacedToWorkbench(const Items::Item& item) = 0;
    virtual void OnBlueprintAddedToWorkbench(const Items::BlueprintConfig& blueprint) = 0;
    virtual void OnHintDone() = 0;
};

// What every kind shares; each kind reacts to its own notification and ignores the others.
class TaskHint : public ITaskHint {
public:
    TaskHint(std::shared_ptr<const TaskElementData> element, bool completed)
        : _element(std::move(element)), _completed(completed) {}

    [[nodiscard]] const std::string& Id() const override { return _element->Id; }
    [[nodiscard]] bool Completed() const override { return _completed; }
    [[nodiscard]] const std::shared_ptr<const Data::Hints::HintData>& LinkTo() const override {
        return _element->LinkTo;
    }
    void OnItemPlacedToWorkbench(const Items::Item&) override {}
    void OnBlueprintAddedToWorkbench(const Items::BlueprintConfig&) override {}
    void OnHintDone() override {}

protected:
    std::shared_ptr<const TaskElementData> _element;
    bool _completed;
};

class WorkbenchBlueprintTaskHint final : public TaskHint {
public:
    using TaskHint::TaskHint;
    void OnBlueprintAddedToWorkbench(const Items::BlueprintConfig& blueprint) override;
};

// Completes when an item of the element's kind lands on the workbench.
class WorkbenchBasketTaskHint final : public TaskHint {
public:
    using TaskHint::TaskHint;
    void OnItemPlacedToWorkbench(const Items::Item& item) override;
};

class DefaultTaskHint final : public TaskHint {
public:
    DefaultTaskHint(std::shared_ptr<const TaskElementData> element, bool completed,
                    std::shared_ptr<const HintsSystem> hintsSystem)
        : TaskHint(std::move(element), completed), _hintsSystem(std::move(hintsSystem)) {}
    void OnHintDone() override;

private:
    std::shared_ptr<const HintsSystem> _hintsSystem;
};

class TaskHintFactory {
public:
    explicit TaskHintFactory(std::shared_ptr<const HintsSystem> hintsSystem)
        : _hintsSystem(std::move(hintsSystem)) {}

    // The kind that matches the element's type; any other value is engine::NotImplementedException.
    [[nodiscard]] std::shared_ptr<ITaskHint> Create(std::shared_ptr<const TaskElementData> element,
                                                    bool completed) const;

private:
    std::shared_ptr<const HintsSystem> _hintsSystem;
};

}  // namespace MainGame::Hints
