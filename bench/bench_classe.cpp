// One 1280x720 camera frame read by the teacher's program: the frame's grey rows to the codes
// found, with a pupil's code in it and without. Reading must keep up with the camera (<= 30 ms).
// The same scene read as a photo: with a code ZBar reads at once it costs the same, without one
// it is tried again on the prepared copies (the dearest case: every copy tried).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <cstring>

#include "classe/DecodeurQR.h"
#include "classe/Lecteur.h"
#include "platform/Scene.h"

namespace {

// A grey scene of that size, the code at about a third of its height when there is one.
QImage scene(int largeur, int hauteur, bool avecCode) {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(QColor(0x9A, 0x9C, 0xA0));
    if (avecCode) {
        QPainter p(&image);
        p.drawImage(QPoint(largeur * 2 / 5, hauteur * 3 / 10),
                    platform::Scene::imageQR(QStringLiteral("10;N'DIAYE-SALL;Jean-Éric;Longueurs : "
                                                            "Unité adaptée.;2;10;80%"),
                                             hauteur * 7 / 18));
    }
    return image.convertToFormat(QImage::Format_Grayscale8);
}

// A frame as a webcam gives it (NV12).
QVideoFrame frame(bool avecCode) {
    const QImage gris = scene(1280, 720, avecCode);
    QVideoFrame f(QVideoFrameFormat(QSize(1280, 720), QVideoFrameFormat::Format_NV12));
    f.map(QVideoFrame::WriteOnly);
    for (int y = 0; y < 720; ++y)
        std::memcpy(f.bits(0) + y * f.bytesPerLine(0), gris.constScanLine(y), 1280);
    std::memset(f.bits(1), 128, static_cast<std::size_t>(f.bytesPerLine(1)) * 360);
    f.unmap();
    return f;
}

// Each time round, the picture to its grey rows (image) and those to the codes found.
template <typename Image>
void decode(benchmark::State& etat, const Image& image, bool avecCode, DecodeurQR::Essais essais) {
    DecodeurQR decodeur(essais);
    std::size_t codes = 0;
    for (auto _ : etat) {
        const QImage gris = enGris(image);
        codes = decodeur
                    .lis(gris.constBits(), gris.width(), gris.height(),
                         static_cast<int>(gris.bytesPerLine()))
                    .size();
        benchmark::DoNotOptimize(codes);
    }
    if (codes != (avecCode ? 1u : 0u)) etat.SkipWithError("the picture did not read as expected");
}

// The camera: ZBar alone.
void BM_ImageAvecCode(benchmark::State& etat) {
    decode(etat, frame(true), true, DecodeurQR::PremierCoup);
}
void BM_ImageSansCode(benchmark::State& etat) {
    decode(etat, frame(false), false, DecodeurQR::PremierCoup);
}
// A photo, 1280x720 and a phone's 4032x3024, read as the program reads it (third argument 0) and
// by ZBar alone (1): with a code ZBar reads at once both cost the same; without one, every copy is
// tried in vain.
DecodeurQR::Essais essais(const benchmark::State& etat) {
    return etat.range(2) ? DecodeurQR::PremierCoup : DecodeurQR::Insiste;
}
void BM_PhotoAvecCode(benchmark::State& etat) {
    const QImage photo = scene(int(etat.range(0)), int(etat.range(1)), true);
    decode(etat, photo, true, essais(etat));
}
void BM_PhotoSansCode(benchmark::State& etat) {
    const QImage photo = scene(int(etat.range(0)), int(etat.range(1)), false);
    decode(etat, photo, false, essais(etat));
}
BENCHMARK(BM_ImageAvecCode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImageSansCode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhotoAvecCode)
    ->ArgsProduct({{1280}, {720}, {0, 1}})
    ->ArgsProduct({{4032}, {3024}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhotoSansCode)
    ->ArgsProduct({{1280}, {720}, {0, 1}})
    ->ArgsProduct({{4032}, {3024}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
