#include "platform/sdl/band_runs.hpp"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace murk {
namespace {

/// What the textures of the runs hold: the pictures drawn into each, in order.
using Textures = std::map<int, std::vector<DrawCommand>>;

/// Checks that the plan draws the whole band once, in order, and that each run laid down holds just
/// the pictures of its stretch. Returns how many pictures were drawn afresh.
std::size_t follow(const std::vector<BandRuns::Step>& steps, const std::vector<DrawCommand>& band,
                   Textures& textures) {
    const auto same = [](const DrawCommand& a, const DrawCommand& b) {
        const auto& first = std::get<DrawSprite>(a);
        const auto& second = std::get<DrawSprite>(b);
        return first.at == second.at && first.frame == second.frame && first.alpha == second.alpha;
    };
    std::size_t next = 0;
    std::size_t afresh = 0;
    Textures kept;
    for (const auto& step : steps) {
        EXPECT_EQ(step.first, next);
        EXPECT_LT(step.first, step.end);
        next = step.end;
        if (step.run < 0) {
            afresh += step.end - step.first;
            continue;
        }
        auto& texture = textures[step.run];
        EXPECT_EQ(texture.size(), step.new_from - step.first) << "a run changed before it was laid down";
        texture.insert(texture.end(), band.begin() + static_cast<std::ptrdiff_t>(step.new_from),
                       band.begin() + static_cast<std::ptrdiff_t>(step.end));
        EXPECT_TRUE(
            std::ranges::equal(texture, std::span{band}.subspan(step.first, step.end - step.first), same));
        kept[step.run] = std::move(texture);
    }
    EXPECT_EQ(next, band.size());
    textures = std::move(kept);
    return afresh;
}

TEST(BandRuns, LaysDownOnlyWhatStaysTheSameAndDrawsTheRestAfresh) {
    // As a fight leaves them: stains come a few a frame, lie still, fade and go, and a splash flickers
    // at the end.
    struct Stain {
        DrawSprite picture;
        int age = 0;
    };
    std::mt19937 random{7};
    std::vector<Stain> stains;
    BandRuns runs;
    Textures textures;
    std::size_t afresh = 0;
    std::size_t drawn = 0;
    std::size_t last_afresh = 0;
    for (int frame = 0; frame < 1300; ++frame) {
        // At the end the fight stops, and all lies still.
        if (frame < 1200) {
            for (int more = static_cast<int>(random() % 7); more > 0; --more)
                stains.push_back({{.at = {1.0 * (random() % 1000), 1.0 * (random() % 1000)}, .alpha = 0.5}});
            for (auto& stain : stains)
                if (++stain.age > 300) stain.picture.alpha -= 0.05;
            std::erase_if(stains, [](const Stain& stain) { return stain.picture.alpha < 0.01; });
        }

        std::vector<DrawCommand> band;
        for (const auto& stain : stains)
            band.emplace_back(stain.picture);
        band.emplace_back(DrawSprite{.at = {-1, -1}, .frame = frame % 3});
        // A change of view or of size forgets all, once.
        const bool afresh_now = frame == 700;
        const std::size_t drawn_afresh = follow(runs.plan(band, afresh_now), band, textures);
        if (frame >= 1000 && frame < 1200) {
            afresh += drawn_afresh;
            drawn += band.size();
        }
        last_afresh = drawn_afresh;
    }
    EXPECT_LE(last_afresh, BandRuns::shortest)
        << "once all lie still, all but a few and the splash are in runs";
    // While they come and go, a run that loses one of its stains is drawn afresh until it settles again.
    EXPECT_LT(1.0 * afresh / drawn, 0.25) << afresh << " of " << drawn;
}

} // namespace
} // namespace murk
