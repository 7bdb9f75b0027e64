/* Prints one pixel as "R G B" (0 to 255 each):
     pixel window WINDOW-ID X Y   as the X server shows it, X,Y inside the window
     pixel jpeg FILE X Y          as libjpeg decodes it from the file
   so that a test can hold what a program draws against the picture it loaded. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <jpeglib.h>

static int window_pixel(const char* id, int x, int y) {
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "pixel: cannot open display\n");
        return 1;
    }
    XImage* image = XGetImage(display, (Window)strtoul(id, NULL, 0), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == NULL) {
        fprintf(stderr, "pixel: cannot read the window at %d,%d\n", x, y);
        return 1;
    }
    const unsigned long p = XGetPixel(image, 0, 0);
    printf("%lu %lu %lu\n", (p & image->red_mask) >> 16, (p & image->green_mask) >> 8, p & image->blue_mask);
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
}

static int jpeg_pixel(const char* path, int x, int y) {
    FILE* f = fopen(path, "rb");
    if (f == NULL) {
        fprintf(stderr, "pixel: cannot open %s\n", path);
        return 1;
    }
    struct jpeg_decompress_struct info;
    struct jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors); /* a damaged file ends the program with libjpeg's message */
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, f);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (x < 0 || y < 0 || (unsigned)x >= info.output_width || (unsigned)y >= info.output_height) {
        fprintf(stderr, "pixel: %d,%d is outside the %ux%u picture\n", x, y, info.output_width, info.output_height);
        return 1;
    }
    JSAMPLE* row = malloc(info.output_width * 3);
    while (info.output_scanline <= (unsigned)y) jpeg_read_scanlines(&info, &row, 1);
    printf("%d %d %d\n", row[x * 3], row[x * 3 + 1], row[x * 3 + 2]);
    free(row);
    jpeg_abort_decompress(&info);
    jpeg_destroy_decompress(&info);
    fclose(f);
    return 0;
}

int main(int argc, char** argv) {
    if (argc == 5 && strcmp(argv[1], "window") == 0) return window_pixel(argv[2], atoi(argv[3]), atoi(argv[4]));
    if (argc == 5 && strcmp(argv[1], "jpeg") == 0) return jpeg_pixel(argv[2], atoi(argv[3]), atoi(argv[4]));
    fprintf(stderr, "usage: pixel window WINDOW-ID X Y | pixel jpeg FILE X Y\n");
    return 2;
}
