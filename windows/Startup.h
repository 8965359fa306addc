// Start-up: the application's title and the six windows, created hidden in their fixed order.
#pragma once

#include "ui/Forms.h"

void StartUp(ui::Application& application);
