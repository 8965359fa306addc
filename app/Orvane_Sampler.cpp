// The program entry: the application, its six windows, and the event loop.
#include "ui/Application.h"
#include "windows/Startup.h"

int main()
{
    ui::Application application(OrvaneSampler);
    StartUp(application);
    return application.Run();
}
