// A bare Qt Widgets window to measure the program's start-up against: a main window with a
// menu bar, a few labels and Ctrl+X to close.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    QAction* exit = window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Exit"));
    exit->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    QObject::connect(exit, &QAction::triggered, &window, &QWidget::close);
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    for (const char* text : {"Questions 1-4 of 36", "Answered 0 of 36", "1. A question"})
        layout->addWidget(new QLabel(QString::fromLatin1(text), central));
    window.setCentralWidget(central);
    window.resize(609, 569);
    window.show();
    return QApplication::exec();
}
