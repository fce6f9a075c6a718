/*
 * Turns the thread's last error code into one line of UTF-8 text, adding the system's own message
 * in brackets when there is one.
 */
#include "frontends/win32/last_error.h"

#include <windows.h>

namespace lotto {

std::string lastError(std::string_view call)
{
    // Read before anything else, since a later call could overwrite the code.
    const DWORD error = GetLastError();
    std::string text = std::string(call) + ": error " + std::to_string(error);
    wchar_t *message = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
        reinterpret_cast<wchar_t *>(&message), 0, nullptr);
    if (length > 0) {
        std::wstring_view said(message, length);
        while (!said.empty() && (said.back() == L'\n' || said.back() == L'\r' || said.back() == L' '))
            said.remove_suffix(1);
        // Without WC_ERR_INVALID_CHARS: what cannot be converted becomes a question mark, so that
        // describing one failure cannot fail in its turn.
        const int saidLength = static_cast<int>(said.size());
        // A UTF-16 unit needs at most three bytes of UTF-8, so 10 units get 30 bytes; the resize
        // then cuts to what was written.
        std::string converted(static_cast<std::size_t>(saidLength) * 3, '\0');
        converted.resize(static_cast<std::size_t>(WideCharToMultiByte(
            CP_UTF8, 0, said.data(), saidLength, converted.data(), static_cast<int>(converted.size()), nullptr, nullptr)));
        text += " (" + converted + ")";
    }
    // The system allocated this buffer; when it found no message the pointer is still null, which
    // LocalFree accepts.
    LocalFree(message);
    return text;
}

} // namespace lotto
