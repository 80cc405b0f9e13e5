/*
 * Reads QR codes off the calling thread, along two paths: a list of photo files, and the frames of
 * a video sink. Each path has its own future and its own decoder, so they can run together.
 * Results are posted back to the object's thread, where the signals are emitted. The tasks capture
 * this, so the destructor must wait for both.
 */
#include "classe/Lecteur.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QVideoSink>
#include <QtConcurrent>

#include <algorithm>

namespace {

QList<QByteArray> lis(DecodeurQR& decodeur, const QImage& gris) {
    QList<QByteArray> r;
    for (const std::string& c : decodeur.lis(gris.constBits(), gris.width(), gris.height(),
                                             static_cast<int>(gris.bytesPerLine())))
        r << QByteArray(c.data(), static_cast<qsizetype>(c.size()));
    return r;
}

// Judged by the extension alone, case aside; the content is not opened.
bool estImage(const QFileInfo& f) {
    return QImageReader::supportedImageFormats().contains(f.suffix().toLower().toLatin1());
}

} // namespace

QImage enGris(const QImage& image) {
    return image.convertToFormat(QImage::Format_Grayscale8);
}

QImage enGris(const QVideoFrame& image) {
    QVideoFrame frame(image);
    if (!frame.map(QVideoFrame::ReadOnly)) return {};
    QImage gris;
    switch (frame.pixelFormat()) {
    case QVideoFrameFormat::Format_NV12:
    case QVideoFrameFormat::Format_NV21:
    case QVideoFrameFormat::Format_YUV420P:
    case QVideoFrameFormat::Format_YUV422P:
    case QVideoFrameFormat::Format_YV12:
    case QVideoFrameFormat::Format_Y8:
    case QVideoFrameFormat::Format_IMC1:
    case QVideoFrameFormat::Format_IMC3:
    case QVideoFrameFormat::Format_P010:
    case QVideoFrameFormat::Format_P016:
        // The first plane is the luminance: the picture in grey as it is, copied once.
        if (frame.pixelFormat() != QVideoFrameFormat::Format_P010 &&
            frame.pixelFormat() != QVideoFrameFormat::Format_P016)
            gris = QImage(frame.bits(0), frame.width(), frame.height(), frame.bytesPerLine(0),
                          QImage::Format_Grayscale8)
                       .copy();
        break;
    default:
        break;
    }
    // The grey picture was copied out of the mapped memory, so it outlives the unmapping. Formats
    // left without one, P010 and P016 included, take the slower way through toImage.
    frame.unmap();
    if (gris.isNull()) gris = enGris(image.toImage());
    return gris;
}

Lecteur::Lecteur(QObject* parent) : QObject(parent) {}

Lecteur::~Lecteur() {
    // The flag comes first so that the photo loop stops at its next file; unhooking the sink then
    // keeps new frames from starting a task during the waits.
    arret_ = true;
    suit(nullptr);
    photos_.waitForFinished();
    frame_.waitForFinished();
}

// Folders are read one level deep, in name order; paths that are neither a folder nor an image
// file are dropped.
QStringList Lecteur::photos(const QStringList& chemins) {
    QStringList r;
    for (const QString& c : chemins) {
        const QFileInfo f(c);
        if (f.isDir()) {
            QStringList dans;
            for (const QFileInfo& g : QDir(c).entryInfoList(QDir::Files, QDir::Name))
                if (estImage(g)) dans << g.absoluteFilePath();
            r << dans;
        } else if (f.isFile() && estImage(f)) {
            r << f.absoluteFilePath();
        }
    }
    return r;
}

void Lecteur::lisPhotos(const QStringList& fichiers) {
    // One reading after the other: a second drop waits for the first.
    photos_.waitForFinished();
    photos_ = QtConcurrent::run([this, fichiers] {
        DecodeurQR decodeur;
        for (const QString& f : fichiers) {
            if (arret_) return;
            QImageReader lecteur(f);
            lecteur.setAutoTransform(true);
            // A file that can't be read gives a null image, hence an empty list: photoLue is still
            // emitted for it.
            const QList<QByteArray> codes = lis(decodeur, enGris(lecteur.read()));
            QMetaObject::invokeMethod(
                this, [this, f, codes] { Q_EMIT photoLue(f, codes); }, Qt::QueuedConnection);
        }
        // Queued after the photoLue calls, so it arrives last; a reading stopped by arret_ never
        // sends it.
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT photosLues(); }, Qt::QueuedConnection);
    });
}

void Lecteur::suit(QVideoSink* sink) {
    // The former sink is let go first, so frames come from one sink at a time; null just stops the
    // tracking.
    disconnect(connexion_);
    sink_ = sink;
    if (sink) connexion_ = connect(sink, &QVideoSink::videoFrameChanged, this, &Lecteur::image);
}

void Lecteur::image(const QVideoFrame& frame) {
    // Frames that arrive during a reading are dropped, not queued: the reading keeps up with the
    // camera, and decodeurImages_ serves one task at a time.
    if (!frame_.isFinished() || !frame.isValid()) return;
    frame_ = QtConcurrent::run([this, frame] {
        const QList<QByteArray> codes = lis(decodeurImages_, enGris(frame));
        if (!codes.isEmpty() && !arret_)
            QMetaObject::invokeMethod(
                this, [this, codes] { Q_EMIT codesVus(codes); }, Qt::QueuedConnection);
    });
}
