// The yardstick of the start-up benchmark: a bare Qt Widgets program that shows
// an empty window of the main window's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget janela;
    janela.setFixedSize(600, 521);
    janela.show();
    return app.exec();
}
