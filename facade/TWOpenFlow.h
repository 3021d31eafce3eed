// The close-Illustrator prompt for the application layer: owns one core flow and converts the
// lists of running holders (names and application paths, paired up to the shorter list).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/screens/OpenIllustratorFlow.h"

// What the write is for: 0 install, 1 update, 2 reinstall, 3 remove, 4 remove everything.
using TWHolderOperation = std::int32_t;
// Phases 0 idle, 1 ask, 2 waiting, 3 may write, 4 writing, 5 cancelled; step results 0 nothing,
// 1 ask, 2 waiting, 3 still open, 4 go, 5 cancelled.
using TWOpenState = std::int32_t;

class TWOpenFlow {
 public:
  // Idle, no holders, no seconds waited.
  explicit TWOpenFlow(TWHolderOperation operation);
  TWOpenFlow(const TWOpenFlow&) = delete;
  TWOpenFlow& operator=(const TWOpenFlow&) = delete;

  TWOpenState beginWithNames(const std::vector<std::string>& names, const std::vector<std::string>& apps);
  TWOpenState closeAndContinue();
  TWOpenState pollWithNames(const std::vector<std::string>& names, const std::vector<std::string>& apps,
                            std::int32_t seconds);
  TWOpenState beforeWriteWithNames(const std::vector<std::string>& names, const std::vector<std::string>& apps);
  TWOpenState cancel();
  void done();

  TWOpenState state() const;
  // While true an Illustrator coming to the front must not end the application.
  bool keepsWindowOpen() const;
  // The prompt's texts for the current phase; empty where they do not apply.
  std::string title() const;
  std::string primary() const;
  std::string cancelLabel() const;
  std::string waitingLine() const;
  std::string stillOpenLine() const;
  // The application paths of the current holders, in order.
  std::vector<std::string> heldApps() const;

 private:
  brindle::OpenIllustratorFlow flow_;
};
