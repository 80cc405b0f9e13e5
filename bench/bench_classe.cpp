// One 1280x720 camera frame read by the teacher's program: the frame's grey rows to the codes
// found, with a pupil's code in it and without. Reading must keep up with the camera (<= 30 ms).
// The same picture read as a photo: with a code ZBar reads at once it costs the same, without
// one it is tried again on the prepared copies (the dearest case: every copy tried).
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

// A frame as a webcam gives it (NV12), a grey scene, the code at about a third of its height
// when there is one.
QVideoFrame frame(bool avecCode) {
    QImage image(1280, 720, QImage::Format_RGB32);
    image.fill(QColor(0x9A, 0x9C, 0xA0));
    if (avecCode) {
        QPainter p(&image);
        p.drawImage(QPoint(500, 220),
                    platform::Scene::imageQR(QStringLiteral("10;N'DIAYE-SALL;Jean-Éric;Longueurs : "
                                                            "Unité adaptée.;2;10;80%"),
                                             280));
    }
    const QImage gris = image.convertToFormat(QImage::Format_Grayscale8);
    QVideoFrame f(QVideoFrameFormat(QSize(1280, 720), QVideoFrameFormat::Format_NV12));
    f.map(QVideoFrame::WriteOnly);
    for (int y = 0; y < 720; ++y)
        std::memcpy(f.bits(0) + y * f.bytesPerLine(0), gris.constScanLine(y), 1280);
    std::memset(f.bits(1), 128, static_cast<std::size_t>(f.bytesPerLine(1)) * 360);
    f.unmap();
    return f;
}

void decode(benchmark::State& etat, bool avecCode, DecodeurQR::Essais essais) {
    const QVideoFrame f = frame(avecCode);
    DecodeurQR decodeur(essais);
    std::size_t codes = 0;
    for (auto _ : etat) {
        const QImage gris = enGris(f);
        codes = decodeur
                    .lis(gris.constBits(), gris.width(), gris.height(),
                         static_cast<int>(gris.bytesPerLine()))
                    .size();
        benchmark::DoNotOptimize(codes);
    }
    if (codes != (avecCode ? 1u : 0u)) etat.SkipWithError("the frame did not read as expected");
}

void BM_ImageAvecCode(benchmark::State& etat) {
    decode(etat, true, DecodeurQR::PremierCoup);
}
void BM_ImageSansCode(benchmark::State& etat) {
    decode(etat, false, DecodeurQR::PremierCoup);
}
void BM_PhotoAvecCode(benchmark::State& etat) {
    decode(etat, true, DecodeurQR::Insiste);
}
void BM_PhotoSansCode(benchmark::State& etat) {
    decode(etat, false, DecodeurQR::Insiste);
}
BENCHMARK(BM_ImageAvecCode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImageSansCode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhotoAvecCode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhotoSansCode)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
