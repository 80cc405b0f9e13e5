// Not a test: a pupil's code as the trainer draws it, in its white window on the screen's grey,
// for the package test to photograph and give to the installed teacher's program.
//   code_eleve FILE.png   prints the line the code carries
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

#include "model/qr/ContenuQR.h"
#include "platform/Scene.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: code_eleve FILE.png\n");
        return 2;
    }
    const std::string ligne =
        contenuQR("DE LA FONTAINE", "Zoé", "Longueurs : Conversions.", 2, 10, 80);
    QImage ecran(640, 480, QImage::Format_RGB32);
    ecran.fill(QColor(0x9A, 0x9C, 0xA0));
    const QImage code = platform::Scene::imageQR(platform::qs(ligne), 220);
    QPainter p(&ecran);
    p.fillRect(QRect(QPoint(120, 90), code.size() + QSize(180, 60)), Qt::white);
    p.drawImage(QPoint(210, 120), code);
    p.end();
    if (!ecran.save(QString::fromLocal8Bit(argv[1]))) return 1;
    std::printf("%s\n", ligne.c_str());
    return 0;
}
