/*
 * Serves score board requests from a local ini file with one section per board. A request is
 * worked out in full inside post, file access included, and only its reply waits for collect. The
 * token in the address selects the board; after that the request either reads the top ten or
 * enters a score, which rewrites the file. Nothing is cached between requests.
 */
#include "platform/standin/board_service_stand_in.hpp"

#include "platform/frame/hand_over.hpp"
#include "platform/frame/ini.hpp"
#include "platform/frame/reals.hpp"
#include "platform/frame/url.hpp"
#include "platform/frame/utf8.hpp"
#include "platform/json/json.hpp"

namespace murk {
namespace {

constexpr std::size_t rows_kept = 10;
constexpr std::size_t longest_name = 64;

enum Status { ok = 200, bad_request = 400, server_error = 500 };

struct Answer {
    Status status;
    std::string body{};
};

struct Entry {
    std::string name;
    double score = 0;
};

// Rows count from 0 in the code and from 1 in keys: row 0 has p1 and s1, row 9 has p10 and s10.
std::string key(char letter, std::size_t row) {
    return letter + std::to_string(row + 1);
}

/// Best first. A row that has been damaged is left out.
std::vector<Entry> read_board(const Ini& file, const std::string& section) {
    std::vector<Entry> board;
    for (std::size_t row = 0; row < rows_kept; ++row)
        if (const auto score = to_number(file.find(section, key('s', row)).value_or("")))
            board.push_back({percent_decoded(file.find(section, key('p', row)).value_or("")), *score});
    return board;
}

/// Of equal scores, the earlier keeps its place.
void enter(Ini& file, const std::string& section, const Entry& entry) {
    auto board = read_board(file, section);
    // Goes before the first lower score: 70 entered into 90, 70, 50 lands between 70 and 50. A
    // score lower than all goes last, and on a full board it becomes the eleventh row, which is
    // not written.
    board.insert(std::ranges::find_if(board, [&](const Entry& other) { return other.score < entry.score; }),
                 entry);
    // Skipped rows make the board shorter than its section. Without erasing, old rows would remain
    // below the new ones.
    file.erase_section(section);
    for (std::size_t row = 0; row < std::min(board.size(), rows_kept); ++row) {
        // Cut before encoding, so that no escape sequence is split.
        file.set(section, key('p', row), percent_encoded(first_characters(board[row].name, longest_name)));
        file.set(section, key('s', row), to_exact_text(board[row].score));
    }
}

std::string top_ten(std::vector<Entry> board) {
    // A short board is filled up with nameless rows of score 0, so a reply always has ten pairs.
    board.resize(rows_kept);
    Values rows;
    for (std::size_t row = 0; row < rows_kept; ++row) {
        rows.entries.emplace_back(key('p', row), board[row].name);
        rows.entries.emplace_back(key('s', row), board[row].score);
    }
    return encode_json_object(rows);
}

Answer answer(std::string_view url, const BoardServiceStandIn::Names& names, Files& files) {
    const auto token = query_value(url, "tagid");
    if (!token || !names.contains(*token)) return {bad_request};
    const std::string& section = names.at(*token);

    // A file that cannot be read just now must not be replaced by an empty one.
    const FileContent stored = files.read(BoardServiceStandIn::file_name);
    if (stored.status == FileContent::Status::unreadable) return {server_error};
    Ini file{stored.text};
    // The mere presence of getscore makes this a read; any player or score beside it is ignored.
    if (query_value(url, "getscore")) return {ok, top_ten(read_board(file, section))};

    const auto name = query_value(url, "player");
    const auto score = to_number(query_value(url, "score").value_or(""));
    if (!name || !score) return {bad_request};
    enter(file, section, {*name, *score});
    return {files.write(BoardServiceStandIn::file_name, file.text()) ? ok : server_error};
}

} // namespace

// Ids start at 1, and the one returned is also in the reply. Refused requests get an id and a
// reply too.
int BoardServiceStandIn::post(const std::string& url) {
    auto [status, body] = answer(url, names_, files_);
    answers_.push_back(reply(++last_id_, status, std::move(body)));
    return last_id_;
}

void BoardServiceStandIn::collect(std::vector<Reply>& replies) {
    hand_over(answers_, replies);
}

} // namespace murk
