#include "support/Answers.h"

namespace brindle::testing {

LicenseAnswer Answer(std::int32_t status, const std::string& error, const std::string& key) {
  LicenseAnswer answer;
  answer.httpStatus = status;
  answer.error = error;
  answer.key = key;
  answer.ok = status >= 200 && status <= 299 && error.empty();
  return answer;
}

}  // namespace brindle::testing
