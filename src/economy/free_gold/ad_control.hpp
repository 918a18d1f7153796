#pragma once

#include "shell/object.hpp"

namespace murk {

/// Talks to the ad network, on phones only, and pays for rewarded videos. A room with an ad button needs one.
class AdControl final : public Object {
public:
    [[nodiscard]] bool interstitial_loaded() const { return interstitial_loaded_; }
    [[nodiscard]] bool rewarded_loaded() const { return rewarded_loaded_; }

    void add_banner() const;
    void load_video() const;
    // Each shows the ad if there is one, and else asks for one.
    void offer_interstitial();
    void offer_video();

private:
    enum Alarm { video_award };

    void on_room_start() override;
    void on_reply(const Reply& reply) override;
    void on_alarm(int alarm) override;

    /// This phone's setting for one of the network's ids.
    [[nodiscard]] std::string id(std::string_view name, std::string_view fallback) const;

    std::string banner_id_;
    std::string rewarded_id_;
    bool interstitial_loaded_ = false;
    bool rewarded_loaded_ = false;
};

[[nodiscard]] AdControl& ad_control(const Object& from);

/// Where an ad of that size stands when it is centred on the bottom edge of the window.
[[nodiscard]] Vec bottom_centre(const Window& window, Vec ad_size);

} // namespace murk
