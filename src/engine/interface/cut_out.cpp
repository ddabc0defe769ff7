/*
 * Lists the live cut-outs and gives each one's hole in screen measures.
 */
#include "engine/interface/cut_out.h"

#include "engine/run_local.h"

namespace shelfwise {
namespace {

const RunLocal<std::vector<Ref<CutOut>>> liveCutOuts;

}  // namespace

Hole CutOut::OnScreen() const {
  const Rect rect = Transform().ScreenRect();
  const float scale = std::abs(Object().WorldScale().x);
  // At a scale of 0.5, a radius of 60 becomes 30, and a rectangle 40 high caps it at 20.
  return {rect, std::min({radius * scale, rect.Width() / 2, rect.Height() / 2}), std::max(feather * scale, 1.0F)};
}

std::span<const Ref<CutOut>> CutOut::All() { return *liveCutOuts; }
void CutOut::OnEnable() { liveCutOuts->emplace_back(this); }
void CutOut::OnDisable() { std::erase(*liveCutOuts, this); }

}  // namespace shelfwise
