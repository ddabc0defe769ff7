/// What all goods share in their looks.
#pragma once

namespace shelfwise {

class MatchableRenderer;

/// Gives a model its clips, its colourless material and, below its `modelToScale`, its contact shadow.
void DressGoodsModel(MatchableRenderer& model);

}  // namespace shelfwise
