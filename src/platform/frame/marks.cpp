/*
 * Keeps marks in layers sorted by depth, and beside them a count for each kind and family. Every
 * mark laid is tallied once and tallied back when it fades out, so the counts match the layers.
 */
#include "platform/frame/marks.hpp"

#include "platform/frame/reals.hpp"

namespace murk {

Marks::Marks(const Kinds& kinds) : kinds_{kinds}, counts_(kinds.size()) {}

void Marks::tally(Kind kind, int change) {
    counts_[index_of(kind)] += change;
    for (const Kind family : kinds_.traits(kind).families)
        counts_[index_of(family)] += change;
}

void Marks::lay(Kind kind, Depth depth, const DrawSprite& picture, const Fading& fading) {
    // The layers run from greatest depth to least: with 30, 20 and 10 present, a depth of 25 goes
    // in before 20.
    auto layer = std::ranges::lower_bound(layers_, depth, std::greater{}, &Layer::depth);
    if (layer == layers_.end() || layer->depth != depth) layer = layers_.insert(layer, {depth, {}});
    // Storing the frame at which fading starts spares a waiting mark any countdown: laid at clock
    // 100 with lies at 60, it first fades when the clock reaches 160.
    layer->marks.push_back({picture, clock_ + fading.lies, fading.fade, fading.faintest, kind});
    tally(kind, 1);
}

void Marks::advance() {
    ++clock_;
    for (auto& layer : layers_) {
        auto kept = layer.marks.begin();
        for (Mark& mark : layer.marks) {
            if (clock_ >= mark.fades_from) {
                mark.picture.alpha -= mark.fade;
                if (below(mark.picture.alpha, mark.faintest)) {
                    tally(mark.kind, -1);
                    continue;
                }
            }
            // Survivors close up in their old order, which draw relies on; those that need not
            // shift are not written.
            if (&*kept != &mark) *kept = mark;
            ++kept;
        }
        layer.marks.erase(kept, layer.marks.end());
    }
}

void Marks::draw(Depth depth, Canvas& canvas) const {
    const auto layer = std::ranges::lower_bound(layers_, depth, std::greater{}, &Layer::depth);
    if (layer == layers_.end() || layer->depth != depth) return;
    for (const Mark& mark : layer->marks)
        canvas.sprite(mark.picture);
}

std::size_t Marks::size() const {
    std::size_t marks = 0;
    for (const auto& layer : layers_)
        marks += layer.marks.size();
    return marks;
}

void Marks::clear() {
    layers_.clear();
    std::ranges::fill(counts_, 0);
}

} // namespace murk
