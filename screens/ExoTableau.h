#pragma once
// Place a number in the table (L3, M3, A3, V3, C3): the pupil drags the number into the table
// so that its units digit falls in its unit's column, and types its value in the target unit on
// the keypad, which comes at the first release. One point when both are right.
#include <QPointer>
#include <QQuickItem>

#include <optional>
#include <string>
#include <vector>

#include "model/diagnostic/Diagnostic.h"
#include "model/exercices/Tableau.h"
#include "screens/ClavierNum.h"
#include "screens/Contrats.h"
#include "screens/GenreExercice.h"
#include "screens/MouvementCorrection.h"

class ExoTableau : public GenreExercice {
public:
    ExoTableau(Contexte contexte, const Exercice& exercice, const VarianteTableau& variante);

    void prepare() override;
    void nouvelleQuestion() override;
    void quitte() override;

    void verifierExo(const std::string& saisie);

    // What the screen tests look at.
    const std::optional<QuestionTableau>& question() const { return question_; }
    // What went wrong in the last answer checked, if anything can be named.
    std::optional<diagnostic::Cas> erreur() const { return erreur_; }
    const std::vector<std::string>& arrayNombre() const { return arrayNombre_; }
    const Verdict& verdict() const { return verdict_; }
    ClavierNum& clavier() { return clavier_; }
    // Where the number's anchor stands over a column's drop position, in the view.
    QPointF positionSur(double x) const;

private:
    void initTab();
    void arme();
    void dragNumber();
    // From the keyboard: the number over the next column to the left or right.
    void deplaceAuClavier(int sens);
    void stopDragNumber();
    void trouveRangEtPlaceNombre(int colonne);
    void revient();
    // What a reader says of where the number stands, after its name; "" at its start.
    void ditPlace(const std::string& phrase);
    void afficheCorrection();
    void suite();
    QQuickItem* cellule(int i) const;
    double centre() const;

    const VarianteTableau& variante_;
    std::optional<QuestionsTableau> questions_;
    std::optional<QuestionTableau> question_;
    std::optional<diagnostic::Cas> erreur_;
    VueTableau parties_;
    ClavierNum clavier_;
    std::vector<std::string> arrayNombre_; // the placement the table shows, none when empty
    Verdict verdict_;
    QPointF depart_;          // the number's start, in the view
    QRectF limites_;          // where a drag may take it
    int colonneClavier_ = -1; // the column the keyboard last took it over, none yet
    double ligneTableau_ = 0; // the number's y over the table's cells
    double yPose_ = 0;        // the highest y at which a release is a drop on the table
    // Its panel waits at the bottom of the view; the next question comes as it leaves.
    MouvementCorrection correction_{ctx_.scene, 0, false};
    bool clavierVenu_ = false, valide_ = false;
};
