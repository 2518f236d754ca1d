// The least that a program with an MDI area can do: the floor for the time to Jarv's first paint.

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea);
    window.resize(1100, 820);
    window.show();
    return QApplication::exec();
}
