// accessibility_client TITLE NAME=X,Y...: what a screen reader learns through MSAA of the
// window titled TITLE and of its controls, each found at the point X,Y of the window's client
// area: one tab-separated line for the window ("window"), then one for each control, NAME; each
// with its role as Windows words it, its name (empty where it has none) and its window handle
// as wine's traces print one. Before them, what this system does for controls of the client's
// own making, whose roles and names are known, as the lines
//   annotated  RESULT  NAME  for an EDIT named "Annotated" with IAccPropServices::SetHwndPropStr:
//                             RESULT is SetHwndPropStr's (0x00000000 where it could)
//   plain  KIND  ROLE  NAME  for a plain EDIT (box), BUTTON "Button" (button), STATIC "Label" (label)
// Status 1 when the window is not found within 5 s or a control cannot be asked.
#include <windows.h>

#include <initguid.h>
#include <oleacc.h>

#include <cstdio>
#include <cwchar>
#include <stdexcept>
#include <string>

namespace {

struct Accessible {
    std::wstring role, name;
};

std::string utf8(const std::wstring &wide)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, text.data(), size, nullptr, nullptr);
    text.pop_back(); // the terminating null
    return text;
}

// The role and name of the client object of `window`, as AccessibleObjectFromWindow gives it.
Accessible ask(HWND window)
{
    IAccessible *object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void **>(&object))))
        throw std::runtime_error("AccessibleObjectFromWindow failed");
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    Accessible found;
    VARIANT role;
    VariantInit(&role);
    if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4) {
        wchar_t text[64] = {};
        GetRoleTextW(static_cast<DWORD>(role.lVal), text, 64);
        found.role = text;
    }
    BSTR name = nullptr;
    if (object->get_accName(self, &name) == S_OK && name)
        found.name = name;
    SysFreeString(name);
    object->Release();
    return found;
}

void print(const char *first, const std::wstring &second, const std::wstring &third, const std::wstring &fourth)
{
    std::printf("%s\t%s\t%s\t%s\n", first, utf8(second).c_str(), utf8(third).c_str(), utf8(fourth).c_str());
}

// The annotation service tried on a box, and plain controls, in a window of the client's own
// that is never shown. The boxes are made first: a proxy may name a box after a label made
// before it.
void reportSystem()
{
    HWND window = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
    const auto make = [window](const wchar_t *windowClass, const wchar_t *text) {
        return CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, window, nullptr, nullptr, nullptr);
    };
    HWND annotated = make(L"EDIT", L"");
    IAccPropServices *services = nullptr;
    HRESULT result = CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                      reinterpret_cast<void **>(&services));
    if (SUCCEEDED(result)) {
        result = services->SetHwndPropStr(annotated, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                          L"Annotated");
        services->Release();
    }
    wchar_t code[16];
    std::swprintf(code, 16, L"0x%08lX", static_cast<unsigned long>(result));
    print("annotated", code, ask(annotated).name, L"");
    const struct {
        const wchar_t *kind, *windowClass, *text;
    } plain[] = {{L"box", L"EDIT", L""}, {L"button", L"BUTTON", L"Button"}, {L"label", L"STATIC", L"Label"}};
    for (const auto &control : plain) {
        const Accessible found = ask(make(control.windowClass, control.text));
        print("plain", control.kind, found.role, found.name);
    }
    DestroyWindow(window);
}

// As wine's traces print a window handle.
std::wstring handleText(HWND window)
{
    wchar_t text[32];
    std::swprintf(text, 32, L"%016llX", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)));
    return text;
}

HWND awaitWindow(const wchar_t *title)
{
    for (int tries = 0; tries < 50; ++tries) {
        if (HWND window = FindWindowW(nullptr, title))
            return window;
        Sleep(100);
    }
    throw std::runtime_error("no window of that title");
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: accessibility_client TITLE NAME=X,Y...\n");
        return 2;
    }
    try {
        if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
            throw std::runtime_error("COM cannot be started");
        reportSystem();
        HWND window = awaitWindow(argv[1]);
        const Accessible whole = ask(window);
        print("window", whole.role, whole.name, handleText(window));
        for (int argument = 2; argument < argc; ++argument) {
            const std::wstring control = argv[argument];
            const auto equals = control.find(L'=');
            POINT at{};
            if (equals == std::wstring::npos || std::swscanf(control.c_str() + equals + 1, L"%ld,%ld", &at.x, &at.y) != 2)
                throw std::runtime_error("a control is given as NAME=X,Y");
            HWND child = ChildWindowFromPointEx(window, at, CWP_SKIPINVISIBLE);
            if (!child || child == window)
                throw std::runtime_error("no control at " + utf8(control));
            const Accessible found = ask(child);
            print(utf8(control.substr(0, equals)).c_str(), found.role, found.name, handleText(child));
        }
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "accessibility_client: %s\n", failure.what());
        return 1;
    }
    return 0;
}
