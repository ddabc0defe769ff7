/*
 * Holds an outcome and a delay for each known service, plus the consent flag. The constructor
 * fills in the defaults and then applies the file through `Set`, the same checked path that later
 * changes take. A mutex guards the getters and setters, since services may ask from another
 * thread.
 */
#include "host/local/service_behaviour.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/json.h"
#include "engine/log.h"
#include "host/local/text_file.h"

namespace shelfwise {

std::optional<ServiceOutcome> ParseServiceOutcome(std::string_view text) {
  if (text == "ok") return ServiceOutcome::Ok;
  if (text == "fail") return ServiceOutcome::Fail;
  if (text == "silent") return ServiceOutcome::Silent;
  return std::nullopt;
}

ServiceBehaviour::ServiceBehaviour(const std::filesystem::path& file) {
  // `Set` changes only names already present, so all of them must be entered before the file is
  // read.
  for (const std::string_view name : kNames) answers.emplace(name, Answer{});
  try {
    Read(file);
  } catch (const std::exception& error) {
    Log::Error("Ignoring '{}': {}", file.string(), error.what());
    // Entries apply one by one, so an error in the third would otherwise leave the first two in
    // force.
    for (auto& [name, answer] : answers) answer = {};
    gdpr = false;
  }
}

void ServiceBehaviour::Read(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadTextFile(file);
  if (!text) return;
  const Json json = ParseJson(*text);
  if (!json.is_object()) throw std::runtime_error("it is not an object");

  for (const auto& [name, value] : json.items()) {
    if (name == "gdpr") {
      // Written without the mutex, as only the constructor calls `Read`. Locking around the whole
      // of `Read` would deadlock in `Set`.
      gdpr = value.get<bool>();
      continue;
    }
    // Both members are optional: {"adLoad": {"outcome": "fail"}} fails after 0.05 seconds.
    const auto outcome = ParseServiceOutcome(value.value("outcome", "ok"));
    if (!outcome || !Set(name, *outcome, value.value("delay", kDefaultDelay))) {
      throw std::runtime_error(fmt::format("'{}' is not a service with an outcome and a delay", name));
    }
  }
}

ServiceBehaviour::Answer ServiceBehaviour::Get(std::string_view name) const {
  const std::lock_guard lock(mutex);
  return answers.at(std::string(name));
}

bool ServiceBehaviour::Set(std::string_view name, ServiceOutcome outcome, double delay) {
  const std::lock_guard lock(mutex);
  const auto found = answers.find(name);
  // NaN is not below zero, so it needs the finite check. A delay of 0 is accepted.
  if (found == answers.end() || !std::isfinite(delay) || delay < 0) return false;
  found->second = {outcome, delay};
  return true;
}

bool ServiceBehaviour::Gdpr() const {
  const std::lock_guard lock(mutex);
  return gdpr;
}

void ServiceBehaviour::SetGdpr(bool value) {
  const std::lock_guard lock(mutex);
  gdpr = value;
}

}  // namespace shelfwise
