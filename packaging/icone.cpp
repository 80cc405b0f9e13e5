// Renders the program's icon at the sizes desktops look for, from its one drawing.
//   icone DRAWING.svg FOLDER SIZE...   writes FOLDER/SIZE.png for each size
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char* argv[]) {
    if (argc < 4) {
        qWarning("usage: %s DRAWING.svg FOLDER SIZE...", argv[0]);
        return 2;
    }
    QSvgRenderer dessin(QString::fromLocal8Bit(argv[1]));
    if (!dessin.isValid()) {
        qWarning("%s is not a drawing", argv[1]);
        return 1;
    }
    const QDir dossier(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const int cote = QString::fromLocal8Bit(argv[i]).toInt();
        QImage image(cote, cote, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter peintre(&image);
        peintre.setRenderHint(QPainter::Antialiasing);
        dessin.render(&peintre);
        peintre.end();
        const QString fichier = dossier.filePath(QStringLiteral("%1.png").arg(cote));
        if (cote <= 0 || !image.save(fichier)) {
            qWarning("cannot write %s", qPrintable(fichier));
            return 1;
        }
    }
    return 0;
}
