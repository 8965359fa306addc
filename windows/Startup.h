// Start-up: the application's title and the six windows, created hidden in their fixed order.
#pragma once

#include "ui/Application.h"

// The program's identity, for the application object it starts up in.
extern const ui::ProgramIdentity OrvaneSampler;

void StartUp(ui::Application& application);
