#pragma once
// Lets editor-configured events show a dialog message: for its own time when _overrideTime, else for the
// visual settings' default message time. MessageEvent is a plain record nothing raises yet.
//
// Content ("type": "MessageSender"): "_overrideTime" (false), "_visualizationTime" (seconds).

#include <memory>
#include <string>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/game_state/VisualSettings.h"
#include "game/ui/Messenger.h"

namespace MainGame::UI {

class IMessageSender {
public:
    virtual ~IMessageSender() = default;
    virtual void ShowMessage(const std::string& text) = 0;
};

class MessageSender : public engine::Behaviour, public IMessageSender {
public:
    MessageSender() = default;
    MessageSender(bool overrideTime, float visualizationTime)
        : _overrideTime(overrideTime), _visualizationTime(visualizationTime) {}
    HUSH_CLONABLE(MessageSender)

    void Construct(std::shared_ptr<Messenger> messenger,
                   std::shared_ptr<const VisualSettings> visualSettings) {
        Messenger_ = std::move(messenger);
        _visualSettings = std::move(visualSettings);
    }

    // Does nothing before the container has injected the messenger.
    void ShowMessage(const std::string& text) override;

    static void Describe(engine::Fields<MessageSender>& f) {
        f.Field("_overrideTime", &MessageSender::_overrideTime)
            .Field("_visualizationTime", &MessageSender::_visualizationTime);
    }

private:
    bool _overrideTime = false;
    float _visualizationTime = 0;
    std::shared_ptr<Messenger> Messenger_;
    std::shared_ptr<const VisualSettings> _visualSettings;
};

struct MessageEvent {
    explicit MessageEvent(std::string message) : Message(std::move(message)) {}
    std::string Message;
};

}  // namespace MainGame::UI
