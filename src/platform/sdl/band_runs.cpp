/*
 * Compares a band with what the last call kept and splits it into steps that cover it in order,
 * without gaps. Runs are matched first; sort_out then walks the stretches between them, gets ages
 * from loose_ through age_of and puts settled pictures into runs. What stays out passes through
 * draw_afresh into still_loose_, which becomes loose_ for the next call. Ages therefore count
 * calls of plan, not time.
 */
#include "platform/sdl/band_runs.hpp"

#include <algorithm>

namespace murk {
namespace {

/// How far ahead a picture of the last frame is looked for, past those that have gone since.
constexpr std::size_t look_ahead = 64;

/// All but the alpha, which changes as a picture fades.
bool same_place(const DrawSprite& a, const DrawSprite& b) {
    return a.sprite == b.sprite && a.at == b.at && a.frame == b.frame && a.scale == b.scale &&
           a.angle == b.angle && a.tint == b.tint;
}

// Alpha counts here, since a run's texture holds its pictures already faded: a change of alpha
// alone gives the run up.
bool is(const DrawCommand& command, const DrawSprite& picture) {
    const auto* sprite = std::get_if<DrawSprite>(&command);
    return sprite && same_place(*sprite, picture) && sprite->alpha == picture.alpha;
}

/// Where the whole run lies in the band, from `from` on; the band's size if nowhere.
std::size_t find(std::span<const DrawCommand> band, std::size_t from, const std::vector<DrawSprite>& run) {
    const auto lies_at = [&](std::size_t start) {
        for (std::size_t index = 0; index < run.size(); ++index)
            if (!is(band[start + index], run[index])) return false;
        return true;
    };
    for (std::size_t start = from; start + run.size() <= band.size(); ++start)
        if (lies_at(start)) return start;
    return band.size();
}

} // namespace

std::vector<BandRuns::Step> BandRuns::plan(std::span<const DrawCommand> band, bool afresh) {
    if (afresh) {
        runs_.clear();
        loose_.clear();
    }
    steps_.clear();
    still_loose_.clear();
    compared_ = 0;

    // The runs that are still there whole, in order; the others are given up.
    std::vector<std::pair<std::size_t, Run>> found;
    // Each search starts where the last found run ends, so runs can neither overlap nor change
    // places. A run that is missed leaves this alone and does not hinder those behind it.
    std::size_t next = 0;
    for (Run& run : runs_) {
        const std::size_t start = find(band, next, run.pictures);
        if (start == band.size()) continue;
        next = start + run.pictures.size();
        found.emplace_back(start, std::move(run));
    }
    runs_.clear();
    // Counted before the gaps are sorted out: a new run in an early gap must leave room for found
    // runs that are not yet back in runs_.
    run_count_ = found.size();

    next = 0;
    for (auto& [start, run] : found) {
        sort_out(band, next, start);
        next = start + run.pictures.size();
        // With new_from at the end, nothing is new to the texture. If the run then grows, only the
        // end moves on, and the added pictures lie between the two.
        steps_.push_back({start, next, run.id, next});
        runs_.push_back(std::move(run));
    }
    sort_out(band, next, band.size());
    loose_ = std::move(still_loose_);
    return std::move(steps_);
}

void BandRuns::sort_out(std::span<const DrawCommand> band, std::size_t first, std::size_t end) {
    std::vector<Loose> stretch;
    for (std::size_t index = first; index < end; ++index)
        stretch.push_back(age_of(band[index]));
    const auto settled = [&](std::size_t index) {
        return stretch[index - first].frames_unchanged >= frames_to_settle;
    };

    for (std::size_t index = first; index < end;) {
        std::size_t settled_end = index;
        while (settled_end < end && settled(settled_end))
            ++settled_end;
        if (settled_end == index) {
            draw_afresh(index, stretch[index - first]);
            ++index;
            continue;
        }
        while (index < settled_end) {
            const bool grows = !steps_.empty() && steps_.back().run >= 0 && steps_.back().end == index &&
                               runs_.back().pictures.size() < longest;
            if (grows) {
                Run& run = runs_.back();
                // A run of 250 takes only 6 of 40 settled pictures; the 34 left are enough to
                // start a run of their own.
                const std::size_t grown_end = std::min(settled_end, index + longest - run.pictures.size());
                // Only sprites get here, because age_of gives other commands an age of 0, which
                // never counts as settled.
                for (; index < grown_end; ++index)
                    run.pictures.push_back(std::get<DrawSprite>(band[index]));
                steps_.back().end = grown_end;
            } else if (settled_end - index >= shortest && run_count_ < most) {
                ++run_count_;
                runs_.push_back({next_id_++, {}});
                // The step and its run start empty; the next turn of the loop sees a run that
                // grows and fills both.
                steps_.push_back({index, index, runs_.back().id, index});
            } else {
                // Too few, or no run to spare: they keep their full age in still_loose_ and can
                // join a run in a later frame.
                draw_afresh(index, stretch[index - first]);
                ++index;
            }
        }
    }
}

BandRuns::Loose BandRuns::age_of(const DrawCommand& command) {
    const auto* sprite = std::get_if<DrawSprite>(&command);
    if (!sprite) return {};
    const std::size_t last = std::min(compared_ + look_ahead, loose_.size());
    for (std::size_t earlier = compared_; earlier < last; ++earlier) {
        const Loose& before = loose_[earlier];
        if (!same_place(*sprite, before.picture)) continue;
        // Moves only forward, so pictures skipped here are forgotten. A picture without a match
        // leaves it alone, and newcomers do not cost the others their ages.
        compared_ = earlier + 1;
        const bool unchanged = sprite->alpha == before.picture.alpha;
        return {*sprite, unchanged ? std::min(before.frames_unchanged + 1, frames_to_settle) : 0};
    }
    return {*sprite, 0};
}

void BandRuns::draw_afresh(std::size_t index, const Loose& picture) {
    if (!steps_.empty() && steps_.back().run < 0 && steps_.back().end == index)
        ++steps_.back().end;
    else
        steps_.push_back({index, index + 1});
    still_loose_.push_back(picture);
}

} // namespace murk
