#pragma once

#include <QPointer>

class Form;
struct WindowDescription;

// A window class with its single instance: the instance lives for the whole run, while its
// on-screen window (the form) exists only between Load and Unload.
class WindowClass {
public:
    explicit WindowClass(const WindowDescription &description) : m_description(description) {}
    virtual ~WindowClass(); // takes a form still loaded with it
    WindowClass(const WindowClass &) = delete;
    WindowClass &operator=(const WindowClass &) = delete;

    const WindowDescription &description() const { return m_description; }
    Form *form() const; // null while unloaded
    bool isLoaded() const { return !m_form.isNull(); }

protected:
    // Connects the clicks of a form just loaded to this window's handlers.
    virtual void wire(Form &form) = 0;

private:
    friend class Toolkit;
    const WindowDescription &m_description;
    QPointer<Form> m_form;
};
