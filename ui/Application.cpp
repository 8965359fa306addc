// The application object over QApplication.
#include "ui/Application.h"

#include "ui/AccessibleControls.h"
#include "ui/Desktop.h"
#include "ui/FormWindow.h"
#include "ui/ProgramStyle.h"
#include "ui/Text.h"
#include "ui/Translation.h"

#include <QApplication>
#include <QIcon>

namespace ui {

namespace {
Application* currentApplication = nullptr;
} // namespace

Application::Application(const ProgramIdentity& identity) : Application(identity, nullptr) {}

Application::Application(const ProgramIdentity& identity, std::unique_ptr<Desktop> desktop)
    : identity_(identity), argument0_(identity.FileName)
{
    // Qt is given nothing but the program's name, so no Qt option can be given on the command line.
    arguments_[0] = argument0_.data();
    if (!QApplication::instance()) {
        Desktop::SettleSessionBus();
        ownApplication_ = std::make_unique<QApplication>(argumentCount_, arguments_);
    }
    desktop_ = desktop ? std::move(desktop) : Desktop::ForPlatform();
    desktop_->SetFrameListener([](QWidget& window) {
        if (auto* formWindow = dynamic_cast<FormWindow*>(&window))
            formWindow->Placer().FrameAnnounced();
    });
    currentApplication = this;
    QApplication::setQuitOnLastWindowClosed(false);
    InstallAccessibleFactory();
    inputFilter_ = std::make_unique<FormInputFilter>();
    QApplication::instance()->installEventFilter(inputFilter_.get());
}

Application::~Application()
{
    forms_.clear();
    if (QApplication::instance())
        QApplication::instance()->removeEventFilter(inputFilter_.get());
    if (currentApplication == this)
        currentApplication = nullptr;
}

Application* Application::Instance() { return currentApplication; }

void Application::Initialize()
{
    // Before any window is made, since every window translates its texts as it is made.
    UseLanguage(ChooseLanguage(SessionLanguageSettings(), AvailableLanguages()));
    QApplication::setStyle(CreateProgramStyle());
    if (!identity_.IconResource.empty())
        QApplication::setWindowIcon(QIcon(QString::fromStdString(identity_.IconResource)));
    if (!identity_.DesktopId.empty())
        QGuiApplication::setDesktopFileName(QString::fromStdString(identity_.DesktopId));
}

void Application::SetTitle(std::string_view title)
{
    title_ = std::string(title);
    // The name, not the display name: Qt would append a display name to every window's title.
    QCoreApplication::setApplicationName(ToQString(title));
}

Form* Application::MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

void Application::ShowMainForm()
{
    if (Form* main = MainForm())
        main->Show();
}

int Application::Run()
{
    ShowMainForm();
    if (!terminated_)
        QApplication::exec();
    return 0;
}

void Application::Terminate()
{
    terminated_ = true;
    QCoreApplication::exit(0);
}

} // namespace ui
