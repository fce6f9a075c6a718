#pragma once

#include <string>
#include <string_view>

namespace lotto {

// What Windows says of the last error of `call` on this thread: "CreateWindowExW: error 1407
// (Cannot find window class.)".
std::string lastError(std::string_view call);

} // namespace lotto
