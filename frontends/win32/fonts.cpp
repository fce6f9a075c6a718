/*
 * Turns a table's font into a GDI font: faceFor picks the face for the DPI, and FontCache::font
 * looks for an equal entry before it makes and keeps a new one.
 */
#include "frontends/win32/fonts.h"

#include "frontends/win32/last_error.h"
#include "frontends/win32/wide_text.h"
#include "program/faces.h"
#include "program/twips.h"

#include <cmath>
#include <stdexcept>
#include <string_view>

namespace lotto {

std::wstring faceFor(const Font &font, int dotsPerInch)
{
    const char *twin = outlineTwinOf(font.face);
    return toWide(dotsPerInch > USER_DEFAULT_SCREEN_DPI && twin ? twin : font.face);
}

HFONT FontCache::font(const Font &font, int dotsPerInch)
{
    // Faces are compared by their text, not by address, so equal names held in different places
    // share one entry.
    for (const Entry &entry : m_fonts)
        if (entry.dotsPerInch == dotsPerInch && std::string_view(entry.font.face) == font.face &&
            entry.font.points == font.points && entry.font.bold == font.bold && entry.font.italic == font.italic)
            return entry.handle.get();

    constexpr int twipsPerPoint = 20;
    // Rounded to whole twips: 8.25 points make 165, which at 96 dpi are 11 pixels.
    const int twips = static_cast<int>(std::lround(font.points * twipsPerPoint));
    LOGFONTW description{};
    description.lfHeight = -twipsToPixels(twips, dotsPerInch); // negative: the em, as points measure it
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    description.lfItalic = font.italic;
    description.lfCharSet = DEFAULT_CHARSET;
    const std::wstring face = faceFor(font, dotsPerInch);
    if (face.size() >= LF_FACESIZE)
        throw std::runtime_error("the face name " + std::string(font.face) + " is too long");
    // copy writes no terminator: the zeroed description supplies it, as the check above leaves at
    // least one element free.
    face.copy(description.lfFaceName, face.size());
    FontHandle handle(CreateFontIndirectW(&description));
    if (!handle)
        throw std::runtime_error(lastError("CreateFontIndirectW"));
    return m_fonts.emplace_back(Entry{font, dotsPerInch, std::move(handle)}).handle.get();
}

} // namespace lotto
