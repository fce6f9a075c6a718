/*
 * Turns a window's table into HTML and CSS text. The markup carries names, captions and each
 * control's place in the table; the style rules find the controls again by the form's id and that
 * place, so both sides must number them alike. formStyle gives the table's own layout with colours
 * and fonts, while touchStyle gives only other positions and sizes for the same controls. Rules
 * are built from pieces left open, which the caller completes and closes.
 */
#include "frontends/web/markup.h"

#include "frontends/web/fonts.h"
#include "program/tab_order.h"
#include "program/twips.h"

#include <cstdio>

namespace lotto {

namespace {

// Works one character at a time, so the ampersands it writes are not escaped again. Single quotes
// pass unchanged, so attribute values must stand in double quotes.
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

// Drops trailing zeros, which std::to_string would keep: 8.25 points make 11 pixels, written as 11
// and not 11.000000. Six significant digits remain, so 10 points give 13.3333.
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

// The place is the index in the table, not the position in the markup, and controlSelector matches
// on it. Prerendering changes buttons alone, which come out disabled.
std::string controlMarkup(const Control &control, std::size_t place, bool prerendered)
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
        return "<button type=\"button\"" + names + (prerendered ? " disabled" : "") + ">" + escaped(control.caption) +
               "</button>";
    case Kind::TextBox:
        return "<textarea" + names + " spellcheck=\"false\">" + escaped(control.caption) + "</textarea>";
    }
    // A kind without a case above would leave its control out of the page.
    return {};
}

// The heading's id is the form's name with -caption added, and the section refers to it as its
// label, so the two must change together.
std::string markupOf(const WindowDescription &description, bool prerendered)
{
    const std::string name = escaped(description.name);
    std::string markup = "<section id=\"" + name + "\" class=\"form\" aria-labelledby=\"" + name + "-caption\"" +
                         (prerendered ? " data-prerendered" : "") + "><h1 id=\"" + name + "-caption\" class=\"caption\">" +
                         escaped(description.caption) + "</h1>\n";
    // Written in reading order but numbered by table: with an order of 2, 0, 1 the first element
    // written carries place 2.
    for (const std::size_t place : readingOrder(description.controls))
        markup += controlMarkup(description.controls[place], place, prerendered) + "\n";
    return markup + "</section>";
}

// Leaves the rule open, so each caller adds its closing brace. The custom properties are bare
// numbers without a unit, and the stylesheet that uses them has to supply it.
std::string placeRule(const std::string &selector, int left, int top, int width, int height, double points)
{
    return selector + " {\n  --left: " + std::to_string(twipsToPixels(left)) + ";\n  --top: " +
           std::to_string(twipsToPixels(top)) + ";\n  --width: " + std::to_string(twipsToPixels(width)) +
           ";\n  --height: " + std::to_string(twipsToPixels(height)) + ";\n  --size: " + number(pointsToPixels(points)) +
           ";\n";
}

// The form's rule, open for more declarations: its client area's size.
std::string formRule(const WindowDescription &description, int width, int height)
{
    return std::string("#") + description.name + " {\n  --width: " + std::to_string(twipsToPixels(width)) +
           ";\n  --height: " + std::to_string(twipsToPixels(height)) + ";\n";
}

// Matches direct children of the form's section only. The name goes in unescaped, so it must be a
// valid CSS identifier.
std::string controlSelector(const WindowDescription &description, std::size_t place)
{
    return std::string("#") + description.name + " > [data-place=\"" + std::to_string(place) + "\"]";
}

} // namespace

std::string formMarkup(const WindowDescription &description)
{
    return markupOf(description, false);
}

std::string prerenderedFormMarkup(const WindowDescription &description)
{
    return markupOf(description, true);
}

std::string formStyle(const WindowDescription &description)
{
    std::string style = formRule(description, description.clientWidth, description.clientHeight) +
                        "  background-color: " + cssColour(description.background) + ";\n}\n\n";
    for (std::size_t place = 0; place < description.controls.size(); ++place) {
        const Control &control = description.controls[place];
        // A control without a font of its own takes the form's.
        const Font &font = control.font ? *control.font : description.font;
        style += placeRule(controlSelector(description, place), control.left, control.top, control.width,
                           control.height, font.points) +
                 "  font-family: " + cssFontFamily(font) + ";\n  font-weight: " + (font.bold ? "bold" : "normal") +
                 ";\n  font-style: " + (font.italic ? "italic" : "normal") + ";\n";
        if (control.background)
            style += "  background-color: " + cssColour(*control.background) + ";\n";
        style += "}\n\n";
    }
    return style;
}

// Places are read in the order of the table's controls, the first belonging to control 0. The
// selectors equal those of formStyle, so with equal weight the later rule wins, and colours and
// font families stay as formStyle set them.
std::string touchStyle(const WindowDescription &description, const TouchLayout &layout)
{
    std::string style = formRule(description, layout.clientWidth, layout.clientHeight) + "}\n\n";
    for (std::size_t place = 0; place < layout.places.size(); ++place) {
        const TouchPlace &at = layout.places[place];
        style += placeRule(controlSelector(description, place), at.left, at.top, at.width, at.height, at.points) +
                 "}\n\n";
    }
    return style;
}

} // namespace lotto
