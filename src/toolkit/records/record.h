/// What makes a type a record: it names its fields once, and the writer and the reader both walk that list.
///
///     struct Wallet {
///       int coins = 0;
///       OrderedMap<int> items;
///
///       static void Fields(auto& self, auto&& field) {
///         field("coins", self.coins);
///         field("items", self.items);
///       }
///     };
///
/// A field is an `int`, `bool`, `float`, `std::string`, `LocalTime`, enumeration or record, or a `std::optional`,
/// `std::vector` or `OrderedMap` of one. Declare `ReadValue` or `WriteValue` for any other type.
#pragma once

namespace shelfwise {

namespace detail {
struct IgnoreField {
  void operator()(const char*, const auto&) const {}
};
}  // namespace detail

template <class T>
concept Record = requires(T& record) {
  T::Fields(record, detail::IgnoreField());
};

}  // namespace shelfwise
