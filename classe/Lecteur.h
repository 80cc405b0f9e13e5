#pragma once
// Reads QR codes off the interface thread: photos one after the other, camera frames one at a
// time (a frame that comes while the last one is still being read is left, so that reading never
// falls behind the picture). The codes come back on the interface thread.
#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVideoFrame>

#include <atomic>
#include <memory>

#include "classe/DecodeurQR.h"

class QVideoSink;

// The grey rows of a picture, ready for the decoder.
QImage enGris(const QImage& image);
// Those of a video frame: its luminance plane as it is when it has one.
QImage enGris(const QVideoFrame& image);

class Lecteur : public QObject {
    Q_OBJECT
public:
    explicit Lecteur(QObject* parent = nullptr);
    ~Lecteur() override;

    // The image files among chemins, a folder standing for the pictures it holds, sorted by name.
    static QStringList photos(const QStringList& chemins);
    // Reads each photo in the background, in order.
    void lisPhotos(const QStringList& fichiers);
    bool lectureEnCours() const { return photos_.isRunning(); }
    // Reads the frames of this sink (a camera's, a video's) until another one is given or null.
    void suit(QVideoSink* sink);

Q_SIGNALS:
    // A photo read: its codes (none when it shows no code, or is no picture).
    void photoLue(const QString& fichier, const QList<QByteArray>& codes);
    void photosLues();
    // Codes read on a frame.
    void codesVus(const QList<QByteArray>& codes);

private:
    void image(const QVideoFrame& frame);

    QFuture<void> photos_;
    QFuture<void> frame_;
    std::atomic<bool> arret_{false};
    QPointer<QVideoSink> sink_;
    QMetaObject::Connection connexion_;
    // Only ever used by the one frame being read; the next frame is its retry.
    DecodeurQR decodeurImages_{DecodeurQR::PremierCoup};
};
