#include "frontends/win32/accessible_names.h"

#include "frontends/win32/system_function.h"

// The annotation service's identifiers made here, as oleacc.h asks, rather than taken from the
// uuid library, whose one object holds every identifier Windows has.
#include <initguid.h>
#include <oleacc.h>

namespace lotto {

namespace {

using CoInitializeExFunction = HRESULT(WINAPI *)(void *, DWORD);
using CoCreateInstanceFunction = HRESULT(WINAPI *)(REFCLSID, IUnknown *, DWORD, REFIID, void **);
using CoUninitializeFunction = void(WINAPI *)();

} // namespace

AnnotationService::~AnnotationService()
{
    if (m_services)
        m_services->Release();
    if (m_endCom)
        systemFunction<CoUninitializeFunction>(m_ole32, "CoUninitialize")();
    if (m_ole32)
        FreeLibrary(m_ole32);
}

IAccPropServices *AnnotationService::services()
{
    if (m_tried)
        return m_services;
    m_tried = true;
    // Loaded here rather than imported: an import would load ole32, and what it brings, at every
    // start. From the system's folder only, never from beside lotto.exe.
    m_ole32 = LoadLibraryExW(L"ole32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!m_ole32)
        return nullptr;
    const auto initialise = systemFunction<CoInitializeExFunction>(m_ole32, "CoInitializeEx");
    const auto create = systemFunction<CoCreateInstanceFunction>(m_ole32, "CoCreateInstance");
    if (!initialise || !create || !systemFunction<CoUninitializeFunction>(m_ole32, "CoUninitialize"))
        return nullptr;
    // The window's own thread, a single-threaded apartment, as Windows asks of a thread with
    // windows. Another part of the process may have started COM differently: it is used as it is.
    const HRESULT started = initialise(nullptr, COINIT_APARTMENTTHREADED);
    m_endCom = SUCCEEDED(started);
    if (FAILED(started) && started != RPC_E_CHANGED_MODE)
        return nullptr;
    void *services = nullptr;
    if (SUCCEEDED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices, &services)))
        m_services = static_cast<IAccPropServices *>(services);
    return m_services;
}

void AnnotationService::name(HWND control, const std::wstring &name)
{
    if (IAccPropServices *annotations = services())
        annotations->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, name.c_str());
}

void AnnotationService::clear(HWND control)
{
    MSAAPROPID name = PROPID_ACC_NAME;
    if (m_services)
        m_services->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &name, 1);
}

void AccessibleNames::add(HWND control, std::wstring name)
{
    m_names.emplace_back(control, std::move(name));
    if (m_named)
        m_service.name(control, m_names.back().second);
}

void AccessibleNames::asked()
{
    if (m_named)
        return;
    m_named = true;
    for (const auto &[control, name] : m_names)
        m_service.name(control, name);
}

void AccessibleNames::destroyed(HWND control)
{
    if (m_named)
        m_service.clear(control);
}

} // namespace lotto
