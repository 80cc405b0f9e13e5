#pragma once
// The teacher's window: reads the pupils' codes from photos dropped or chosen and from the
// camera, keeps the class, shows its table and summaries, and writes it out where the teacher
// chooses (CSV, paper, PDF).
#include <QCamera>
#include <QMediaCaptureSession>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>

#include <functional>
#include <memory>

#include "classe/Lecteur.h"
#include "model/classe/Classe.h"
#include "platform/Scene.h"

class QPagedPaintDevice;
class QVideoSink;

// Where the teacher's choices come from: the system's dialogs, replaced in the tests. An empty
// answer is a cancel.
struct Dialogues {
    std::function<QStringList()> photos;
    std::function<QString()> dossier;
    std::function<QString(const QString& titre, const QString& nom, const QString& filtre)>
        enregistre;
    std::function<void(const std::function<void(QPagedPaintDevice&)>& imprime)> imprimante;
};
Dialogues dialoguesSysteme();

class Pupitre : public QObject {
    Q_OBJECT
public:
    Pupitre(platform::Scene& scene, Dialogues dialogues);
    ~Pupitre() override;

    // Photos or folders, as dropped or chosen: read in the background, in order.
    void ajoute(const QStringList& chemins);
    // Reads the codes of a sink's frames: the camera's, or a video's in the tests.
    void suitVideo(QVideoSink* sink);
    void arreteVideo();
    void basculeCamera();
    void retire(std::size_t ligne);
    bool exporteCsv(const QString& fichier);
    bool enregistrePdf(const QString& fichier);
    // The table, its summaries and the codes refused, paged for paper.
    void imprime(QPagedPaintDevice& papier) const;

    const Classe& classe() const { return classe_; }
    QQuickItem* vue() const { return vue_; }
    bool lectureEnCours() const { return lecteur_.lectureEnCours() || enAttente_ > 0; }

Q_SIGNALS:
    void tableChangee();

private:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void place();
    void prend(const QByteArray& code, bool camera);
    void afficheTable();
    void etat(const QString& texte);

    platform::Scene& scene_;
    Dialogues dialogues_;
    Classe classe_;
    Lecteur lecteur_;
    QPointer<QQuickItem> vue_;
    std::unique_ptr<QCamera> camera_;
    QMediaCaptureSession session_;
    int enAttente_ = 0; // photos dropped whose reading has not come back
    struct Compte {
        int photos = 0, ajoutes = 0, dejaLus = 0, refuses = 0;
        QStringList sansCode;
    } compte_;
};
