// A form's step notice as a live region. Screen readers on Windows read only
// what is in the accessibility tree, so the notice is a visible control, of no
// height, under everything else; they read its new text where it stands when
// it carries UI Automation's LiveSetting property and is announced with
// EVENT_OBJECT_LIVEREGIONCHANGED.
#include "platform/win32/native.h"

#include <oleacc.h>

namespace platform::win32 {

namespace {

// MinGW's headers declare these without defining them; oleacc.dll knows them.
constexpr CLSID kAccPropServices = {0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID kIAccPropServices = {0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr GUID kLiveSetting = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;

// COM is loaded with the first notice, not at start-up: a run that never
// announces a step (most of the tests, the benchmarks) pays nothing for it.
struct Com {
    bool tried = false;
    HMODULE ole32 = nullptr;
    bool initialised = false;  // this thread's COM is ours to end
    IAccPropServices* properties = nullptr;
    HRESULT(WINAPI* uninitialise)() = nullptr;
};

Com& com() {
    static Com state;
    return state;
}

template <class Fn>
Fn entry(HMODULE module, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

IAccPropServices* propertyServices() {
    Com& c = com();
    if (c.tried) return c.properties;
    c.tried = true;
    // From the system's folder only, never from beside the program.
    c.ole32 = LoadLibraryExW(L"ole32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (c.ole32 == nullptr) return nullptr;
    const auto initialise = entry<HRESULT(WINAPI*)(void*, DWORD)>(c.ole32, "CoInitializeEx");
    const auto create = entry<HRESULT(WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**)>(c.ole32, "CoCreateInstance");
    c.uninitialise = entry<HRESULT(WINAPI*)()>(c.ole32, "CoUninitialize");
    if (initialise == nullptr || create == nullptr || c.uninitialise == nullptr) return nullptr;
    // S_FALSE: already initialised on this thread, which still wants its CoUninitialize.
    const HRESULT started = initialise(nullptr, COINIT_APARTMENTTHREADED);
    c.initialised = SUCCEEDED(started);
    void* services = nullptr;
    if (SUCCEEDED(create(kAccPropServices, nullptr, CLSCTX_INPROC_SERVER, kIAccPropServices, &services)))
        c.properties = static_cast<IAccPropServices*>(services);
    return c.properties;
}

}  // namespace

HWND makeLiveRegion(HWND form) {
    RECT client;
    GetClientRect(form, &client);
    HWND region = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, client.right, 0, form,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    if (region == nullptr) return nullptr;
    SetWindowPos(region, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Where the system has no property services (or, as Wine, does not keep
    // them), the region still changes and raises its event.
    if (IAccPropServices* properties = propertyServices()) {
        VARIANT polite;
        polite.vt = VT_I4;
        polite.lVal = kPolite;
        properties->SetHwndProp(region, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kLiveSetting, polite);
    }
    return region;
}

void announceInLiveRegion(HWND region, const std::wstring& text) {
    SetWindowTextW(region, text.c_str());
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, region, OBJID_CLIENT, CHILDID_SELF);
}

void dropLiveRegion(HWND region) {
    if (region == nullptr || com().properties == nullptr) return;
    // The property lives in oleacc's table, not in the window: it goes first.
    MSAAPROPID live = kLiveSetting;
    com().properties->ClearHwndProps(region, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &live, 1);
}

void endLiveRegions() {
    Com& c = com();
    if (c.properties != nullptr) c.properties->Release();
    if (c.initialised) c.uninitialise();
    // ole32 itself stays loaded: other parts of the process may hold on to it.
    c = Com{};
}

}  // namespace platform::win32
