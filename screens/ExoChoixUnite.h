#pragma once
// Choose the adapted unit (L1, M1, C1): a sentence from the data files, a row of unit
// buttons, a correction panel after each answer.
#include <QPointer>
#include <QQuickItem>

#include <optional>
#include <vector>

#include "model/contenu/Decoupage.h"
#include "model/diagnostic/Diagnostic.h"
#include "model/exercices/ChoixUnite.h"
#include "screens/Contrats.h"
#include "screens/GenreExercice.h"

class ExoChoixUnite : public GenreExercice {
public:
    ExoChoixUnite(Contexte contexte, const Exercice& exercice, const BoutonsUnites& boutons);
    ~ExoChoixUnite() override;

    void prepare() override;
    void nouvelleQuestion() override;

    // The unit chosen with button k (1 to 4), then the answer check.
    void choose(int k);
    const Entree& entree() const { return entree_; }
    QQuickItem* correction() const { return correction_; }
    // What went wrong in the last answer checked, if anything can be named.
    std::optional<diagnostic::Cas> erreur() const { return erreur_; }

private:
    void activeBt();
    void desactiveBt();
    void arreteEcoute();
    void onDown(QQuickItem* bt);
    void onOut(QQuickItem* bt);
    void setCorrection(const std::string& choisie);
    void afficheCorrection(bool juste);
    void suite();
    QQuickItem* bouton(int k) const;

    const BoutonsUnites& boutons_;
    Entree entree_;
    VueChoixUnite parties_; // of the exercise view
    QPointer<QQuickItem> correction_;
    std::optional<diagnostic::Cas> erreur_;
    int ecoute_ = 0;     // the whole-screen listener that waits for the pointer to move
    bool bouge_ = false; // the pointer has moved since the question appeared
};
