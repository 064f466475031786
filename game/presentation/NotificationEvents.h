/*
 * Each action holds a reference to its notification, filled from content through Describe or in
 * code through the constructor, and acts on it in TryInvoke. Adding a phrase only extends the
 * list; a start action is what sets the phrases going. Phrases can also be added to a running
 * notification, which draws from the current list at each turn.
 */
#pragma once
// Scene event actions that drive a phrase notification: feed it a phrase, start it, stop it. Each answers
// true.

#include <utility>

#include "engine/content/Fields.h"
#include "engine/scene/Ref.h"
#include "game/core/events/IEvent.h"
#include "game/presentation/PhraseNotification.h"

namespace MainGame::Events {

// Every invocation appends again, so an action fired twice leaves two entries of the same phrase
// to draw from.
class AddNotificationPhrase final : public IEvent {
public:
    static void Describe(engine::Fields<AddNotificationPhrase>& f) {
        f.Ref("_notification", &AddNotificationPhrase::_notification)
            .Asset("_phrase", &AddNotificationPhrase::_phrase);
    }

    AddNotificationPhrase() = default;
    AddNotificationPhrase(engine::Ref<Presentation::PhraseNotification> notification,
                          Presentation::PhraseNotification::Phrase phrase)
        : _notification(notification), _phrase(std::move(phrase)) {}

    bool TryInvoke() override;

private:
    engine::Ref<Presentation::PhraseNotification> _notification;
    // May be empty, in which case AddPhrase ignores it.
    Presentation::PhraseNotification::Phrase _phrase;
};

// Starting a running notification begins its gap anew, so a trigger that fires more often than the
// gap keeps postponing the phrase.
class StartNotification final : public IEvent {
public:
    static void Describe(engine::Fields<StartNotification>& f) {
        f.Ref("_notification", &StartNotification::_notification);
    }

    StartNotification() = default;
    explicit StartNotification(engine::Ref<Presentation::PhraseNotification> notification)
        : _notification(notification) {}

    bool TryInvoke() override;

private:
    engine::Ref<Presentation::PhraseNotification> _notification;
};

// The phrases stay in the list, so a later StartNotification can use them again.
class StopNotification final : public IEvent {
public:
    static void Describe(engine::Fields<StopNotification>& f) {
        f.Ref("_notification", &StopNotification::_notification);
    }

    StopNotification() = default;
    explicit StopNotification(engine::Ref<Presentation::PhraseNotification> notification)
        : _notification(notification) {}

    bool TryInvoke() override;

private:
    engine::Ref<Presentation::PhraseNotification> _notification;
};

}  // namespace MainGame::Events
