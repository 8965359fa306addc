// Must not build: the window layer knows nothing of the windows above it.
#include "windows/Startup.h"
