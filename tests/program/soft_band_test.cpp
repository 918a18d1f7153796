// The real renderer draws a soft band at a lower resolution, and the picture must look as it did.

#include "platform/sdl/band_runs.hpp"
#include "program/desk.hpp"

namespace murk {
namespace {

TEST(LongRenderer, DrawsASoftBandAsItWouldHaveDrawnItSharp) {
    Desk desk;
    // A floor, three faint blobs that overlap on it (the band), and something sharp over them.
    DrawList list{.view = {0, 0, 320, 180}};
    list.commands = {
        DrawRect{{0, 0, 320, 180}, {70, 80, 60}},         DrawRect{{40, 30, 200, 150}, {150, 10, 20}, 0.45},
        DrawRect{{120, 60, 280, 170}, {110, 0, 10}, 0.3}, DrawRect{{10, 100, 160, 176}, {200, 40, 30}, 0.2},
        DrawRect{{100, 80, 140, 120}, colours::white},
    };
    const Pixels sharp = drawn(desk.window(), list);
    list.soft = {1, 4, 0.5};
    const Pixels soft = drawn(desk.window(), list);

    ASSERT_EQ(soft.colours.size(), sharp.colours.size());
    // Only the blobs' edges may blur, over a pixel or two.
    int unlike = 0;
    for (std::size_t pixel = 0; pixel < sharp.colours.size(); ++pixel)
        for (std::size_t channel = 0; channel < 3; ++channel)
            if (std::abs(soft.colours[pixel][channel] - sharp.colours[pixel][channel]) > 3) {
                ++unlike;
                break;
            }
    EXPECT_LT(unlike, static_cast<int>(sharp.colours.size()) / 10);
    // The white square lies over the band, not under it.
    EXPECT_EQ(soft.colours[100 * soft.width + 120], (std::array<int, 3>{255, 255, 255}));
}

DrawList moved(DrawList list, Vec by) {
    list.view = {list.view.left + by.x, list.view.top + by.y, list.view.right + by.x,
                 list.view.bottom + by.y};
    for (auto& command : list.commands) {
        if (auto* sprite = std::get_if<DrawSprite>(&command)) sprite->at += by;
        if (auto* rect = std::get_if<DrawRect>(&command))
            rect->area = {rect->area.left + by.x, rect->area.top + by.y, rect->area.right + by.x,
                          rect->area.bottom + by.y};
    }
    return list;
}

TEST(LongRenderer, LaysDownTheStainsOfEarlierFramesAsIfItDrewThemAfresh) {
    Desk desk;
    // Stains come, lie still for half a second, fade and go, between a floor and something sharp.
    struct Stain {
        DrawSprite picture;
        int age = 0;
    };
    std::vector<Stain> stains;
    std::vector<DrawList> frames;
    for (int frame = 0; frame < 60; ++frame) {
        for (int count = 4 * frame; count < 4 * frame + 4; ++count)
            stains.push_back({{.sprite = count % 2 == 0 ? Sprite::blood1 : Sprite::blood2,
                               .at = {40.0 + count * 37 % 240, 30.0 + count * 53 % 120},
                               .scale = 0.6 + count % 3 * 0.4,
                               .angle = count * 47.0,
                               .alpha = 0.45}});
        for (auto& stain : stains)
            if (++stain.age > 30) stain.picture.alpha -= 0.1;
        std::erase_if(stains, [](const Stain& stain) { return stain.picture.alpha < 0.05; });

        DrawList& list = frames.emplace_back(DrawList{.view = {0, 0, 320, 180}});
        list.commands.emplace_back(DrawRect{{0, 0, 320, 180}, {70, 80, 60}});
        for (const auto& stain : stains)
            list.commands.emplace_back(stain.picture);
        list.commands.emplace_back(DrawRect{{100, 80, 140, 120}, colours::white});
        list.soft = {1, list.commands.size() - 1, 0.5};
        // Now and then the view shakes, by whole pixels of the band.
        if (frame % 5 == 3) list.view = {2, -4, 322, 176};
    }
    std::vector<Pixels> laid_down;
    for (const auto& list : frames)
        laid_down.push_back(drawn(desk.window(), list));

    // Moved with its view by more than a shake, a frame is drawn afresh, and looks the same but for the
    // rounding of the colours. Each moves by a different step from the one before, so that nothing is
    // kept between them.
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        const double step = frame % 2 == 0 ? 100 : 200;
        const Pixels afresh = drawn(desk.window(), moved(frames[frame], {step, step}));
        int unlike = 0;
        for (std::size_t pixel = 0; pixel < afresh.colours.size(); ++pixel)
            for (std::size_t channel = 0; channel < 3; ++channel)
                if (std::abs(afresh.colours[pixel][channel] - laid_down[frame].colours[pixel][channel]) > 3) {
                    ++unlike;
                    break;
                }
        EXPECT_EQ(unlike, 0) << "in frame " << frame;
    }
}

// Stains that lie beyond the view, where a shake or the arena's edge leaves them, are kept like any
// others, and show nothing.
TEST(LongRenderer, KeepsStainsOutsideTheViewAndShowsNothingOfThem) {
    Desk desk;
    DrawList bare{.view = {0, 0, 320, 180}};
    bare.commands = {DrawRect{{0, 0, 320, 180}, {70, 80, 60}}, DrawRect{{100, 80, 140, 120}, colours::white}};
    const Pixels expected = drawn(desk.window(), bare);

    DrawList list = bare;
    std::vector<DrawCommand> stains;
    // Enough of them to make a run, which lies wholly out of sight.
    for (std::size_t count = 0; count < BandRuns::shortest; ++count)
        stains.emplace_back(DrawSprite{.sprite = Sprite::blood1, .at = {700, 5.0 * count}});
    list.commands.insert(list.commands.begin() + 1, stains.begin(), stains.end());
    list.soft = {1, 1 + stains.size(), 0.5};
    for (int frame = 0; frame < 2 * BandRuns::frames_to_settle; ++frame)
        ASSERT_EQ(drawn(desk.window(), list).colours, expected.colours) << "in frame " << frame;
}

} // namespace
} // namespace murk
