/* Prints what a Windows shortcut (.lnk) file starts: its target, working
   folder, arguments, icon and description, one "key=value" line each, in UTF-8.
   The target is the local path of the link's location record, as Windows
   resolves it. Usage: read_shortcut FILE.lnk */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum {
    HasLinkTargetIDList = 0x01,
    HasLinkInfo = 0x02,
    HasName = 0x04,
    HasRelativePath = 0x08,
    HasWorkingDir = 0x10,
    HasArguments = 0x20,
    HasIconLocation = 0x40,
    IsUnicode = 0x80,
};

static unsigned char* data;
static size_t size;

static int fail(const char* what) {
    fprintf(stderr, "read_shortcut: %s\n", what);
    exit(1);
}

static uint32_t u16(size_t at) {
    if (at + 2 > size) fail("truncated file");
    return (uint32_t)data[at] | (uint32_t)data[at + 1] << 8;
}

static uint32_t u32(size_t at) { return u16(at) | u16(at + 2) << 16; }

static void put_utf8(uint32_t c) {
    if (c < 0x80) {
        putchar((int)c);
    } else if (c < 0x800) {
        putchar((int)(0xc0 | c >> 6));
        putchar((int)(0x80 | (c & 0x3f)));
    } else {
        putchar((int)(0xe0 | c >> 12));
        putchar((int)(0x80 | (c >> 6 & 0x3f)));
        putchar((int)(0x80 | (c & 0x3f)));
    }
}

/* A NUL-terminated string in the system's code page; Latin-1 is near enough
   for the paths a test makes. */
static void put_ansi(size_t at) {
    for (; at < size && data[at] != 0; ++at) put_utf8(data[at]);
}

/* One counted string of the StringData part; returns the offset after it. */
static size_t string_data(size_t at, int unicode, const char* key) {
    const uint32_t count = u16(at);
    at += 2;
    const size_t bytes = (size_t)count * (unicode ? 2 : 1);
    if (at + bytes > size) fail("truncated string");
    if (key != NULL) {
        printf("%s=", key);
        /* Some writers count a terminating NUL too. */
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t c = unicode ? u16(at + 2 * i) : data[at + i];
            if (c == 0) break;
            put_utf8(c);
        }
        putchar('\n');
    }
    return at + bytes;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s FILE.lnk\n", argv[0]);
        return 2;
    }
    FILE* f = fopen(argv[1], "rb");
    if (f == NULL) fail("cannot open the file");
    data = malloc(1 << 20);
    size = fread(data, 1, 1 << 20, f);
    fclose(f);
    static const unsigned char clsid[16] = {0x01, 0x14, 0x02, 0, 0, 0, 0, 0, 0xc0, 0, 0, 0, 0, 0, 0, 0x46};
    if (size < 76 || u32(0) != 76 || memcmp(data + 4, clsid, 16) != 0) fail("not a shortcut file");
    const uint32_t flags = u32(20);
    size_t at = 76;
    if (flags & HasLinkTargetIDList) at += 2 + u16(at);
    if (flags & HasLinkInfo) {
        const size_t info = at;
        const uint32_t info_flags = u32(info + 8);
        if (info_flags & 1) { /* VolumeIDAndLocalBasePath */
            printf("target=");
            const size_t base = info + u32(info + 16), suffix = info + u32(info + 24);
            put_ansi(base);
            /* The suffix continues the base path; a writer may split it at a separator. */
            const size_t base_end = base + strnlen((const char*)data + base, size - base);
            if (suffix < size && data[suffix] != 0 && base_end > base && data[base_end - 1] != '\\') putchar('\\');
            put_ansi(suffix);
            putchar('\n');
        }
        at += u32(info);
    }
    const int unicode = (flags & IsUnicode) != 0;
    if (flags & HasName) at = string_data(at, unicode, "description");
    if (flags & HasRelativePath) at = string_data(at, unicode, "relative");
    if (flags & HasWorkingDir) at = string_data(at, unicode, "workdir");
    if (flags & HasArguments) at = string_data(at, unicode, "arguments");
    if (flags & HasIconLocation) at = string_data(at, unicode, "icon");
    printf("show=%u\n", u32(60));
    free(data);
    return 0;
}
