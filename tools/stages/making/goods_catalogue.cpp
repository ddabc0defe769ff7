/*
 * Picks goods for a board so that no two share an outline and the colours stay balanced, and
 * answers questions about single ids. PickGoods draws from a shuffled copy of the catalogue, while
 * IsKnownGoods and LookAlike search the constant table. The outline decides what may stand
 * together, and the hue only which goods come next.
 */
#include "tools/stages/making/goods_catalogue.h"

#include <algorithm>
#include <array>
#include <map>

namespace shelfwise::stages {
namespace {

enum class Hue { Red, Orange, Yellow, Green, Blue, Purple, Pink, Brown, White };
using enum Hue;

struct Goods {
  std::string_view id;
  Hue hue;
  std::string_view outline;  ///< Shared by goods that look alike; empty for one that is like no other.
};

constexpr auto kCatalogue = std::to_array<Goods>({
    {"soda_can", Green, "drum"},
    {"milk_carton", Blue, "carton"},
    {"juice_box", Orange, "carton"},
    {"coffee_cup", White, "drum"},
    {"water_bottle", Blue, "bottle"},
    {"teapot", Blue, "pot"},
    {"potion", Purple, "bulb"},
    {"smoothie", Pink, "goblet"},
    {"apple", Red, "berry"},
    {"pear", Green, "bulb"},
    {"banana", Yellow, "crescent"},
    {"pineapple", Orange},
    {"strawberry", Red, "berry"},
    {"watermelon", Red, "wedge"},
    {"grapes", Purple},
    {"cherries", Red},
    {"donut", Pink, "disc"},
    {"cupcake", Pink, "goblet"},
    {"croissant", Brown, "crescent"},
    {"baguette", Brown},
    {"cake_slice", Pink},
    {"pretzel", Brown},
    {"ice_cream", Pink, "cone"},
    {"gingerbread", Brown, "figure"},
    {"ketchup", Red, "bottle"},
    {"honey", Orange},
    {"cheese", Yellow, "wedge"},
    {"carrot", Orange, "cone"},
    {"egg_cup", Blue},
    {"cereal_box", Red, "carton"},
    {"salt_shaker", White, "bottle"},
    {"lollipop", Pink, "stalk"},
    {"duck", Yellow},
    {"teddy", Brown, "figure"},
    {"rocket", White},
    {"robot", Blue},
    {"spinning_top", Red},
    {"beach_ball", Green, "disc"},
    {"toy_boat", White},
    {"dice", White},
    {"cactus", Green},
    {"mushroom", Red},
    {"tulip", Pink, "stalk"},
    {"sunflower", Yellow, "stalk"},
    {"bonsai", Green},
    {"watering_can", Green, "pot"},
    {"soap_pump", Pink, "flask"},
    {"toothbrush_cup", Purple},
    {"toilet_roll", White},
    {"perfume", Purple, "flask"},
    {"hair_dryer", Pink},
    {"candle", Purple},
});

const Goods* Find(std::string_view id) {
  const auto found = std::ranges::find(kCatalogue, id, &Goods::id);
  return found == kCatalogue.end() ? nullptr : &*found;
}

// Without the test for an empty outline, pineapple and grapes would count as alike.
bool ShareOutline(const Goods& one, const Goods& other) { return !one.outline.empty() && one.outline == other.outline; }

}  // namespace

std::vector<std::string> PickGoods(int count, Dice& dice) {
  std::vector<Goods> left(kCatalogue.begin(), kCatalogue.end());
  dice.Shuffle(left);
  std::map<Hue, int> uses;
  std::vector<std::string> ids;
  while (std::ssize(ids) < count && !left.empty()) {
    // Takes the first of the goods left whose hue has been used least; the shuffle makes that
    // first one random. A hue not yet used counts as 0, so a second red waits until each hue still
    // left has been picked once.
    const Goods picked = std::ranges::min(left, {}, [&](const Goods& goods) { return uses[goods.hue]; });
    ids.emplace_back(picked.id);
    ++uses[picked.hue];
    // Picking soda_can also drops coffee_cup, the other drum. This can empty the list early, and
    // then fewer than count ids come back.
    std::erase_if(left, [&](const Goods& goods) { return goods.id == picked.id || ShareOutline(goods, picked); });
  }
  return ids;
}

bool IsKnownGoods(std::string_view id) { return Find(id) != nullptr; }

// Ids outside the catalogue, such as keys, are like nothing. Find answers null for them, so both
// IsKnownGoods tests must come before its results are dereferenced.
bool LookAlike(std::string_view one, std::string_view other) {
  return one != other && IsKnownGoods(one) && IsKnownGoods(other) && ShareOutline(*Find(one), *Find(other));
}

}  // namespace shelfwise::stages
