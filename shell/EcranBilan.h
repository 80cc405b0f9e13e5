#pragma once
// The results screen: the exercise, the level, the number of questions, the percentage counted
// up along the scale, the verdict, the exercises' web page and the way back.
#include <functional>
#include <memory>
#include <vector>

#include "model/diagnostic/Diagnostic.h"
#include "model/exercices/Saisie.h"
#include "model/exercices/Serie.h"
#include "model/exercices/TableExercices.h"
#include "platform/Ecran.h"
#include "screens/Contrats.h"
#include "shell/FenetreQR.h"

// The practice of the typed questions missed, as the results screen knows it.
struct Retravail {
    std::vector<QuestionSaisie> manquees; // the typed questions missed in the series
    bool entrainement = false;            // the series was itself a practice: no result to hand in
};

class EcranBilan : public platform::Ecran {
public:
    // retour runs once the screen has gone by its quit button. noms are the last names validated
    // in the run, for the QR window; valides runs with each new pair. releve: the mistakes named
    // in the series, listed under the results.
    EcranBilan(platform::Scene& scene, QSizeF taille, const Serie& serie, const Exercice& exercice,
               platform::Rappel retour, Noms noms = {},
               std::function<void(const Noms&)> valides = {}, diagnostic::Releve releve = {},
               std::function<void(diagnostic::PageLecon)> lecon = {}, Retravail retravail = {},
               platform::Rappel retravaille = {});
    ~EcranBilan() override;

    void chargeBilan();
    void quitterBilan();
    void ouvreQRCode();
    // The lesson page that explains a mistake listed; the results come back when it is left.
    void ouvreLecon(diagnostic::PageLecon page);

    const Serie& serie() const { return serie_; }
    const diagnostic::Releve& releve() const { return releve_; }
    const Retravail& retravail() const { return retravail_; }
    const Exercice& exercice() const { return exercice_; }
    double scoreFinal() const { return serie_.scoreFinal(); }
    QQuickItem* bilan() const { return bilan_; }
    FenetreQR* fenetreQR() const { return qr_.get(); }

private:
    // The three buttons answer, and Escape leaves.
    void armeBoutons();

    Serie serie_;
    const Exercice& exercice_;
    platform::Rappel retour_;
    Noms noms_;
    std::function<void(const Noms&)> valides_;
    diagnostic::Releve releve_;
    // Opens a lesson on the page that explains a mistake; the results come back after it.
    std::function<void(diagnostic::PageLecon)> lecon_;
    std::vector<diagnostic::PageLecon> pages_; // of the mistakes listed, in their order
    Retravail retravail_;
    platform::Rappel retravaille_; // starts the practice once the screen has gone
    std::unique_ptr<FenetreQR> qr_;
    QPointer<QQuickItem> bilan_;
    VueBilan parties_;
};
