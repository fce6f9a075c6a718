/*
 * Turns the program's font descriptions into Qt fonts. The face name is passed on as it stands, so
 * a look-alike comes in only through Qt's substitution table, when Qt resolves the family.
 */
#include "fonts.h"

#include <QFont>

void installFontSubstitutes()
{
    struct Substitute {
        const char *face;
        const char *lookAlike;
    };
    // Metric-compatible where one exists (Liberation Sans for Arial), closest in shape otherwise.
    static constexpr Substitute substitutes[] = {
        {"Comic Sans MS", "Comic Neue"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
    };
    for (const Substitute &s : substitutes)
        QFont::insertSubstitution(QString::fromLatin1(s.face), QString::fromLatin1(s.lookAlike));
}

QFont toQFont(const Font &font)
{
    QFont result(QString::fromLatin1(font.face));
    // The size is in points, not pixels, and Qt requires it to be above 0.
    result.setPointSizeF(font.points);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    return result;
}
