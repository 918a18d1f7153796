#pragma once

#include "platform/ports/files.hpp"
#include "platform/ports/services.hpp"

namespace murk {

/// Takes the place of the online score board service: it keeps a top ten for each token in a file,
/// and answers in the next frame.
class BoardServiceStandIn final : public Http {
public:
    static constexpr std::string_view file_name = "score_boards.ini";

    explicit BoardServiceStandIn(Files& files) : files_{files} {}

    int post(const std::string& url) override;
    void collect(std::vector<Reply>& replies) override;

private:
    Files& files_;
    std::vector<Reply> answers_;
    int last_id_ = 0;
};

} // namespace murk
