// The yardstick of the start-up benchmark: a bare Qt Widgets program that shows
// an empty window of the main window's size. With "--texto" the window holds
// one line of text, so the program pays for the font set-up too.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget janela;
    janela.setFixedSize(600, 521);
    if (argc > 1 && std::strcmp(argv[1], "--texto") == 0) {
        new QLabel(QStringLiteral("Número"), &janela);
    }
    janela.show();
    return app.exec();
}
