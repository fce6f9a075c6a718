#include "markup.h"

#include "fonts.h"
#include "tab_order.h"
#include "twips.h"

#include <cstdio>

namespace lotto {

namespace {

std::string escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string cssColour(const Rgb &rgb)
{
    return "rgb(" + std::to_string(rgb.red) + ", " + std::to_string(rgb.green) + ", " + std::to_string(rgb.blue) + ")";
}

std::string controlMarkup(const Control &control, std::size_t place)
{
    std::string names = " data-name=\"" + escaped(control.name) + "\" data-place=\"" + std::to_string(place) + "\"";
    if (control.accessibleName)
        names += " aria-label=\"" + escaped(control.accessibleName) + "\"";
    switch (control.kind) {
    case Kind::Label:
        return "<div" + names + (control.background ? " class=\"filled\"" : "") + ">" + escaped(control.caption) + "</div>";
    case Kind::NumberBox:
        return "<input" + names + " value=\"" + escaped(control.caption) + "\" autocomplete=\"off\" spellcheck=\"false\">";
    case Kind::PushButton:
        return "<button type=\"button\"" + names + ">" + escaped(control.caption) + "</button>";
    case Kind::TextBox:
        return "<textarea" + names + " spellcheck=\"false\">" + escaped(control.caption) + "</textarea>";
    }
    return {};
}

} // namespace

std::string formMarkup(const WindowDescription &description)
{
    std::string markup = "<h1 id=\"" + escaped(description.name) + "-caption\" class=\"caption\">" +
                         escaped(description.caption) + "</h1>\n";
    for (const std::size_t place : readingOrder(description.controls))
        markup += controlMarkup(description.controls[place], place) + "\n";
    return markup;
}

std::string formStyle(const WindowDescription &description)
{
    const std::string form = std::string("#") + description.name;
    std::string style = form + " {\n  --width: " + std::to_string(twipsToPixels(description.clientWidth)) +
                        ";\n  --height: " + std::to_string(twipsToPixels(description.clientHeight)) +
                        ";\n  background-color: " + cssColour(description.background) + ";\n}\n\n";
    for (std::size_t place = 0; place < description.controls.size(); ++place) {
        const Control &control = description.controls[place];
        const Font &font = control.font ? *control.font : description.font;
        style += form + " > [data-place=\"" + std::to_string(place) + "\"] {\n  --left: " +
                 std::to_string(twipsToPixels(control.left)) + ";\n  --top: " + std::to_string(twipsToPixels(control.top)) +
                 ";\n  --width: " + std::to_string(twipsToPixels(control.width)) +
                 ";\n  --height: " + std::to_string(twipsToPixels(control.height)) +
                 ";\n  --size: " + number(pointsToPixels(font.points)) + ";\n  font-family: " + cssFontFamily(font) +
                 ";\n  font-weight: " + (font.bold ? "bold" : "normal") + ";\n  font-style: " +
                 (font.italic ? "italic" : "normal") + ";\n";
        if (control.background)
            style += "  background-color: " + cssColour(*control.background) + ";\n";
        style += "}\n\n";
    }
    return style;
}

} // namespace lotto
