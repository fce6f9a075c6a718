/*
 * Converts text between UTF-8 and UTF-16 and turns a thread's last Win32 error or a window's text
 * into a string. Each converter asks for the length first, sizes its string to that, then converts
 * into it. A refusal in either step is thrown with the wording lastError makes.
 */
#include "wide_text.h"

#include <windows.h>

#include <stdexcept>

std::wstring toWide(std::string_view utf8)
{
    // The conversion calls treat a length of zero as an error, so empty text has to return before
    // them.
    if (utf8.empty())
        return {};
    const int length = static_cast<int>(utf8.size());
    const int wideLength = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    // A zero length means the text was refused; the second call is then skipped, which leaves the
    // first call's error for lastError.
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
    if (utf8Length == 0 || WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), length, utf8.data(),
                                               utf8Length, nullptr, nullptr) != utf8Length)
        throw std::runtime_error(lastError("WideCharToMultiByte"));
    return utf8;
}

std::string lastError(std::string_view call)
{
    // Read before anything else, since a later call may overwrite the thread's error code.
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
        // Three bytes per UTF-16 unit is enough: a surrogate pair takes four bytes for two units.
        std::string converted(static_cast<std::size_t>(saidLength) * 3, '\0');
        converted.resize(static_cast<std::size_t>(WideCharToMultiByte(
            CP_UTF8, 0, said.data(), saidLength, converted.data(), static_cast<int>(converted.size()), nullptr, nullptr)));
        text += " (" + converted + ")";
    }
    // Still null when no message was found, which LocalFree accepts; the text then holds the
    // number alone.
    LocalFree(message);
    return text;
}

std::wstring textOf(HWND window)
{
    // The extra character is for the terminating null, which GetWindowTextW writes but does not
    // count.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}
