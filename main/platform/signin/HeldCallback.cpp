/*
 * Owns one accepted connection until it is answered or the object goes; a client_ of -1 marks it
 * as given up.
 */
#include "main/platform/signin/HeldCallback.h"

#include <unistd.h>

#include "main/platform/signin/HttpAnswer.h"

HeldCallback::HeldCallback(std::string target, int client) : target_(std::move(target)), client_(client) {}

HeldCallback::~HeldCallback() {
  if (client_ >= 0) ::close(client_);
}

void HeldCallback::send(const std::string& page) {
  // The descriptor is taken out under the lock but used after it: of two racing calls only one
  // gets it, and a slow browser does not block answered().
  int client = -1;
  {
    const std::lock_guard<std::mutex> lock(lock_);
    client = client_;
    client_ = -1;
  }
  if (client < 0) return;
  loopback::writeAnswer(client, 200, page);
  loopback::closeAnswered(client);
}

bool HeldCallback::answered() const {
  const std::lock_guard<std::mutex> lock(lock_);
  return client_ < 0;
}
