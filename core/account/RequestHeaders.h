// The headers sent with every request to the account and release service.
#pragma once

#include <string>

namespace brindle {

// "Tarnwick"
std::string ManagerUserAgent();
// The interface language first, its base language next, English last: "pt-BR, pt;q=0.9, en;q=0.5".
std::string ManagerAcceptLanguage();

}  // namespace brindle
