#pragma once
// The teacher's second part, « Fiches d'exercices »: the quantity, the exercise, the level, the
// number of questions and of different sheets, and a title are chosen; the first sheet is shown
// as it will be printed; the set and its keys go to a PDF or to the printer. A code read off a
// sheet gives that sheet again.
#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <cstdint>

#include "classe/Fiches.h"
#include "classe/Pupitre.h"
#include "platform/Scene.h"

class AtelierFiches : public QObject {
    Q_OBJECT
public:
    // Opened from the button btFiches of the results' view, which it covers while it is open;
    // the data files are read from `dossierDonnees`.
    AtelierFiches(platform::Scene& scene, QQuickItem* resultats, Dialogues dialogues,
                  const QString& dossierDonnees);

    void ouvre();
    void ferme();
    QQuickItem* vue() const { return vue_; }
    // What the sheets are drawn from, and the sheets.
    CodeFiche premiere() const;
    int nbFiches() const { return nbFiches_; }
    std::vector<Fiche> fiches() const;
    bool enregistrePdf(const QString& fichier);
    // Takes the choices and the graine of a code as typed; false when it is no code.
    bool refait(const QString& code);

private Q_SLOTS:
    // The first sheet drawn again, as the choices and the title now are.
    void apercu();

private:
    void choisitGrandeur(int grandeur);
    void choisitExercice(int rang);
    void actualise();
    void place();
    void etat(const QString& texte);
    QString titre() const;

    platform::Scene& scene_;
    QPointer<QQuickItem> resultats_, vue_;
    Dialogues dialogues_;
    DonneesFiches donnees_;
    int grandeur_ = 1, exercice_ = 1, niveau_ = 1, nbQuestions_ = 10, nbFiches_ = 30;
    std::uint32_t graine_ = 0;
};
