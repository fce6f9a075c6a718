#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

struct IAccPropServices;

namespace lotto {

// Windows' annotation service (oleacc's IAccPropServices), through which a program gives a
// control the name that screen readers read, through MSAA and UI Automation alike. Started
// when first asked for: ole32 loaded, COM started on this thread, the service made, work that a
// run no screen reader looks at never needs. Kept for the run once started.
class AnnotationService {
public:
    AnnotationService() = default;
    ~AnnotationService(); // releases the service, then ends COM if it was started here
    AnnotationService(const AnnotationService &) = delete;
    AnnotationService &operator=(const AnnotationService &) = delete;

    // `control` is called `name` from now on. Where the system cannot do that (no service, or one
    // that says E_NOTIMPL, as wine's does) the control keeps the name the system gives it.
    void name(HWND control, const std::wstring &name);
    // The name given to `control` is taken back, if the service was ever started.
    void clear(HWND control);

private:
    IAccPropServices *services();

    bool m_tried = false; // to start the service; it is tried once
    HMODULE m_ole32 = nullptr;
    bool m_endCom = false;
    IAccPropServices *m_services = nullptr;
};

// The names a form's controls give screen readers where their text gives none: each box's name
// from its table ("Number 1"), since Windows names an edit control after a label made just
// before it, and these have none. They are given once an accessibility client first asks the
// form or one of these controls for its accessible object (WM_GETOBJECT), and taken back as
// each control is destroyed, so that a window made later with the same handle is not named
// after it. Buttons and labels need nothing: Windows names them by their text. The form and the
// controls' window procedures (ControlSubclass) say when a client asks and a control goes.
class AccessibleNames {
public:
    explicit AccessibleNames(AnnotationService &service) : m_service(service) {}
    AccessibleNames(const AccessibleNames &) = delete;
    AccessibleNames &operator=(const AccessibleNames &) = delete;

    // `control`, which is destroyed before this object, is to be called `name`.
    void add(HWND control, std::wstring name);
    // An accessibility client has asked the form or one of its controls: every control added is
    // named, once.
    void asked();
    // `control`, one added, is being destroyed (WM_NCDESTROY): its name is taken back.
    void destroyed(HWND control);

private:
    AnnotationService &m_service;
    std::vector<std::pair<HWND, std::wstring>> m_names;
    bool m_named = false;
};

} // namespace lotto
