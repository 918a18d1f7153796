#pragma once

#include "platform/ports/ports.hpp"

namespace murk {

/// Takes the place of an ad network: it logs each call, every load succeeds in the next frame, and
/// an ad is a labelled box to close.
class AdNetworkStandIn final : public AdNetwork {
public:
    AdNetworkStandIn(SystemDialogs& dialogs, Log& log) : dialogs_{dialogs}, log_{log} {}

    void collect(std::vector<Reply>& replies) override;
    void set_up(std::string_view interstitial_id, std::string_view app_id) override;
    void load_interstitial() override;
    void show_interstitial() override;
    void load_rewarded_video(std::string_view id) override;
    void show_rewarded_video() override;

    void add_banner(std::string_view id, int type) override;
    void move_banner(Vec to) override;
    void remove_banner() override { note("remove banner"); }
    [[nodiscard]] Vec banner_size() const override { return ad_size; }

    void show_slot(int slot, Vec at) override;
    void move_slot(int slot, Vec to) override;
    void hide_slot(int slot) override;
    [[nodiscard]] Vec slot_size(int /*slot*/) const override { return ad_size; }

private:
    static constexpr Vec ad_size{320, 50};

    void note(const std::string& call) { log_.write("ads: " + call); }
    void answer(const char* type);

    SystemDialogs& dialogs_;
    Log& log_;
    std::vector<Reply> answers_;
};

} // namespace murk
