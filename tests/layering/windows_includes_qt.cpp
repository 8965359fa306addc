// Must not build: a window reaches Qt only through the window layer.
#include <QString>
