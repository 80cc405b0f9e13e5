#pragma once
// Reads QR codes off the interface thread: photos one after the other, in the order they were
// given, more photos queued behind those being read; camera frames one at a time (a frame that
// comes while the last one is still being read is left, so that reading never falls behind the
// picture). The codes come back on the interface thread.
#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVideoFrame>

#include <atomic>
#include <deque>
#include <memory>
#include <string_view>

#include "classe/DecodeurQR.h"

class QVideoSink;

// The grey rows of a picture, ready for the decoder.
QImage enGris(const QImage& image);
// Those of a video frame: its luminance plane as it is when it has one.
QImage enGris(const QVideoFrame& image);

// The kinds of picture files read, as the file dialog offers them: a folder gives only these.
inline constexpr std::string_view kExtensionsPhotos[] = {"png", "jpg", "jpeg", "bmp"};
// Past this, a photo is not read: its pixels alone would take hundreds of megabytes.
inline constexpr qint64 kPixelsMax = 50'000'000;

// Why a photo gave no code, when it was not for want of one.
enum class EchecPhoto {
    Aucun,
    Illisible,  // the file cannot be opened (its permissions)
    PasImage,   // not a photo of the kinds read, or damaged
    TropGrande, // more than kPixelsMax pixels
};
// What a photo gave: its codes (none when it shows no code), or why it could not be looked at.
struct PhotoLue {
    QString fichier;
    QList<QByteArray> codes;
    EchecPhoto echec = EchecPhoto::Aucun;
};
PhotoLue lisPhoto(DecodeurQR& decodeur, const QString& fichier);

class Lecteur : public QObject {
    Q_OBJECT
public:
    explicit Lecteur(QObject* parent = nullptr);
    ~Lecteur() override;

    // The files among chemins, a folder standing for the photos it holds, sorted by name.
    static QStringList photos(const QStringList& chemins);
    // Reads each photo in the background, in order, after those still to read: never waits.
    void lisPhotos(const QStringList& fichiers);
    // Leaves the photos still to read (the one being read comes back still); how many were left.
    qsizetype arrete();
    bool lectureEnCours() const { return enCours_; }
    // Reads the frames of this sink (a camera's, a video's) until another one is given or null.
    void suit(QVideoSink* sink);

Q_SIGNALS:
    void photoLue(const PhotoLue& photo);
    // Every photo given has been read, or left.
    void photosLues();
    // Codes read on a frame.
    void codesVus(const QList<QByteArray>& codes);

private:
    void image(const QVideoFrame& frame);
    void lisLaFile();

    QMutex file_;
    std::deque<QString> aLire_; // under file_
    std::atomic<bool> enCours_{false};
    QFuture<void> photos_;
    QFuture<void> frame_;
    std::atomic<bool> arret_{false};
    QPointer<QVideoSink> sink_;
    QMetaObject::Connection connexion_;
    // Only ever used by the one frame being read; the next frame is its retry.
    DecodeurQR decodeurImages_{DecodeurQR::PremierCoup};
};
