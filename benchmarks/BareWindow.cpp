// The baseline for the start-up benchmark: a bare Qt window of the start
// screen's client size, built and shown the same way, with no content.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Мы обучаем bare"));
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window.setFixedSize(794, 568);
    window.show();
    return QApplication::exec();
}
