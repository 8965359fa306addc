// Must not build: the built-in texts depend on nothing.
#include "model/QuestionBase.h"
