#pragma once

#include <string>
#include <string_view>

namespace lotto {

// The tables and the shared layer hold text as UTF-8; the wide Win32 API takes UTF-16. Both throw
// std::runtime_error on text that is not valid in its encoding.
std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view wide);

} // namespace lotto
