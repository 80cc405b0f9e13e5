/*
 * Two background paths share lis(), which hands 8-bit grey rows to a decoder: one task empties a
 * queue of photos, another reads a single camera frame. Each path has its own decoder, so they can
 * run side by side without a lock between them. Results go back as queued calls on the object, and
 * the signals are emitted there, not in the task. The mutex ties the queue to the changes of
 * enCours_, and arret_ makes the photo task stop early when the object is destroyed.
 */
#include "classe/Lecteur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QVideoSink>
#include <QtConcurrent>

#include <algorithm>

namespace {

QList<QByteArray> lis(DecodeurQR& decodeur, const QImage& gris) {
    QList<QByteArray> r;
    // The stride is passed beside the width because QImage pads its rows to four bytes: a grey
    // picture 1001 pixels wide has rows of 1004.
    for (const std::string& c : decodeur.lis(gris.constBits(), gris.width(), gris.height(),
                                             static_cast<int>(gris.bytesPerLine())))
        r << QByteArray(c.data(), static_cast<qsizetype>(c.size()));
    return r;
}

bool estPhoto(const QFileInfo& f) {
    const QByteArray extension = f.suffix().toLower().toLatin1();
    return std::any_of(std::begin(kExtensionsPhotos), std::end(kExtensionsPhotos),
                       [&](std::string_view e) { return extension == e.data(); });
}

} // namespace

PhotoLue lisPhoto(DecodeurQR& decodeur, const QString& fichier) {
    PhotoLue r{fichier, {}, EchecPhoto::Aucun};
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly)) {
        r.echec = EchecPhoto::Illisible;
        return r;
    }
    // Read as what it holds, whatever its name says, and only as one of the kinds offered.
    QImageReader lecteur(&f);
    lecteur.setAutoTransform(true);
    const QByteArray format = lecteur.format();
    // Name and content must both be of a known kind, but need not agree: a PNG named photo.jpg is
    // read, the same PNG named photo.txt is refused.
    if (!estPhoto(QFileInfo(fichier)) || (format != "png" && format != "jpeg" && format != "bmp")) {
        r.echec = EchecPhoto::PasImage;
        return r;
    }
    const QSize taille = lecteur.size();
    // Tested before the pixels are decoded, and in 64 bits: 50000 by 50000 is 2.5 billion, past
    // what an int holds. A size the format cannot tell is let through to read().
    if (taille.isValid() && qint64(taille.width()) * taille.height() > kPixelsMax) {
        r.echec = EchecPhoto::TropGrande;
        return r;
    }
    const QImage image = lecteur.read();
    if (image.isNull()) {
        r.echec = EchecPhoto::PasImage;
        return r;
    }
    r.codes = lis(decodeur, enGris(image));
    return r;
}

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
    // These two hold samples wider than eight bits, so gris stays null here and toImage() converts
    // the frame below.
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
    // gris must own its pixels by now, since the mapped plane cannot be read after this.
    frame.unmap();
    if (gris.isNull()) gris = enGris(image.toImage());
    return gris;
}

// With 50 million pixels the limit comes to 264 MB; it holds for the whole program, and a higher
// one already set is kept.
Lecteur::Lecteur(QObject* parent) : QObject(parent) {
    // Qt refuses by default any picture past 128 MB, a 32-megapixel photo: room for the largest
    // one read, in 32-bit pixels.
    QImageReader::setAllocationLimit(std::max(QImageReader::allocationLimit(),
                                              static_cast<int>(kPixelsMax * 4 / 1'000'000 + 64)));
}

// Both tasks use this object's members, so they must end before it does. The photo being read is
// finished, the rest of the queue dropped; cutting the sink first keeps new frames from starting.
Lecteur::~Lecteur() {
    arret_ = true;
    suit(nullptr);
    photos_.waitForFinished();
    frame_.waitForFinished();
}

QStringList Lecteur::photos(const QStringList& chemins) {
    QStringList r;
    for (const QString& c : chemins) {
        const QFileInfo f(c);
        if (f.isDir()) {
            QStringList dans;
            for (const QFileInfo& g : QDir(c).entryInfoList(QDir::Files, QDir::Name))
                if (estPhoto(g)) dans << g.absoluteFilePath();
            r << dans;
        } else if (f.exists()) {
            // A file given by itself is accounted for, whatever it is.
            r << f.absoluteFilePath();
        }
    }
    return r;
}

void Lecteur::lisPhotos(const QStringList& fichiers) {
    if (fichiers.isEmpty()) return;
    {
        QMutexLocker verrou(&file_);
        aLire_.insert(aLire_.end(), fichiers.begin(), fichiers.end());
        if (enCours_) return; // the reading under way takes them in turn
        enCours_ = true;
    }
    // enCours_ falls just before the task posts photosLues, so this wait is short and keeps that
    // signal ahead of the new photos' results.
    photos_.waitForFinished(); // one that has just ended
    photos_ = QtConcurrent::run([this] { lisLaFile(); });
}

void Lecteur::lisLaFile() {
    DecodeurQR decodeur;
    for (;;) {
        QString f;
        {
            QMutexLocker verrou(&file_);
            // The empty queue is seen and enCours_ lowered under one lock: otherwise lisPhotos
            // could add a photo in between and leave it with no task to read it.
            if (aLire_.empty() || arret_) {
                aLire_.clear();
                enCours_ = false;
                break;
            }
            f = aLire_.front();
            aLire_.pop_front();
        }
        const PhotoLue lue = lisPhoto(decodeur, f);
        QMetaObject::invokeMethod(
            this, [this, lue] { Q_EMIT photoLue(lue); }, Qt::QueuedConnection);
    }
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT photosLues(); }, Qt::QueuedConnection);
}

qsizetype Lecteur::arrete() {
    QMutexLocker verrou(&file_);
    const auto laissees = static_cast<qsizetype>(aLire_.size());
    aLire_.clear();
    return laissees;
}

void Lecteur::suit(QVideoSink* sink) {
    disconnect(connexion_);
    sink_ = sink;
    if (sink) connexion_ = connect(sink, &QVideoSink::videoFrameChanged, this, &Lecteur::image);
}

void Lecteur::image(const QVideoFrame& frame) {
    // A QFuture never yet given a task counts as finished, so the first frame passes.
    if (!frame_.isFinished() || !frame.isValid()) return;
    frame_ = QtConcurrent::run([this, frame] {
        const QList<QByteArray> codes = lis(decodeurImages_, enGris(frame));
        if (!codes.isEmpty() && !arret_)
            QMetaObject::invokeMethod(
                this, [this, codes] { Q_EMIT codesVus(codes); }, Qt::QueuedConnection);
    });
}
