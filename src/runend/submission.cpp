/*
 * Sends a score and reports whether the board took it. An object spawned for the purpose holds the
 * dialog lock, the request and the callback; a matching reply or the alarm, whichever comes first,
 * leads to finish.
 */
#include "runend/submission.hpp"

#include "runend/board_client.hpp"
#include "runend/kinds.hpp"

namespace murk {
namespace {

constexpr int patience = 5 * frames_per_second;

class Submission final : public Object {
public:
    void send(const Board& board, SubmissionOutcome then) {
        then_ = std::move(then);
        state().questionask.take();
        request_ = scr_update_board(*this, board, state().playername, state().score);
        arm(give_up, patience);
    }

private:
    enum Alarm { give_up };

    void on_reply(const Reply& reply) override {
        const double status = reply.values.number("status");
        // Replies to other requests are passed over. A status of 200 or 299 counts as accepted,
        // 300 or 404 does not.
        if (request_.is_answered_by(reply)) finish(200 <= status && status < 300);
    }

    void on_alarm(int /*give_up*/) override { finish(false); }

    // The lock is freed before the callback runs, because the callback may spawn something that
    // takes it; freeing it afterwards would undo that.
    void finish(bool was_accepted) {
        destroy();
        state().questionask.free();
        then_(*this, was_accepted);
    }

    BoardRequest request_;
    SubmissionOutcome then_;
};

} // namespace

void submit_score(Object& from, const Board& board, SubmissionOutcome then) {
    World::as<Submission>(from.spawn(Kind::score_submission, submission_place)).send(board, std::move(then));
}

void add_submission(Kinds& kinds) {
    kinds.add<Submission>(Kind::score_submission,
                          {.sprite = Sprite::score_submission, .depth = Depth::answer});
}

} // namespace murk
