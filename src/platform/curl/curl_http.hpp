#pragma once

#include "platform/ports/services.hpp"

#include <memory>

namespace murk {

/// Plain HTTP that never holds up a frame. An answer that is too slow or too long counts as none.
class CurlHttp final : public Http {
public:
    static constexpr long time_limit_ms = 5000;
    static constexpr std::size_t longest_body = 64 << 10;

    CurlHttp();
    ~CurlHttp() override;

    int post(const std::string& url) override;
    void collect(std::vector<Reply>& replies) override;

private:
    struct Transfers;

    std::unique_ptr<Transfers> transfers_; ///< Made for the first request: most starts make none.
    int last_id_ = 0;
};

} // namespace murk
