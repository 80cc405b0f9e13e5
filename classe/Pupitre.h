#pragma once
// The teacher's window: reads the pupils' codes from photos dropped or chosen and from the
// camera, keeps the class, shows its table and summaries, the photos and codes set aside with
// their reasons, and writes it out where the teacher chooses (CSV; paper and PDF, with the
// summaries and the codes refused).
#include <QCamera>
#include <QMediaCaptureSession>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "classe/Lecteur.h"
#include "classe/ListeTextes.h"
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
    // Prints on the printer chosen; false when cancelled.
    std::function<bool(const std::function<void(QPagedPaintDevice&)>& imprime)> imprimante;
};
Dialogues dialoguesSysteme();

// A view of the window's design size (1280 by 800), scaled to the window and centred in it.
void placeVue(platform::Scene& scene, QQuickItem* vue);

class Pupitre : public QObject {
    Q_OBJECT
public:
    Pupitre(platform::Scene& scene, Dialogues dialogues);
    ~Pupitre() override;

    // Photos or folders, as dropped or chosen: read in the background, in order, after those
    // still to read.
    void ajoute(const QStringList& chemins);
    // Leaves the photos still to read.
    void arreteLecture();
    // Reads the codes of a sink's frames: the camera's, or a video's in the tests.
    void suitVideo(QVideoSink* sink);
    void arreteVideo();
    void basculeCamera();
    void retire(std::size_t ligne);
    // Puts back the last line taken out.
    void annuleRetrait();
    bool exporteCsv(const QString& fichier);
    bool enregistrePdf(const QString& fichier);
    // The table, its summaries and the codes refused, paged for paper.
    void imprime(QPagedPaintDevice& papier) const;

    const Classe& classe() const { return classe_; }
    QQuickItem* vue() const { return vue_; }
    // What the window's lists show, row by row.
    const ListeTextes& lignes() const { return lignes_; }
    const ListeTextes& eleves() const { return eleves_; }
    const ListeTextes& exercices() const { return exercices_; }
    const ListeTextes& ecartes() const { return ecartes_; }
    bool lectureEnCours() const { return lues_ < aLire_; }
    // The name the teacher gave the class, for the paper's title.
    QString nomClasse() const;

Q_SIGNALS:
    void tableChangee();

private:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void place();
    void photoLue(const PhotoLue& photo);
    Ajout prend(const QByteArray& code, bool camera);
    // A photo, or a code seen by the camera, that gave no result, and why.
    void ecarte(const QString& quoi, const QString& raison, bool photo = true);
    void bilans();
    void progression();
    void arme(QQuickItem* liste);
    void etat(const QString& texte);

    platform::Scene& scene_;
    Dialogues dialogues_;
    Classe classe_;
    Lecteur lecteur_;
    ListeTextes lignes_, eleves_, exercices_, ecartes_;
    QPointer<QQuickItem> vue_;
    std::unique_ptr<QCamera> camera_;
    QMediaCaptureSession session_;
    std::vector<LigneClasse> retirees_; // the lines taken out, the last one last
    QTimer bilans_;                     // the summaries, at most so often while photos come
    // The photos of this reading: to read, read, and what they gave.
    qsizetype aLire_ = 0, lues_ = 0;
    int ajoutes_ = 0, dejaLus_ = 0, sansResultat_ = 0;
};
