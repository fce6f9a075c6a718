#include "help1.h"

#include "form.h"
#include "help_window_layout.h"
#include "toolkit.h"

#include <QAbstractButton>

Help1::Help1(Toolkit &toolkit, std::function<void()> switchToMain)
    : WindowClass(help1Description), m_toolkit(toolkit), m_switchToMain(std::move(switchToMain))
{
}

void Help1::wire(Form &form)
{
    m_toolkit.onClick(*form.button("Back"), m_switchToMain);
}
