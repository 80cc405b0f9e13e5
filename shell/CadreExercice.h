#pragma once
// The frame of every exercise, lesson and tool screen: the top bar on its band, the quit button,
// the view below; for an exercise, the gauge, the question series and its kind, the quit
// confirmation; and the load-error dialog that replaces a series whose data are missing.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/contenu/Decoupage.h"
#include "model/diagnostic/Diagnostic.h"
#include "model/exercices/Serie.h"
#include "model/exercices/TableExercices.h"
#include "model/menus/Menus.h"
#include "platform/Ecran.h"
#include "screens/Contrats.h"
#include "screens/Ecoute.h"
#include "screens/GenreExercice.h"
#include "screens/Genres.h"
#include "screens/LecteurLecon.h"
#include "screens/OutilConversion.h"

class CadreExercice : public platform::Ecran {
public:
    // retour runs once the screen has gone by its quit button or the load-error dialog; fini with
    // the series and its mistakes once it has ended and the screen has gone.
    CadreExercice(
        platform::Scene& scene, QSizeF taille, platform::Rappel retour,
        std::function<void(const Serie&, const Exercice&, const diagnostic::Releve&)> fini);
    ~CadreExercice() override;

    // A lesson or a tool: its simple top bar and its view; a lesson on the given page.
    void ouvre(const EntreeMenu& ecran, int page = 1);
    // A series that its kind can ask: the bar, the view and the kind, then the first question.
    // questions is the chosen level's list of the exercise's data file (null when it reads none).
    // formes: a practice, one new question of the shape of each (typed questions missed).
    void chargeExo(const Exercice& exercice, int niveau, int nbQuestions,
                   std::vector<Entree>* questions, std::vector<QuestionSaisie> formes = {});
    void openErrorLoading();
    void quitErrorLoading();

    void setNewQuestion();
    // The answer check of a question is done: the score, the gauge, the quit button.
    void reponseCorrigee(bool juste);
    // Continue after a correction: the next question, or the end of the series.
    void suite();
    void finSerie();

    void setJauge(int score); // -1 empties it
    QString jaugeColorSelonClasse(int bande) const;
    void quitteWindow();
    void quitteExoEnCours();
    void openConfirmation();
    void annuleQuit();
    void confirmQuit();

    // What the screen tests look at.
    Serie* serie() { return serie_ ? &*serie_ : nullptr; }
    // The mistakes named so far in the series.
    const diagnostic::Releve& releve() const { return releve_; }
    // The typed questions missed so far; a practice series is no result for the teacher.
    const std::vector<QuestionSaisie>& manquees() const { return manquees_; }
    bool entrainement() const { return !formes_.empty(); }
    const Exercice* exercice() const { return exercice_; }
    GenreExercice* genre() const { return genre_.get(); }
    OutilConversion* outil() const { return outil_.get(); }
    LecteurLecon* lecon() const { return lecon_.get(); }
    QQuickItem* menuTop() const { return menuTop_; }
    QQuickItem* fondMenuTop() const { return fondMenuTop_; }
    QQuickItem* btQuitterExo() const { return btQuitterExo_; }
    QQuickItem* exo() const { return etat_->vue; }
    QQuickItem* confirmation() const { return confirmation_; }
    // The listen button, when the run has a voice; what it says now.
    QQuickItem* btEcouter() const { return btEcouter_; }
    QString aLire() const;
    QQuickItem* fondTrans() const { return fondTrans_; }

private:
    void placeMenuTop(const QString& classe, const QString& couleur);
    void placeMenuTopSimple(const QString& classe, const QString& couleur);
    void placeBarre(const QString& classe, const QString& couleur, bool barreExo);
    void placeExo(const QString& classe);
    // The listen button, left of the quit button at its size, once the bar is in.
    void placeEcoute(double hauteurBarre);
    void addFondSombre();
    void fermeConfirmation(platform::Rappel apres);
    // Takes the screen away: nothing of it answers from now on; the view, the bar, the band and
    // the quit button fade out, then all of it goes and apres runs.
    void retireEcran(platform::Rappel apres);

    platform::Rappel retour_;
    std::function<void(const Serie&, const Exercice&, const diagnostic::Releve&)> fini_;
    const Exercice* exercice_ = nullptr;
    std::optional<Serie> serie_;
    diagnostic::Releve releve_;
    std::vector<QuestionSaisie> manquees_, formes_;
    std::unique_ptr<GenreExercice> genre_;
    std::unique_ptr<OutilConversion> outil_; // on a tool screen
    std::unique_ptr<LecteurLecon> lecon_;    // on a lesson screen
    QPointer<QQuickItem> menuTop_, fondMenuTop_, btQuitterExo_;
    // The exercise view and the veil, shared with the kind.
    std::shared_ptr<EtatCadre> etat_ = std::make_shared<EtatCadre>();
    VueBarreExo barre_;       // the parts of an exercise's bar
    platform::Rappel quitte_; // the quit button's handler, empty once it has gone
    QPointer<QQuickItem> confirmation_, fondTrans_;
    QPointer<QQuickItem> avantConfirmation_; // what had the focus when the dialog came
    // A series or a lesson is read aloud when the run has a voice: the button, in the colours of
    // the screen's category.
    bool avecEcoute_ = false;
    int categorie_ = 1;
    QPointer<QQuickItem> btEcouter_;
    std::unique_ptr<Ecoute> ecoute_;
};
