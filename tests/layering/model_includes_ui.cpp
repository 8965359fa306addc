// Must not build: the model knows nothing of windows.
#include "ui/Controls.h"
