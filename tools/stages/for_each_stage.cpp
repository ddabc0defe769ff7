/*
 * Lets threads draw stage numbers from a shared counter until none is left, then joins the faults
 * in the order of the numbers.
 */
#include "tools/stages/for_each_stage.h"

#include <atomic>
#include <thread>

namespace shelfwise::stages {

Faults ForEachStage(std::span<const int> numbers, int threads, const std::function<Faults(int number)>& work) {
  // One place for each number, so the threads write without a lock.
  std::vector<Faults> results(numbers.size());
  std::atomic<size_t> next = 0;
  const auto drain = [&] {
    for (size_t i = next++; i < numbers.size(); i = next++) {
      // An exception that left the thread would end the whole program.
      try {
        results[i] = work(numbers[i]);
      } catch (const std::exception& error) {
        results[i] = {error.what()};
      }
    }
  };
  std::vector<std::thread> workers;
  for (int i = 0; i < threads; ++i) workers.emplace_back(drain);
  for (std::thread& worker : workers) worker.join();

  Faults all;
  for (const Faults& faults : results) all.insert(all.end(), faults.begin(), faults.end());
  return all;
}

std::vector<int> StageNumbers(int first) {
  std::vector<int> numbers;
  for (int number = first; number <= kStageCount; ++number) numbers.push_back(number);
  return numbers;
}

}  // namespace shelfwise::stages
