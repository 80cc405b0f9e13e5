// Reads a QR code with a decoder nobody here wrote: zbarimg gives back the exact bytes it holds.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>

// The bytes of the one code in the picture, or nothing when zbarimg reads none.
inline std::optional<QByteArray> lisCodeQR(const QImage& image) {
    QTemporaryDir dossier;
    const QString png = dossier.filePath(QStringLiteral("code.png"));
    if (!image.save(png, "PNG")) return std::nullopt;
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"),
               {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sbinary"), png});
    if (!zbar.waitForFinished(20000) || zbar.exitStatus() != QProcess::NormalExit ||
        zbar.exitCode() != 0)
        return std::nullopt;
    QByteArray lu = zbar.readAllStandardOutput();
    // zbarimg ends its output with a line break of its own.
    if (lu.endsWith('\n')) lu.chop(1);
    return lu;
}
