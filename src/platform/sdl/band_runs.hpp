#pragma once

#include "platform/ports/draw_list.hpp"

#include <span>

namespace murk {

/// Finds the runs of a soft band's pictures that stay the same from frame to frame, so that each run can be
/// drawn once into a texture of its own and then laid down whole; the rest is drawn afresh in every frame.
/// Stains lie still for many seconds, so in a long fight nearly all of them are in runs. A picture joins a
/// run once it has stayed the same for a few frames. A run is given up as soon as any of its pictures
/// changes or goes, and those of them that stay the same join new runs in their turn.
class BandRuns {
public:
    /// How many pictures a run holds at most: the fewer, the less is drawn afresh once a run is given up.
    static constexpr std::size_t longest = 256;
    /// The fewest pictures that start a run of their own rather than wait or be drawn afresh.
    static constexpr std::size_t shortest = 32;
    /// How many runs there are at most, each of which takes a texture.
    static constexpr std::size_t most = 32;
    /// How many frames a picture must stay the same before it joins a run.
    static constexpr int frames_to_settle = 8;

    /// A stretch of the band, in order.
    struct Step {
        std::size_t first = 0;
        std::size_t end = 0; ///< One past the last.
        int run = -1;        ///< None: the stretch is drawn afresh.
        /// Of a run: from here on, the stretch is new to the run's texture and must be drawn into it.
        std::size_t new_from = 0;
    };

    /// Plans the drawing of the band, and takes note of it for the next frame. Starting afresh forgets
    /// every run.
    [[nodiscard]] std::vector<Step> plan(std::span<const DrawCommand> band, bool afresh);

private:
    struct Run {
        int id = 0;
        std::vector<DrawSprite> pictures;
    };
    struct Loose {
        DrawSprite picture;
        int frames_unchanged = 0; ///< Never more than it takes to settle.
    };

    /// Adds the stretch of pictures that are in no run, putting those that have settled into runs.
    void sort_out(std::span<const DrawCommand> band, std::size_t first, std::size_t end);
    [[nodiscard]] Loose age_of(const DrawCommand& command);
    void draw_afresh(std::size_t index, const Loose& picture);

    std::vector<Run> runs_; ///< In the order of the band.
    /// The pictures of the last frame that were in no run, in order.
    std::vector<Loose> loose_;
    int next_id_ = 0;

    // While a plan is made.
    std::vector<Step> steps_;
    std::vector<Loose> still_loose_;
    std::size_t compared_ = 0; ///< The first of `loose_` that is yet to be met again.
    std::size_t run_count_ = 0;
};

} // namespace murk
