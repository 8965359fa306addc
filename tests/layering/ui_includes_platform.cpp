// Must not build: the window layer's general code reaches a desktop only through ui/Desktop.h.
#include "ui/platform/X11Desktop.h"
