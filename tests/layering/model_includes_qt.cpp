// Must not build: the model never includes Qt.
#include <QString>
