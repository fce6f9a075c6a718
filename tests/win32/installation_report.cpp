// installation_report UPGRADE_CODE: what an installation of Lotto 2.0 left on this system, as
// the system itself reports it, one tab-separated line for each thing found, nothing when
// nothing is there:
//   entry     KEY  DISPLAYNAME  DISPLAYVERSION  PUBLISHER  for each entry of the list of
//             installed programs (the Uninstall keys of HKCU and HKLM) named "Lotto 2.0" or
//             published by Quillfeather Softworks
//   product   PRODUCT_CODE  NAME  VERSION  PUBLISHER  ICON  for each product Windows Installer
//             knows of with UPGRADE_CODE
//   shortcut  PATH  TARGET  ICON,INDEX  for "Lotto 2.0" in the user's Start menu
//   settings  KEY  when the maker's key in the user's registry is there
//   programs  FOLDER  the user's programs folder (%LOCALAPPDATA%\Programs), always
// Text is UTF-8; paths are Windows'. Status 1 when the system cannot be asked.
#include <windows.h>

#include <knownfolders.h>
#include <msi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

std::string utf8(std::wstring_view wide)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size, nullptr, nullptr);
    return text;
}

void print(std::initializer_list<std::wstring_view> fields)
{
    std::string line;
    for (const std::wstring_view field : fields) {
        if (!line.empty())
            line += '\t';
        line += utf8(field);
    }
    std::printf("%s\n", line.c_str());
}

std::wstring knownFolder(REFKNOWNFOLDERID folder)
{
    PWSTR path = nullptr;
    if (FAILED(SHGetKnownFolderPath(folder, 0, nullptr, &path)))
        throw std::runtime_error("SHGetKnownFolderPath failed");
    std::wstring copy = path;
    CoTaskMemFree(path);
    return copy;
}

std::wstring stringValue(HKEY key, const wchar_t *name)
{
    wchar_t value[512] = {};
    DWORD size = sizeof value - sizeof(wchar_t);
    if (RegGetValueW(key, nullptr, name, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
        return L"";
    return value;
}

void reportEntries(HKEY hive, std::wstring_view hiveName)
{
    const std::wstring uninstall = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
    HKEY entries = nullptr;
    if (RegOpenKeyExW(hive, uninstall.c_str(), 0, KEY_READ | KEY_WOW64_64KEY, &entries) != ERROR_SUCCESS)
        return;
    wchar_t name[256];
    for (DWORD index = 0;; ++index) {
        DWORD length = 256;
        if (RegEnumKeyExW(entries, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        HKEY entry = nullptr;
        if (RegOpenKeyExW(entries, name, 0, KEY_READ | KEY_WOW64_64KEY, &entry) != ERROR_SUCCESS)
            continue;
        const std::wstring displayName = stringValue(entry, L"DisplayName"), publisher = stringValue(entry, L"Publisher");
        if (displayName == L"Lotto 2.0" || publisher == L"Quillfeather Softworks")
            print({L"entry", std::wstring(hiveName) + L"\\" + uninstall + L"\\" + name, displayName,
                   stringValue(entry, L"DisplayVersion"), publisher});
        RegCloseKey(entry);
    }
    RegCloseKey(entries);
}

std::wstring productInfo(const wchar_t *product, const wchar_t *property)
{
    wchar_t value[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    return MsiGetProductInfoW(product, property, value, &size) == ERROR_SUCCESS ? value : L"";
}

void reportProducts(const wchar_t *upgradeCode)
{
    wchar_t product[39];
    for (DWORD index = 0; MsiEnumRelatedProductsW(upgradeCode, 0, index, product) == ERROR_SUCCESS; ++index)
        print({L"product", product, productInfo(product, INSTALLPROPERTY_INSTALLEDPRODUCTNAME),
               productInfo(product, INSTALLPROPERTY_VERSIONSTRING), productInfo(product, INSTALLPROPERTY_PUBLISHER),
               productInfo(product, INSTALLPROPERTY_PRODUCTICON)});
}

void reportShortcut()
{
    const std::wstring path = knownFolder(FOLDERID_Programs) + L"\\Lotto 2.0.lnk";
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES)
        return;
    IShellLinkW *link = nullptr;
    IPersistFile *file = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, reinterpret_cast<void **>(&link))) ||
        FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file))) || FAILED(file->Load(path.c_str(), STGM_READ)))
        throw std::runtime_error("the shortcut cannot be read");
    wchar_t target[MAX_PATH] = {}, icon[MAX_PATH] = {};
    int iconIndex = 0;
    link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH);
    link->GetIconLocation(icon, MAX_PATH, &iconIndex);
    print({L"shortcut", path, target, std::wstring(icon) + L"," + std::to_wstring(iconIndex)});
    file->Release();
    link->Release();
}

void reportSettings()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Quillfeather Softworks", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return;
    RegCloseKey(key);
    print({L"settings", L"HKEY_CURRENT_USER\\Software\\Quillfeather Softworks"});
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: installation_report UPGRADE_CODE\n");
        return 2;
    }
    try {
        if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
            throw std::runtime_error("COM cannot be started");
        reportEntries(HKEY_CURRENT_USER, L"HKEY_CURRENT_USER");
        reportEntries(HKEY_LOCAL_MACHINE, L"HKEY_LOCAL_MACHINE");
        reportProducts(argv[1]);
        reportShortcut();
        reportSettings();
        print({L"programs", knownFolder(FOLDERID_LocalAppData) + L"\\Programs"});
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "installation_report: %s\n", failure.what());
        return 1;
    }
    return 0;
}
