/* Lists the windows of a running program under Wine, as another program on the
   same desktop sees them: the top-level window with the given caption and every
   window inside it, one line each:
       CLASS <tab> VISIBLE <tab> X,Y,WIDTH,HEIGHT <tab> TEXT
   with the position relative to the top-level window's client area and the text
   in UTF-8, its line breaks written as \n and backslashes as \\.
   Usage: list_windows.exe CAPTION (exit code 1 when no such window exists). */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>

static HWND top;

static void put_text(const wchar_t* text) {
    for (const wchar_t* c = text; *c; ++c) {
        if (*c == L'\r') continue;
        if (*c == L'\n') { fputs("\\n", stdout); continue; }
        if (*c == L'\\') { fputs("\\\\", stdout); continue; }
        char bytes[8];
        const int n = WideCharToMultiByte(CP_UTF8, 0, c, 1, bytes, sizeof bytes, NULL, NULL);
        fwrite(bytes, 1, (size_t)n, stdout);
    }
}

static void list(HWND window) {
    wchar_t cls[256];
    GetClassNameW(window, cls, 256);
    RECT r;
    GetWindowRect(window, &r);
    MapWindowPoints(HWND_DESKTOP, top, (POINT*)&r, 2);
    DWORD_PTR length = 0;
    SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length);
    wchar_t* text = calloc(length + 2, sizeof(wchar_t));
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, length + 1, (LPARAM)text, SMTO_ABORTIFHUNG, 2000, &copied);
    put_text(cls);
    printf("\t%d\t%ld,%ld,%ld,%ld\t", IsWindowVisible(window) ? 1 : 0, r.left, r.top, r.right - r.left, r.bottom - r.top);
    put_text(text);
    putchar('\n');
    free(text);
}

static BOOL CALLBACK child(HWND window, LPARAM unused) {
    (void)unused;
    list(window);
    return TRUE;
}

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        fputs("usage: list_windows.exe CAPTION\n", stderr);
        return 2;
    }
    top = FindWindowW(NULL, argv[1]);
    if (top == NULL) return 1;
    list(top);
    EnumChildWindows(top, child, 0);
    return 0;
}
