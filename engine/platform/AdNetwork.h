#pragma once
// The ad-mediation service: the surface the game's ad wrapper drives (build the mediation manager with its
// consent flow, ask whether an ad of a kind is ready, show it, a banner, return-to-app ads) and the SDK's
// callbacks, always raised on the main thread at the frame's update point.
//
// LocalAdNetwork is the platform's own network: it fills, fails and closes ads by a script (an asset or a
// test) on the loop's real time, fills nothing while the device is offline, never pauses a frame and logs
// every call ("AdNetwork: Show Rewarded -> CompletedThenClosed").
// A real SDK would be another IAdNetwork, chosen at start by AdNetworkConfig::implementation.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

enum class AdKind { Interstitial, Rewarded };
std::string_view EnumName(AdKind kind);

// How one shown ad ends. The SDK always sends "closed" after "completed".
enum class AdOutcome {
    Closed,               // watched to its length, then closed (a rewarded ad: without the completed notice)
    Failed,               // failed to show
    CompletedThenClosed,  // watched to its length: completed, then closed
    ClosedEarly,          // closed half-way through its length, nothing earned
};
std::string_view EnumName(AdOutcome outcome);

enum class AdConsent { Granted, Denied };

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    // Builds the mediation manager; with the consent flow on, the player's answer is asked for and recorded
    // with the privacy-policy address shown beside it.
    virtual void Initialize(bool consentFlowEnabled, std::string_view privacyPolicyUrl) = 0;
    [[nodiscard]] virtual bool IsReady(AdKind kind) = 0;
    virtual void Show(AdKind kind) = 0;
    // The standard banner size, at the bottom right of the screen.
    virtual void CreateBanner() = 0;
    virtual void SetBannerActive(bool active) = 0;
    virtual void SetReturnAdsEnabled(bool enabled) = 0;

    Event<std::string> interstitialFailedToShow;  // the SDK's error text
    Event<> interstitialClosed;
    Event<std::string> rewardedFailedToShow;
    Event<> rewardedCompleted;
    Event<> rewardedClosed;
    Event<> bannerLoaded;
};

// The script of one ad kind of the local network.
struct LocalAdScript {
    // Seconds after initialisation (and after each shown ad) until an ad is loaded; none = never fills.
    std::optional<double> fillSeconds = 1.0;
    double lengthSeconds = 5.0;
    // How the next shows end, front first; when it runs dry: Closed for interstitials, CompletedThenClosed
    // for rewarded ads.
    std::deque<AdOutcome> outcomes;
};

struct LocalAdNetworkSettings {
    double initializeSeconds = 0;  // from Initialize until the SDK is up and starts loading
    AdConsent consent = AdConsent::Granted;
    LocalAdScript interstitial;
    LocalAdScript rewarded;
    std::optional<double> bannerLoadSeconds = 1.0;  // after CreateBanner; none = never loads

    // Reads the asset's object; a missing key keeps its default, null means never. Throws
    // engine::JsonException naming the key for a value of the wrong kind or an unknown outcome.
    [[nodiscard]] static LocalAdNetworkSettings FromJson(std::string_view json);
};

// Which network a run uses and its identifiers (content, never code).
struct AdNetworkConfig {
    std::string implementation = "local";
    std::string applicationId;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    std::string bannerUnitId;
    std::string privacyPolicyUrl;
    LocalAdNetworkSettings local;

    // {"implementation":"local","applicationId":...,"privacyPolicyUrl":...,"local":{...}}; throws
    // engine::JsonException on bad JSON.
    [[nodiscard]] static AdNetworkConfig FromJson(std::string_view json);
};

// Throws engine::Exception naming an implementation this build does not have.
[[nodiscard]] std::shared_ptr<IAdNetwork> CreateAdNetwork(const AdNetworkConfig& config);

class LocalAdNetwork final : public IAdNetwork {
public:
    struct ConsentRecord {
        AdConsent answer;
        std::string privacyPolicyUrl;
    };

    // Attaches to the current Application's update point.
    explicit LocalAdNetwork(LocalAdNetworkSettings settings = {});
    ~LocalAdNetwork() override;
    LocalAdNetwork(const LocalAdNetwork&) = delete;
    LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

    void Initialize(bool consentFlowEnabled, std::string_view privacyPolicyUrl) override;
    [[nodiscard]] bool IsReady(AdKind kind) override;
    void Show(AdKind kind) override;
    void CreateBanner() override;
    void SetBannerActive(bool active) override;
    void SetReturnAdsEnabled(bool enabled) override;

    // Scripting during a run (tests).
    void SetFillSeconds(AdKind kind, std::optional<double> seconds);
    void QueueOutcome(AdKind kind, AdOutcome outcome);

    // What happened, for tests and the log.
    [[nodiscard]] const std::vector<std::string>& Calls() const { return _calls; }
    [[nodiscard]] const std::optional<ConsentRecord>& Consent() const { return _consent; }
    [[nodiscard]] bool IsInitialized() const;
    [[nodiscard]] bool BannerLoaded() const { return _bannerLoaded; }
    [[nodiscard]] bool BannerActive() const { return _bannerActive; }
    [[nodiscard]] bool ReturnAdsEnabled() const { return _returnAds; }

private:
    struct Slot {
        LocalAdScript script;
        std::optional<double> readyAt;  // real time the loaded ad is ready; none while showing or never
        bool showing = false;
    };
    struct Pending {
        double at;
        std::uint64_t order;
        std::function<void()> deliver;
    };

    void Record(std::string call);
    void Schedule(double at, std::function<void()> deliver);
    void Deliver();
    void StartLoading(Slot& slot, double from);
    [[nodiscard]] bool Loaded(const Slot& slot) const;
    Slot& SlotOf(AdKind kind) { return kind == AdKind::Interstitial ? _interstitial : _rewarded; }
    [[nodiscard]] static double Now();

    LocalAdNetworkSettings _settings;
    Slot _interstitial;
    Slot _rewarded;
    std::optional<double> _initializedAt;
    std::optional<ConsentRecord> _consent;
    bool _bannerCreated = false;
    bool _bannerLoaded = false;
    bool _bannerActive = false;
    bool _returnAds = false;
    std::vector<std::string> _calls;
    std::vector<Pending> _pending;
    std::uint64_t _nextOrder = 0;
    std::shared_ptr<void> _phaseHandle;
};

}  // namespace engine
