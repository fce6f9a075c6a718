/*
 * Converts between UTF-8 and UTF-16 in two passes: the first call measures, the second fills a
 * string of exactly that size. The strict flags make a call return 0 on malformed text, which ends
 * in an exception.
 */
#include "frontends/win32/last_error.h"

#include <windows.h>

#include <stdexcept>

namespace lotto {

std::wstring toWide(std::string_view utf8)
{
    // The API treats a length of 0 as an error, so empty text is answered here.
    if (utf8.empty())
        return {};
    const int length = static_cast<int>(utf8.size());
    const int wideLength = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    if (wideLength == 0 ||
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, wide.data(), wideLength) != wideLength)
        throw std::runtime_error(lastError("MultiByteToWideChar"));
    return wide;
}

std::string toUtf8(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int length = static_cast<int>(wide.size());
    const int utf8Length =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(utf8Length), '\0');
    // A measured length of 0 skips the second call, so the error reported is the measuring call's.
    if (utf8Length == 0 || WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), length, utf8.data(),
                                               utf8Length, nullptr, nullptr) != utf8Length)
        throw std::runtime_error(lastError("WideCharToMultiByte"));
    return utf8;
}

} // namespace lotto
