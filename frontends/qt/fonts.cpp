#include "frontends/qt/fonts.h"

#include "program/faces.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstring>

namespace lotto {

namespace {

// Whether `families` lists `face`, by itself or, where two foundries make it, as "face [foundry]".
bool isListed(const QStringList &families, QLatin1StringView face)
{
    return std::ranges::any_of(families, [face](const QString &family) {
        return family.startsWith(face, Qt::CaseInsensitive)
            && (family.size() == face.size() || QStringView(family).sliced(face.size()).startsWith(u" ["));
    });
}

// Asked for a family its font database lacks, Qt has fontconfig sort every installed font against
// that name, for each style asked for, before it tries a substitute, and sorts again for the
// substitute it loads. So a Windows face that is not installed is never asked for: its look-alike
// is named instead, chosen from the families Qt lists from memory, which it reads from fontconfig
// once, when it first needs a font; QFontDatabase::hasFamily() would have fontconfig resolve the
// name first.
QString familyFor(const char *face)
{
    static const std::array<QString, lookAlikes.size()> chosen = [] {
        const QStringList installed = QFontDatabase::families();
        std::array<QString, lookAlikes.size()> families;
        for (std::size_t i = 0; i < lookAlikes.size(); ++i) {
            const QLatin1StringView windowsFace(lookAlikes[i].face);
            families[i] = isListed(installed, windowsFace) ? QString(windowsFace) : QString::fromLatin1(lookAlikes[i].lookAlike);
        }
        return families;
    }();
    for (std::size_t i = 0; i < lookAlikes.size(); ++i)
        if (std::strcmp(face, lookAlikes[i].face) == 0)
            return chosen[i];
    return QString::fromLatin1(face);
}

} // namespace

QFont toQFont(const Font &font)
{
    QFont result(familyFor(font.face));
    result.setPointSizeF(font.points);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    return result;
}

} // namespace lotto
