/*
 * Owns a form: form() lends the pointer, and destruction deletes it.
 */
#include "window_class.h"

#include "form.h"

WindowClass::~WindowClass()
{
    delete m_form;
}

Form *WindowClass::form() const
{
    return m_form;
}
