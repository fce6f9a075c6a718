/*
 * Turns the lines of windows.tsv into Row values and answers lookups on them. The first lookup
 * makes rows() parse the whole table and later ones search the same vector, so a malformed line
 * surfaces at whichever lookup comes first. window() and picture() go through control(), which
 * hands out references into that vector, while controls() and tabOrder() build new vectors from
 * it.
 */
#include "tests/support/expected_windows.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace lotto::expected {

namespace {

std::string readWhole(const std::string &path)
{
    // Binary mode keeps the CR LF line ends of the help text unchanged on every platform.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> fields(const std::string &line)
{
    std::vector<std::string> split;
    std::istringstream in(line);
    // getline yields no field after a trailing tab, so an empty last column must be written as "-"
    // or the count in readRows() comes up short.
    for (std::string field; std::getline(in, field, '\t');)
        split.push_back(field == "-" ? std::string() : field);
    return split;
}

std::optional<Font> fontIn(const std::string &face, const std::string &points, const std::string &style)
{
    if (face.empty())
        return std::nullopt;
    return Font{face, std::stod(points), style.find("bold") != std::string::npos, style.find("italic") != std::string::npos};
}

std::optional<Colour> colourIn(const std::string &field)
{
    if (field.empty())
        return std::nullopt;
    Colour colour{};
    std::istringstream(field) >> colour.red >> colour.green >> colour.blue;
    return colour;
}

std::vector<Row> readRows()
{
    const std::string path = LOTTO_EXPECTED_DIR "/windows.tsv";
    std::istringstream lines(readWhole(path));
    std::vector<Row> rows;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        const std::vector<std::string> f = fields(line);
        if (f.size() != 14)
            throw std::runtime_error(path + ": expected 14 fields in \"" + line + "\"");
        Row row{f[0], f[1], f[2], {std::stoi(f[3]), std::stoi(f[4]), std::stoi(f[5]), std::stoi(f[6])}, f[7], f[8],
                f[9].empty() ? 0 : std::stoi(f[9]), fontIn(f[10], f[11], f[12]), colourIn(f[13])};
        // A row is a single line of the table, so the help text is only marked there and filled in
        // here.
        if (row.caption == "[help text]")
            row.caption = helpText();
        rows.push_back(std::move(row));
    }
    return rows;
}

const std::vector<Row> &rows()
{
    // If readRows() throws, the static stays uninitialised and the next call reads the file again.
    static const std::vector<Row> all = readRows();
    return all;
}

} // namespace

const Row &window(std::string_view window) { return control(window, ""); }

const Row &picture(std::string_view window) { return control(window, "(picture)"); }

std::vector<Row> controls(std::string_view window)
{
    std::vector<Row> found;
    std::copy_if(rows().begin(), rows().end(), std::back_inserter(found), [&](const Row &row) {
        return row.window == window && row.kind != "window" && row.kind != "picture";
    });
    return found;
}

// A control's own font is returned as a reference into the row passed in, so that row must outlive
// the result, copies from controls() included.
const Font &fontOf(const Row &control)
{
    const Row &owner = control.font ? control : window(control.window);
    if (!owner.font)
        throw std::out_of_range("no font for " + control.window + " " + control.control + " in windows.tsv");
    return *owner.font;
}

const Row &control(std::string_view window, std::string_view control)
{
    for (const Row &row : rows())
        if (row.window == window && row.control == control)
            return row;
    throw std::out_of_range("no row for " + std::string(window) + " " + std::string(control) + " in windows.tsv");
}

std::vector<std::string> tabOrder(std::string_view window)
{
    std::vector<Row> stops = controls(window);
    // Rows with tab 0 must go, or they would sort ahead of the real stops: 0, 2, 1 becomes 1, 2.
    std::erase_if(stops, [](const Row &row) { return row.tab == 0; });
    std::sort(stops.begin(), stops.end(), [](const Row &a, const Row &b) { return a.tab < b.tab; });
    std::vector<std::string> names;
    for (const Row &row : stops)
        names.push_back(row.control);
    return names;
}

const std::string &helpText()
{
    static const std::string text = readWhole(LOTTO_EXPECTED_DIR "/help_text.txt");
    return text;
}

} // namespace lotto::expected
