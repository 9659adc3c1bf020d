// Independent analyses shared out among the machine's cores and joined in
// order, so that what they write is exactly what one thread would write.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

#include "base/fixed_format.h"

namespace orvex::engine {

// The outcome of one item, with what its thread did on the side: the fields
// starred while it formatted numbers, and the exception it ended with.
template <class T>
struct InOrderOutcome {
  T value{};
  long long starredFields = 0;
  std::exception_ptr error;
};

// Runs work(i) for every i below count, each thread taking the next item not
// yet taken; the calling thread works too. The starred-field count of every
// thread stays as it was: each item's count is kept with its outcome. Work
// too small to pay for starting threads (`share` false) is done on the
// calling thread alone, with the same outcomes.
template <class T, class Work>
std::vector<InOrderOutcome<T>> RunInOrderParallel(std::size_t count, const Work& work, bool share = true) {
  std::vector<InOrderOutcome<T>> outcomes(count);
  std::atomic<std::size_t> next{0};
  const auto worker = [&] {
    const long long starredBefore = fmt::StarredFields();
    for (std::size_t i = next++; i < count; i = next++) {
      try {
        outcomes[i].value = work(i);
      } catch (...) {
        outcomes[i].error = std::current_exception();
      }
      outcomes[i].starredFields = fmt::StarredFields() - starredBefore;
      fmt::ResetStarredFields();
      fmt::AddStarredFields(starredBefore);
    }
  };
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t helpers = count == 0 || !share ? 0 : std::min(cores, count) - 1;
  std::vector<std::thread> threads;
  threads.reserve(helpers);
  for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(worker);
  worker();
  for (std::thread& t : threads) t.join();
  return outcomes;
}

// Joins one outcome, in order: its starred fields count against this thread,
// and its exception is thrown here, where one thread would have thrown it.
template <class T>
T& Joined(InOrderOutcome<T>& outcome) {
  fmt::AddStarredFields(outcome.starredFields);
  if (outcome.error) std::rethrow_exception(outcome.error);
  return outcome.value;
}

// One independent analysis started on its own thread at once and joined
// later, where one thread would have made it: its starred fields and its
// exception count at the join, and not at all when it is never joined (its
// thread is then waited for and its outcome dropped).
template <class T>
class InOrderLater {
 public:
  template <class Work>
  explicit InOrderLater(Work work)
      : thread_([this, work = std::move(work)] {
          try {
            outcome_.value = work();
          } catch (...) {
            outcome_.error = std::current_exception();
          }
          outcome_.starredFields = fmt::StarredFields();
        }) {}
  InOrderLater(const InOrderLater&) = delete;
  InOrderLater& operator=(const InOrderLater&) = delete;
  ~InOrderLater() {
    if (thread_.joinable()) thread_.join();
  }

  T& Join() {
    if (thread_.joinable()) thread_.join();
    return Joined(outcome_);
  }

 private:
  InOrderOutcome<T> outcome_;  // before the thread, which fills it
  std::thread thread_;
};

}  // namespace orvex::engine
