/* Another program beside the tutorial: a plain window named "Other program"
   that takes the keyboard focus. With --grab it also holds Ctrl+Alt+Page Down
   on the root window, as a program that took the combination first.
   Prints "ready" once it is mapped (and grabbing), then "key NAME" for every
   key it is given (a key grabbed by another program never reaches it), until it
   is ended.
   With --probe it only asks whether Ctrl+Alt+Page Down is free: it takes the
   key and lets it go again, then prints "free", or prints "taken".
   Usage: other_program [--grab | --probe] (on $DISPLAY). */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <stdio.h>
#include <string.h>

static int grabFailed = 0;

static int onError(Display* display, XErrorEvent* error) {
    (void)display;
    if (error->error_code == BadAccess) grabFailed = 1;
    return 0;
}

int main(int argc, char** argv) {
    const int grab = argc > 1 && strcmp(argv[1], "--grab") == 0;
    const int probe = argc > 1 && strcmp(argv[1], "--probe") == 0;
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "other_program: cannot open display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    if (probe) {
        XSetErrorHandler(onError);
        XGrabKey(display, XKeysymToKeycode(display, XK_Next), ControlMask | Mod1Mask, root, False, GrabModeAsync,
                 GrabModeAsync);
        XSync(display, False);
        // Let go before saying so: a key pressed next must not find it held by us.
        if (!grabFailed) XUngrabKey(display, XKeysymToKeycode(display, XK_Next), ControlMask | Mod1Mask, root);
        XSync(display, False);
        puts(grabFailed ? "taken" : "free");
        XCloseDisplay(display);
        return 0;
    }
    const Window window = XCreateSimpleWindow(display, root, 900, 40, 300, 200, 0, 0, 0xffffff);
    XStoreName(display, window, "Other program");
    XSelectInput(display, window, StructureNotifyMask | KeyPressMask);
    XMapRaised(display, window);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify) break;
    }
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    if (grab) {
        XSetErrorHandler(onError);
        XGrabKey(display, XKeysymToKeycode(display, XK_Next), ControlMask | Mod1Mask, root, False, GrabModeAsync,
                 GrabModeAsync);
        XSync(display, False);
        if (grabFailed) {
            fprintf(stderr, "other_program: Ctrl+Alt+Page Down is taken\n");
            return 1;
        }
    }
    XSync(display, False);
    printf("ready 0x%lx\n", (unsigned long)window);
    fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == KeyPress) {
            const char* name = XKeysymToString(XLookupKeysym(&event.xkey, 0));
            printf("key %s\n", name ? name : "?");
            fflush(stdout);
        }
    }
}
