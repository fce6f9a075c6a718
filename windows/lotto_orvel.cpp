#include "lotto_orvel.h"

#include "draw_rules.h"
#include "form.h"
#include "main_window_layout.h"
#include "toolkit.h"

#include <QAbstractButton>
#include <QButtonGroup>

LottoOrvel::LottoOrvel(Toolkit &toolkit, lotto::RandomSource &random, std::function<void()> switchToHelp)
    : WindowClass(lottoOrvelDescription), m_toolkit(toolkit), m_random(random), m_switchToHelp(std::move(switchToHelp))
{
}

void LottoOrvel::setBoxText(int position, const std::string &text)
{
    m_toolkit.setText(*m_boxes.at(static_cast<std::size_t>(position - 1)), QString::fromStdString(text));
}

void LottoOrvel::wire(Form &form)
{
    static constexpr std::array boxNames = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
    static constexpr std::array drawButtonNames = {"Cmd1", "Cmd2", "Cmd3", "Cmd4", "Cmd5", "Cmd6"};

    auto *drawButtons = new QButtonGroup(&form);
    for (int position = 1; position <= lotto::boxCount; ++position) {
        const auto index = static_cast<std::size_t>(position - 1);
        m_boxes[index] = form.numberBox(boxNames[index]);
        drawButtons->addButton(form.button(drawButtonNames[index]), position);
    }
    m_toolkit.onClick(*drawButtons, [this](int position) { lotto::drawInto(position, m_random, *this); });

    const std::pair<const char *, std::function<void()>> commands[] = {
        {"Drawall", [this] { lotto::drawAll(m_random, *this); }},
        {"Clearall", [this] { lotto::clearAll(*this); }},
        {"HELP", m_switchToHelp},
        {"End", [this] { m_toolkit.endProgram(); }},
    };
    for (const auto &[name, handler] : commands)
        m_toolkit.onClick(*form.button(name), handler);
}
