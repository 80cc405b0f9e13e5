// QR codes: the matrix from qrcodegen, drawn as whole-pixel square modules so that a camera
// reads them off the screen.
#include "platform/Interne.h"

#include <QPainter>
#include <QQuickImageProvider>

#include <qrcodegen.hpp>

#include <algorithm>
#include <optional>
#include <vector>

namespace platform {

namespace {

constexpr int kMarge = 4; // the quiet zone, in modules, that readers expect

// Byte mode with the text's UTF-8 bytes, whatever they are: the scanner gives them back as they
// were. Medium correction survives a photographed screen.
std::optional<qrcodegen::QrCode> code(const QString& texte) {
    const QByteArray utf8 = texte.toUtf8();
    try {
        return qrcodegen::QrCode::encodeBinary(std::vector<std::uint8_t>(utf8.begin(), utf8.end()),
                                               qrcodegen::QrCode::Ecc::MEDIUM);
    } catch (const qrcodegen::data_too_long&) {
        return std::nullopt;
    }
}

class FournisseurQR : public QQuickImageProvider {
public:
    FournisseurQR() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& id, QSize* taille, const QSize& voulue) override {
        // The id arrives partly decoded already; it was encoded whole.
        const QImage image = Scene::imageQR(QUrl::fromPercentEncoding(id.toUtf8()),
                                            std::max(voulue.width(), voulue.height()));
        if (taille) *taille = image.size();
        return image;
    }
};

constexpr char qmlCodeQR[] = R"(import QtQuick
Image {
    smooth: false
    mipmap: false
    cache: false
    fillMode: Image.Stretch
    Accessible.role: Accessible.Graphic
    Accessible.name: "Code QR du résultat"
}
)";

} // namespace

QQuickImageProvider* fournisseurQR() {
    return new FournisseurQR;
}

QImage Scene::imageQR(const QString& texte, int cote) {
    const std::optional<qrcodegen::QrCode> qr = code(texte);
    if (!qr) return {};
    const int modules = qr->getSize() + 2 * kMarge;
    const int pas = std::max(1, cote / modules);
    const int cotePixels = std::max(cote, pas * modules);
    const int debut = (cotePixels - pas * modules) / 2 + pas * kMarge;
    QImage image(cotePixels, cotePixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (int y = 0; y < qr->getSize(); ++y)
        for (int x = 0; x < qr->getSize(); ++x)
            if (qr->getModule(x, y))
                p.fillRect(debut + x * pas, debut + y * pas, pas, pas, Qt::black);
    return image;
}

QQuickItem* Scene::creerCodeQR(const QString& texte, const QRectF& rect, QQuickItem* parent) {
    if (!code(texte)) return nullptr;
    QQuickItem* image = creerDepuis(qmlCodeQR, parent);
    if (!image) return nullptr;
    image->setPosition(rect.topLeft());
    image->setSize(rect.size());
    // One pixel of the picture for one pixel of the screen: no module is stretched unevenly.
    const QRectF ecran = image->mapRectToScene(QRectF(QPointF(), rect.size()));
    const int cote = qRound(std::min(ecran.width(), ecran.height()));
    image->setProperty("sourceSize", QSize(cote, cote));
    image->setProperty("source", QUrl(QStringLiteral("image://qr/") +
                                      QString::fromLatin1(QUrl::toPercentEncoding(texte))));
    return image;
}

} // namespace platform
