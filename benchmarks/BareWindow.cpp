// The baselines for the start-up benchmark: a bare Qt window of the start
// screen's client size, built and shown the same way, with no content; with
// --text, the same window with one line of text, so that it pays for loading
// the system's fonts as every window with text does.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Мы обучаем bare"));
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window.setFixedSize(794, 568);
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--text"))
        (new QLabel(QStringLiteral("Часть курса английского языка"), &window))->move(24, 96);
    window.show();
    return QApplication::exec();
}
