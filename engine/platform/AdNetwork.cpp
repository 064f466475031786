/*
 * Reads ad settings from JSON and plays the part of an ad network inside the process, with timings
 * and outcomes taken from a script. Time drives everything: calls store the moments at which
 * something becomes true or append a callback to `_pending`, and the Update phase handler runs the
 * callbacks that are due. An ad slot goes from loading to loaded to showing and, once the ad ends,
 * back to loading. Nothing counts as loaded until Initialize has been called and its delay has
 * passed. Requests are logged and kept in `_calls`, including those that change nothing.
 */
#include "engine/platform/AdNetwork.h"

#include <algorithm>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"
#include "engine/platform/Reachability.h"

namespace engine {

std::string_view EnumName(AdKind kind) {
    return kind == AdKind::Interstitial ? "Interstitial" : "Rewarded";
}

// These names are also the accepted spellings in the settings: ReadScript compares against them,
// so renaming one here changes what JSON is valid.
std::string_view EnumName(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Closed:
            return "Closed";
        case AdOutcome::Failed:
            return "Failed";
        case AdOutcome::CompletedThenClosed:
            return "CompletedThenClosed";
        case AdOutcome::ClosedEarly:
            return "ClosedEarly";
    }
    return "?";
}

namespace {

const char* Bool(bool value) {
    return value ? "True" : "False";
}

[[noreturn]] void Bad(std::string_view key, std::string_view expected, const JsonValue& found) {
    throw JsonException(std::string(key) + ": expected " + std::string(expected) + ", found " +
                        std::string(json::KindName(found)));
}

// Null when the key is absent, which the readers take as "keep the default". The pointer refers
// into `object`, so that must outlive its use.
const JsonValue* Member(const JsonValue& object, std::string_view key) {
    const auto it = object.find(std::string(key));
    return it == object.end() ? nullptr : &*it;
}

// An absent key leaves `out` as it was. Zero is accepted; a negative number or an explicit null
// throws.
void ReadSeconds(const JsonValue& object, std::string_view key, double& out) {
    if (const JsonValue* v = Member(object, key)) {
        if (!v->is_number() || v->get<double>() < 0) Bad(key, "a number of seconds", *v);
        out = v->get<double>();
    }
}

// null = never.
void ReadOptionalSeconds(const JsonValue& object, std::string_view key, std::optional<double>& out) {
    // Absent and null differ here: absent keeps the default already in `out`, null clears it.
    if (const JsonValue* v = Member(object, key)) {
        if (v->is_null()) {
            out.reset();
            return;
        }
        if (!v->is_number() || v->get<double>() < 0) Bad(key, "a number of seconds or null", *v);
        out = v->get<double>();
    }
}

void ReadString(const JsonValue& object, std::string_view key, std::string& out) {
    if (const JsonValue* v = Member(object, key)) {
        if (!v->is_string()) Bad(key, "a string", *v);
        out = v->get<std::string>();
    }
}

// `script` arrives holding the defaults and comes back with just the members present in the JSON
// replaced.
LocalAdScript ReadScript(const JsonValue& object, std::string_view key, LocalAdScript script) {
    const JsonValue* v = Member(object, key);
    if (!v) return script;
    if (!v->is_object()) Bad(key, "an object", *v);
    ReadOptionalSeconds(*v, "fillSeconds", script.fillSeconds);
    ReadSeconds(*v, "lengthSeconds", script.lengthSeconds);
    if (const JsonValue* list = Member(*v, "outcomes")) {
        if (!list->is_array()) Bad("outcomes", "an array", *list);
        // A given list replaces the default outcomes instead of adding to them, so an empty array
        // leaves nothing queued and Show uses its standard outcome for the kind.
        script.outcomes.clear();
        for (const JsonValue& item : *list) {
            const std::string name = item.is_string() ? item.get<std::string>() : std::string();
            std::optional<AdOutcome> outcome;
            for (AdOutcome o : {AdOutcome::Closed, AdOutcome::Failed, AdOutcome::CompletedThenClosed,
                                AdOutcome::ClosedEarly}) {
                if (EnumName(o) == name) outcome = o;
            }
            if (!outcome) {
                throw JsonException(
                    std::string(key) +
                    ".outcomes: expected Closed, Failed, CompletedThenClosed or ClosedEarly, "
                    "found " +
                    (item.is_string() ? "\"" + name + "\"" : std::string(json::KindName(item))));
            }
            script.outcomes.push_back(*outcome);
        }
    }
    return script;
}

LocalAdNetworkSettings ReadLocal(const JsonValue& object) {
    if (!object.is_object()) Bad("local", "an object", object);
    LocalAdNetworkSettings s;
    ReadSeconds(object, "initializeSeconds", s.initializeSeconds);
    if (const JsonValue* v = Member(object, "consent")) {
        // A value that is not a string equals neither name, so it ends in the same error as a
        // misspelt one.
        if (*v == "Granted") {
            s.consent = AdConsent::Granted;
        } else if (*v == "Denied") {
            s.consent = AdConsent::Denied;
        } else {
            Bad("consent", "\"Granted\" or \"Denied\"", *v);
        }
    }
    s.interstitial = ReadScript(object, "interstitial", s.interstitial);
    s.rewarded = ReadScript(object, "rewarded", s.rewarded);
    ReadOptionalSeconds(object, "bannerLoadSeconds", s.bannerLoadSeconds);
    return s;
}

}  // namespace

LocalAdNetworkSettings LocalAdNetworkSettings::FromJson(std::string_view text) {
    return ReadLocal(json::Parse(text));
}

AdNetworkConfig AdNetworkConfig::FromJson(std::string_view text) {
    // `root` stays a local for the whole function because Member hands out pointers into it.
    const JsonValue root = json::Parse(text);
    if (!root.is_object()) Bad("AdNetwork", "an object", root);
    AdNetworkConfig c;
    ReadString(root, "implementation", c.implementation);
    ReadString(root, "applicationId", c.applicationId);
    ReadString(root, "interstitialUnitId", c.interstitialUnitId);
    ReadString(root, "rewardedUnitId", c.rewardedUnitId);
    ReadString(root, "bannerUnitId", c.bannerUnitId);
    ReadString(root, "privacyPolicyUrl", c.privacyPolicyUrl);
    if (const JsonValue* local = Member(root, "local")) c.local = ReadLocal(*local);
    return c;
}

std::shared_ptr<IAdNetwork> CreateAdNetwork(const AdNetworkConfig& config) {
    if (config.implementation == "local") return std::make_shared<LocalAdNetwork>(config.local);
    throw Exception("Ad network \"" + config.implementation + "\" is not part of this build (known: local)");
}

// Each slot gets its own copy of its script, so using up outcomes or changing the fill time leaves
// `_settings` as configured. An Application must be current, since the handler is registered with
// it.
LocalAdNetwork::LocalAdNetwork(LocalAdNetworkSettings settings) : _settings(std::move(settings)) {
    _interstitial.script = _settings.interstitial;
    _rewarded.script = _settings.rewarded;
    _phaseHandle = Application::Current().AddPhaseHandler(Phase::Update, [this] { Deliver(); });
}

LocalAdNetwork::~LocalAdNetwork() = default;

double LocalAdNetwork::Now() {
    return Application::Current().GetClock().realtimeSinceStartup;
}

void LocalAdNetwork::Record(std::string call) {
    Log::Info("AdNetwork: " + call);
    _calls.push_back(std::move(call));
}

// `_nextOrder` breaks ties, so callbacks due at the same moment run in the order they were
// scheduled.
void LocalAdNetwork::Schedule(double at, std::function<void()> deliver) {
    _pending.push_back({at, _nextOrder++, std::move(deliver)});
}

// Callbacks wait for the update point even when due at once, so a caller never sees one inside its own call.
void LocalAdNetwork::Deliver() {
    const double now = Now();
    // Picks the earliest due entry afresh each turn, because a callback may schedule more. With
    // `now` at 5, entries (at 5, order 3), (at 4, order 4) and (at 4, order 2) run as orders 2, 4,
    // 3.
    while (true) {
        auto due = _pending.end();
        for (auto it = _pending.begin(); it != _pending.end(); ++it) {
            if (it->at <= now && (due == _pending.end() || it->at < due->at ||
                                  (it->at == due->at && it->order < due->order))) {
                due = it;
            }
        }
        if (due == _pending.end()) return;
        // Take the callback out and erase its entry before calling it: the call may add to
        // `_pending`, which could invalidate `due`.
        auto deliver = std::move(due->deliver);
        _pending.erase(due);
        deliver();
    }
}

bool LocalAdNetwork::IsInitialized() const {
    return _initializedAt && Now() >= *_initializedAt;
}

// Nothing fills while the device is offline.
bool LocalAdNetwork::Loaded(const Slot& slot) const {
    // The fill time keeps running while offline, so a slot whose `readyAt` has passed counts as
    // loaded as soon as the network is back.
    return IsInitialized() && !slot.showing && slot.readyAt && Now() >= *slot.readyAt &&
           Platform::InternetReachability() != NetworkReachability::NotReachable;
}

// Without a fill time `readyAt` stays empty and the slot never loads.
void LocalAdNetwork::StartLoading(Slot& slot, double from) {
    slot.readyAt.reset();
    if (slot.script.fillSeconds) slot.readyAt = from + *slot.script.fillSeconds;
}

void LocalAdNetwork::Initialize(bool consentFlowEnabled, std::string_view privacyPolicyUrl) {
    Record(std::string("Initialize consentFlow=") + Bool(consentFlowEnabled) +
           " privacyPolicy=" + std::string(privacyPolicyUrl));
    // Later calls are recorded but change neither the times nor the consent.
    if (_initializedAt) return;
    // Loading starts when initialization ends, not now: called at 10 with 2 seconds to initialize
    // and 3 to fill, the slot is ready at 15.
    const double at = Now() + _settings.initializeSeconds;
    _initializedAt = at;
    if (consentFlowEnabled) {
        _consent = ConsentRecord{_settings.consent, std::string(privacyPolicyUrl)};
        Log::Info(std::string("AdNetwork: consent ") +
                  (_settings.consent == AdConsent::Granted ? "granted" : "denied") + " (privacy policy " +
                  std::string(privacyPolicyUrl) + ")");
    }
    StartLoading(_interstitial, at);
    StartLoading(_rewarded, at);
}

bool LocalAdNetwork::IsReady(AdKind kind) {
    const Slot& slot = SlotOf(kind);
    const bool ready = Loaded(slot);
    Record("IsReady " + std::string(EnumName(kind)) + " -> " + Bool(ready));
    return ready;
}

void LocalAdNetwork::Show(AdKind kind) {
    Slot& slot = SlotOf(kind);
    const bool interstitial = kind == AdKind::Interstitial;
    const double now = Now();
    const bool ready = Loaded(slot);
    AdOutcome outcome = interstitial ? AdOutcome::Closed : AdOutcome::CompletedThenClosed;
    if (!ready) {
        outcome = AdOutcome::Failed;
    } else if (!slot.script.outcomes.empty()) {
        outcome = slot.script.outcomes.front();
        slot.script.outcomes.pop_front();
    }
    Record("Show " + std::string(EnumName(kind)) + " -> " + std::string(EnumName(outcome)));

    auto failed = [this, interstitial](std::string error) {
        if (interstitial) {
            interstitialFailedToShow.Invoke(error);
        } else {
            rewardedFailedToShow.Invoke(error);
        }
    };
    if (outcome == AdOutcome::Failed) {
        // A failure to show keeps a loaded ad loaded; the SDK's error text says why.
        Schedule(now, [failed, ready] { failed(ready ? "Ad failed to display" : "Ad not ready"); });
        return;
    }

    // From here until the ad ends the slot is not loaded, so a second Show of the same kind fails
    // as not ready.
    slot.showing = true;
    slot.readyAt.reset();
    // An ad of 30 seconds shown at 100 ends at 130, or at 115 when closed early.
    const double end =
        now + (outcome == AdOutcome::ClosedEarly ? slot.script.lengthSeconds / 2 : slot.script.lengthSeconds);
    Schedule(end, [this, kind, interstitial, outcome, end] {
        Slot& s = SlotOf(kind);
        // The slot is updated before the events fire, so a handler that calls IsReady or Show sees
        // the ad as over. The next load counts from `end` rather than from this update, so a late
        // frame does not delay it.
        s.showing = false;
        StartLoading(s, end);
        if (interstitial) {
            interstitialClosed.Invoke();
            return;
        }
        // Completion comes before closing; with other outcomes a rewarded ad reports the closing
        // alone.
        if (outcome == AdOutcome::CompletedThenClosed) rewardedCompleted.Invoke();
        rewardedClosed.Invoke();
    });
}

void LocalAdNetwork::CreateBanner() {
    Record("CreateBanner Standard BottomRight");
    if (_bannerCreated) return;
    _bannerCreated = true;
    _bannerActive = true;  // a new banner view shows itself once loaded unless told otherwise
    // With no load time the banner exists but never reports itself loaded. The time counts from
    // this call, whether or not Initialize has run.
    if (!_settings.bannerLoadSeconds) return;
    Schedule(Now() + *_settings.bannerLoadSeconds, [this] {
        _bannerLoaded = true;
        bannerLoaded.Invoke();
    });
}

void LocalAdNetwork::SetBannerActive(bool active) {
    Record(std::string("SetBannerActive ") + Bool(active));
    // Before the banner exists the request is just recorded; CreateBanner then starts it active
    // regardless.
    if (_bannerCreated) _bannerActive = active;
}

void LocalAdNetwork::SetReturnAdsEnabled(bool enabled) {
    Record(std::string("SetReturnAdsEnabled ") + Bool(enabled));
    _returnAds = enabled;
}

void LocalAdNetwork::SetFillSeconds(AdKind kind, std::optional<double> seconds) {
    Slot& slot = SlotOf(kind);
    slot.script.fillSeconds = seconds;
    // Restarts loading, even for a slot already loaded, but never from before initialization ends.
    // With that end at 12 and a fill time of 3, a call at 11 gives 15 and a call at 20 gives 23.
    // While an ad is showing, or before Initialize, the new time waits for the next StartLoading.
    if (!slot.showing && _initializedAt) StartLoading(slot, std::max(Now(), *_initializedAt));
}

void LocalAdNetwork::QueueOutcome(AdKind kind, AdOutcome outcome) {
    // Joins the end of the queue, behind scripted outcomes not yet used.
    SlotOf(kind).script.outcomes.push_back(outcome);
}

}  // namespace engine
