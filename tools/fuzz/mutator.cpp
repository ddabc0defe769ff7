/*
 * Takes an input and a donor from the corpus and changes the input in one of two ways. Input that
 * parses is mostly changed node by node as JSON, with values from the odd lists or parts of the
 * donor; the rest has its bytes cut, overwritten or added to. The random draws alone decide the
 * outcome, so the same corpus and generator state give the same result.
 */
#include "tools/fuzz/mutator.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/json.h"
#include "tools/monkey/chance.h"

namespace shelfwise::fuzz {
namespace {

constexpr std::size_t kLargestInput = 16 * 1024;

Json OddInteger(Random& random) {
  return Pick(random, {0, 1, -1, 2, 3, 4, 7, 11, 100, 101, 65536, -65536, INT_MAX - 1, INT_MAX, INT_MIN + 1, INT_MIN});
}

// Some of these lie outside what narrower types hold: 2147483648 is one above INT_MAX, and 1e300
// is too large for a float.
Json OddNumber(Random& random) {
  if (OneIn(random, 3)) return OddInteger(random);
  return Pick(random, {0.0, 0.5, -0.5, 1e-9, 1e-40, 2147483648.0, 1e12, -1e12, 3e38, -3e38, 1e300});
}

Json OddText(Random& random) {
  static const Json texts =
      Json::parse(R"(["", " ", "0", "-1", "true", "NaN", "inf", "1e99", "{}", "[]", "{0}{", "%s%n",
    "<b><color=#", "../Links", "/etc/passwd", "a\u0000b", "字😀", "key", "key_gold", "apple", "money", "skin_2", "Login",
    "0001-01-01T00:00:00", "9999-12-31T23:59:59.9999999", "2026-02-30T25:61:61", "2026-03-01T08:59:59+14:00"])");
  return OneIn(random, 30) ? Json(std::string(300, 'W')) : Pick(random, texts);
}

// The number and the text are both drawn before one entry is picked, so random numbers are used up
// even for a null.
Json OddValue(Random& random) {
  return Pick<Json>(random, {nullptr, true, Json::array(), Json::object(), OddNumber(random), OddText(random)});
}

// The pointers hold only until a container changes, which is why AnyNode collects them afresh for
// each change.
void Collect(Json& json, std::vector<Json*>& nodes) {
  nodes.push_back(&json);
  if (!json.is_structured()) return;
  for (Json& child : json) Collect(child, nodes);
}

// A container that is drawn gives way to a second draw half the time. In [1,2,3] the array is one
// node of four, yet its chance falls from 1/4 to 5/32.
Json& AnyNode(Json& json, Random& random) {
  std::vector<Json*> nodes;
  Collect(json, nodes);
  Json* node = Pick(random, nodes);
  return node->is_structured() && OneIn(random, 2) ? *Pick(random, nodes) : *node;  // Values rather than shapes.
}

/// Drops, repeats or renames a member.
void ChangeMembers(Json& container, Random& random) {
  // The container must not be empty, or there is no member to point at; ChangeNode sees to that.
  const auto member = std::next(container.begin(), random.Range(0, static_cast<int>(container.size())));
  // Copied first, since erasing the member ends the iterator's use.
  const Json copy = *member;
  if (OneIn(random, 2)) container.erase(member);
  // Two even draws give four outcomes: dropped, left alone, moved, or repeated. In an object the
  // copy gets an odd name; in an array it goes to the end, up to 12 times.
  if (OneIn(random, 2)) return;
  if (container.is_object()) {
    container[OddText(random).get<std::string>()] = copy;
    return;
  }
  for (int copies = Pick(random, {1, 1, 2, 12}); copies > 0; --copies) container.push_back(copy);
}

// One time in 25 the node becomes something of any kind. Otherwise booleans flip, numbers stay
// numbers and filled containers change a member, while texts, nulls and empty containers become a
// text.
void ChangeNode(Json& node, Json& donor, Random& random) {
  if (OneIn(random, 25)) {
    node = OneIn(random, 2) ? OddValue(random) : AnyNode(donor, random);
  } else if (node.is_boolean()) {
    node = !node.get<bool>();
  } else if (node.is_number()) {
    node = node.is_number_integer() && !OneIn(random, 8) ? OddInteger(random) : OddNumber(random);
  } else if (node.is_structured() && !node.empty()) {
    ChangeMembers(node, random);
  } else {
    const Json& other = AnyNode(donor, random);
    node = other.is_string() ? other : OddText(random);
  }
}

void ChangeBytes(std::string& bytes, const std::string& donor, Random& random) {
  // The end itself is a valid place, hence the + 1: replace and substr accept a position equal to
  // the size but raise beyond it.
  const auto place = [&](const std::string& text) { return random.Range(0, static_cast<int>(text.size()) + 1); };
  const int at = place(bytes);
  const int length = Pick(random, {0, 1, 1, 2, 8, 64, INT_MAX});
  const std::string piece = donor.substr(place(donor), length);
  const std::string noise(1, static_cast<char>(random.Next()));
  const std::string nesting(Pick(random, {2, 100, 5000}), '[');
  // Half the time the piece is inserted, else it overwrites up to length bytes, where INT_MAX
  // means to the end. The empty piece then deletes, and noise is listed twice to double its
  // chance.
  bytes.replace(at, OneIn(random, 2) ? length : 0, Pick<std::string>(random, {"", piece, noise, noise, nesting}));
}

/// Discarded when it is not JSON, or too deep to walk.
Json TryParse(const std::string& text) {
  try {
    return ParseJson(text);
  } catch (const std::exception&) {
    return Json::value_t::discarded;
  }
}

}  // namespace

std::string Mutate(const std::vector<std::string>& corpus, Random& random) {
  // What comes out is cut to size anyway, and the parser takes time that grows with the square of an object's members.
  std::string input = Pick(random, corpus).substr(0, kLargestInput);
  const std::string donor = Pick(random, corpus).substr(0, kLargestInput);
  Json json = TryParse(input);
  if (json.is_discarded() || OneIn(random, 10)) {
    ChangeBytes(input, donor, random);
  } else {
    Json donorJson = TryParse(donor);
    // A copy, so that a part taken from the donor is never a child of the node that it replaces.
    if (donorJson.is_discarded()) donorJson = json;
    for (int changes = Pick(random, {1, 3, 6, 12, 20}); changes > 0; --changes) {
      ChangeNode(AnyNode(json, random), donorJson, random);
    }
    input = json.dump();
  }
  // The changes may have made it longer. JSON that is cut here no longer parses, and if kept it
  // gets byte changes from then on.
  return input.substr(0, kLargestInput);
}

}  // namespace shelfwise::fuzz
