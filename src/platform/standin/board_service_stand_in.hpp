#pragma once

#include "platform/ports/files.hpp"
#include "platform/ports/services.hpp"

#include <map>

namespace murk {

/// Takes the place of the online score board service: it keeps a top ten for each board in a file,
/// and answers in the next frame.
class BoardServiceStandIn final : public Http {
public:
    static constexpr std::string_view file_name = "score_boards.ini";

    /// The name of each token's board. A token is a secret, so the file holds only the names.
    using Names = std::map<std::string, std::string>;

    BoardServiceStandIn(Files& files, Names names) : files_{files}, names_{std::move(names)} {}

    int post(const std::string& url) override;
    void collect(std::vector<Reply>& replies) override;

private:
    Files& files_;
    Names names_;
    std::vector<Reply> answers_;
    int last_id_ = 0;
};

} // namespace murk
