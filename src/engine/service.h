/// How the game reaches what the host provides: by interface type.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/run_local.h"

namespace shelfwise {

namespace detail {
template <class Interface>
inline const RunLocal<std::shared_ptr<Interface>> providedService{};
}

/// Makes `implementation` this run's `Interface`, in place of any earlier one.
template <class Interface>
void Provide(std::shared_ptr<std::type_identity_t<Interface>> implementation) {
  *detail::providedService<Interface> = std::move(implementation);
}

/// The provided `Interface`, or null.
template <class Interface>
Interface* FindService() {
  return detail::providedService<Interface>->get();
}

template <class Interface>
Interface& Service() {
  if (Interface* service = FindService<Interface>()) return *service;
  throw std::logic_error(std::string("No service was provided for ") + typeid(Interface).name());
}

}  // namespace shelfwise
