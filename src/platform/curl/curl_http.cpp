/*
 * Runs HTTP posts without holding up the caller: post() starts a transfer on a shared curl multi
 * handle and returns its id at once, and collect() drives the transfers and turns finished ones
 * into replies. Both work on one Transfers object, made at the first post, which owns the handles.
 * Transfers move on only while collect() runs, so it has to be called again and again.
 */
#include "platform/curl/curl_http.hpp"

#include <curl/curl.h>

#include <map>

namespace murk {
namespace {

struct Request {
    int id = 0;
    std::string body{};
};

std::size_t take_body(char* bytes, std::size_t /*one*/, std::size_t count, void* request) {
    std::string& body = static_cast<Request*>(request)->body;
    // Taking fewer bytes than were offered makes curl fail the transfer, so collect() reports
    // status 0 and no body. With 65,000 bytes held, 600 more would make 65,600, over the 65,536
    // allowed.
    if (body.size() + count > CurlHttp::longest_body) return 0; // Ends the transfer.
    body.append(bytes, count);
    return count;
}

} // namespace

struct CurlHttp::Transfers {
    CURLM* multi = curl_multi_init();
    std::map<CURL*, Request> requests;

    Transfers() = default;
    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;
    ~Transfers() {
        // end() erases the entry, so each round starts from the new first one. The easy handles
        // have to leave before the multi handle is cleaned up.
        while (!requests.empty())
            end(requests.begin()->first);
        curl_multi_cleanup(multi);
    }

    void end(CURL* transfer) {
        curl_multi_remove_handle(multi, transfer);
        curl_easy_cleanup(transfer);
        requests.erase(transfer);
    }
};

CurlHttp::CurlHttp() = default;
CurlHttp::~CurlHttp() = default;

int CurlHttp::post(const std::string& url) {
    CURL* transfer = curl_easy_init();
    if (!transfers_) transfers_ = std::make_unique<Transfers>();
    // Curl keeps the address of this record until the transfer ends. A map's entries stay where
    // they are while others come and go, which a vector's would not.
    Request& request = transfers_->requests[transfer] = {++last_id_};

    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http");
    // Empty fields still make the request a POST, with a body of no bytes.
    curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, "");
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, time_limit_ms);
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT,
                     1L); // A name lookup that hangs is left behind, not waited for.
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, take_body);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &request);
    curl_multi_add_handle(transfers_->multi, transfer);
    return request.id;
}

void CurlHttp::collect(std::vector<Reply>& replies) {
    if (!transfers_ || transfers_->requests.empty()) return;
    int unused = 0;
    curl_multi_perform(transfers_->multi, &unused);
    while (const CURLMsg* done = curl_multi_info_read(transfers_->multi, &unused)) {
        Request& request = transfers_->requests[done->easy_handle];
        long status = 0;
        // A transfer that failed leaves the status at 0, while an HTTP error such as 404 is a
        // finished transfer and keeps its own status and body.
        if (done->data.result == CURLE_OK)
            curl_easy_getinfo(done->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        replies.push_back(
            reply(request.id, static_cast<double>(status), status == 0 ? "" : std::move(request.body)));
        // Has to come last: it frees the record that `request` refers to, and the message in
        // `done` does not outlive the handle's removal.
        transfers_->end(done->easy_handle);
    }
}

} // namespace murk
