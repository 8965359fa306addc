// The application object of the window layer: it starts Qt and picks the desktop, creates the
// forms in order (the first becomes the main window), runs the event loop until the main window
// closes, and destroys the forms at the end.
#pragma once

#include "ui/Forms.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QApplication;
class QObject;

namespace ui {

class Desktop;

// What the desktop knows the program by.
struct ProgramIdentity {
    // The program's name as Qt is told it, which names the class of its windows.
    std::string FileName;
    // The name of its desktop entry, without ".desktop", by which a desktop matches its windows.
    std::string DesktopId;
    // The window icon all its windows share, from the program's built-in resources.
    std::string IconResource;
};

class Application {
public:
    // Whatever the identity leaves empty is left to Qt. The desktop is the one of the platform
    // Qt runs on.
    explicit Application(const ProgramIdentity& identity = {});
    // With a desktop of the caller's, for the window layer's tests.
    Application(const ProgramIdentity& identity, std::unique_ptr<Desktop> desktop);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void Initialize();
    void SetTitle(std::string_view title);
    std::string Title() const { return title_; }
    // What a screen reader says as a menu of a menu bar opens, %1 standing for the menu's title, as
    // in "%1 menu"; empty, the default, says nothing.
    void SetMenuWording(std::string_view pattern) { menuWording_ = std::string(pattern); }
    const std::string& MenuWording() const { return menuWording_; }

    // Creates a hidden form, sets the instance variable, then runs the form's FormCreate.
    // The first form created becomes the main window.
    template <class T> void CreateForm(T*& instance)
    {
        auto form = std::make_unique<T>();
        instance = form.get();
        forms_.push_back(std::move(form));
        instance->FormCreate();
    }

    // Shows the main window and dispatches events until it closes.
    int Run();
    // The first half of Run: shows the main window without entering the event loop.
    void ShowMainForm();
    // Ends the event loop; the main window's close calls it.
    void Terminate();
    bool Terminated() const { return terminated_; }
    Form* MainForm() const;
    // The desktop the forms run on.
    Desktop& DesktopInUse() const { return *desktop_; }

    static Application* Instance();

private:
    ProgramIdentity identity_;
    // Qt keeps the argument count and vector for the application's lifetime.
    std::string argument0_;
    char* arguments_[2] = {nullptr, nullptr};
    int argumentCount_ = 1;
    std::unique_ptr<QApplication> ownApplication_;
    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<QObject> inputFilter_;
    std::vector<std::unique_ptr<Form>> forms_;
    std::string title_;
    std::string menuWording_;
    bool terminated_ = false;
};

} // namespace ui
