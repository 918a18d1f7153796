#pragma once

#include "platform/frame/canvas.hpp"
#include "platform/frame/kinds.hpp"

namespace murk {

/// Pictures that lie still on the floor until they fade: stains and puddles. There are thousands at
/// once, so they are kept side by side rather than as instances, and cost a frame next to nothing until
/// they fade. They have no events, are not touched, found or visited, but count among their kind.
class Marks {
public:
    explicit Marks(const Kinds& kinds);

    void lay(Kind kind, Depth depth, const DrawSprite& picture, const Fading& fading);
    /// One frame: each ages, fades once its time has come, and goes once it is faint enough.
    void advance();
    /// Those of that depth, in the order in which they were laid.
    void draw(Depth depth, Canvas& canvas) const;
    /// The depths that hold any, back to front.
    template <class Visit>
    void each_depth(Visit visit) const {
        for (const auto& layer : layers_)
            visit(layer.depth);
    }

    /// Of a kind or family.
    [[nodiscard]] int count(Kind kind) const { return counts_[index_of(kind)]; }
    [[nodiscard]] std::size_t size() const;
    void clear();

private:
    struct Mark {
        DrawSprite picture;
        std::int64_t fades_from;
        double fade;
        double faintest;
        Kind kind;
    };
    struct Layer {
        Depth depth;
        std::vector<Mark> marks;
    };

    void tally(Kind kind, int change);

    const Kinds& kinds_;
    std::vector<Layer> layers_; ///< Back to front.
    std::vector<int> counts_;   ///< By kind and by family.
    std::int64_t clock_ = 0;    ///< Frames advanced.
};

} // namespace murk
