#pragma once
// Compare two measures (L5, M5, A5, V5, C5): two measures, a sign to choose between them, then
// validate; after a wrong answer the correction converts one measure into the other's unit.
#include <QPointer>
#include <QQuickItem>

#include <optional>
#include <string>

#include "model/diagnostic/Diagnostic.h"
#include "model/exercices/Comparaison.h"
#include "screens/Contrats.h"
#include "screens/GenreExercice.h"
#include "screens/MouvementCorrection.h"

class ExoComparaison : public GenreExercice {
public:
    ExoComparaison(Contexte contexte, const Exercice& exercice,
                   const VarianteComparaison& variante);
    ~ExoComparaison() override;

    void prepare() override;
    void nouvelleQuestion() override;

    // The sign of button k (1 "<", 2 "=", 3 ">"), then validate.
    void choisit(int k);
    void setCorrection();
    const DeuxMesures& mesures() const { return *mesures_; }
    // What went wrong in the last answer checked, if anything can be named.
    std::optional<diagnostic::Cas> erreur() const { return erreur_; }
    const VueComparaison& parties() const { return parties_; }

private:
    void activeSelecteurs();
    void desactiveSelecteurs();
    void afficheCorrection(bool juste);
    void suite();

    const VarianteComparaison& variante_;
    VueComparaison parties_;
    std::optional<DeuxMesures> mesures_;
    std::string signe_; // the sign chosen, empty before
    std::optional<diagnostic::Cas> erreur_;
    // Its panel waits 400 below its place; the next question comes once it has gone.
    MouvementCorrection correction_{ctx_.scene, 400, true};
};
