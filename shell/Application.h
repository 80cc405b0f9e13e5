#pragma once
// The root object of a run: the display measures, the current category, the series state
// and every view on screen. It asks the model what to show and pushes it into the views
// through the scene layer; the rules themselves live in the model.
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <array>
#include <functional>
#include <vector>

#include "content/Decoupage.h"
#include "exercises/GenreExercice.h"
#include "exercises/TableExercices.h"

namespace platform {
class Scene;
enum class Easing;
} // namespace platform

class Application : public QObject {
    Q_OBJECT
public:
    using Rappel = std::function<void()>;

    explicit Application(platform::Scene& scene, QObject* parent = nullptr);
    ~Application() override;

    // Start-up, in its order; ends by showing the main menu.
    void demarre();

    // --- Menus and screen flow --------------------------------------------------------------
    void chargeMain();
    void touchBoutonMenu(int numero);
    void chargeSousmenu();
    void activeBoutonsSousMenu();
    void exitVersMenu();
    // Takes the category menu away; apres runs once its objects are gone.
    void fermeSousmenu(Rappel apres = {});
    Rappel goExoL(int n) { return goExoCategorie(1, n); }
    Rappel goExoM(int n) { return goExoCategorie(2, n); }
    Rappel goExoA(int n) { return goExoCategorie(3, n); }
    Rappel goExoV(int n) { return goExoCategorie(4, n); }
    Rappel goExoC(int n) { return goExoCategorie(5, n); }
    void retourMenu();

    // --- Configuration screen ---------------------------------------------------------------
    void placeConfiguration(const QString& classe, const std::array<int, 3>& comptes);
    void fermeConfiguration(Rappel apres = {});
    void goBackSousMenu();
    // The start operation of an exercise: the validate button's handler.
    Rappel goExo(std::string_view id);

    // --- Data files ---------------------------------------------------------------------------
    // Reads one data file in the background; its lists and flag are set when it has arrived.
    void chargementData(Donnee donnee);

    // --- Question series --------------------------------------------------------------------
    void setNewQuestion();
    // The answer check of a question is done: the score, the gauge, the quit button.
    void reponseCorrigee(bool juste);
    // Continue after a correction: the next question, or the end of the series.
    void suite();
    void finSerie();
    GenreExercice* genre() const { return genre_.get(); }

    // --- Exercise frame ---------------------------------------------------------------------
    void placeMenuTop(const QString& classe, const QString& couleur);
    void placeMenuTopSimple(const QString& classe, const QString& couleur);
    void placeExo(const QString& classe);
    void setJauge(int score);
    QString jaugeColorSelonClasse(int bande) const;
    void quitteWindow();
    void quitteExoEnCours();
    void openConfirmation();
    void annuleQuit();
    void confirmQuit();
    void openErrorLoading();
    void quitErrorLoading();
    void addFondSombre();

    // --- Results ----------------------------------------------------------------------------
    void chargeBilan();
    void quitterBilan();

    // Runs once, when the main menu has finished entering (screenshots of the menu).
    void setQuandMenuPret(Rappel r) { quandMenuPret_ = std::move(r); }

    // --- State of the run -------------------------------------------------------------------
    double largeurScene = 0;
    double hauteurScene = 0;
    bool ecranLarge = false;
    int numCourant = 0;
    // Series state.
    QString id_exo;
    int numLevel = 1;
    int nbQuestions = 0;
    int numQuestion = 0;
    int score = 0;
    double scoreFinal = 0;
    QString intituleLong;
    QString intituleCourt;
    double pourcentage = 0;
    bool hasClavier = false;
    int maxChar = 13;
    // Names typed in the QR window, kept for the run.
    QString nom;
    QString prenom;
    // One success flag per data file, in load order, and the lists read from each.
    std::array<bool, 9> dataSuccess{};
    std::array<Listes, 9> donnees;
    int fichiersTraites = 0; // reads ended, well or not

    // Views on screen (null when absent).
    QPointer<QQuickItem> barreIcone, titre;
    std::array<QPointer<QQuickItem>, 5> boutonsMenu;
    QPointer<QQuickItem> fondSousMenu, menuCat, btBack;
    QPointer<QQuickItem> configuration;
    QPointer<QQuickItem> menuTop, fondMenuTop, btQuitterExo, exo, clavier;
    QPointer<QQuickItem> confirmation, fondTrans;
    QPointer<QQuickItem> bilan;

    platform::Scene& scene() { return scene_; }

private:
    Rappel goExoCategorie(int categorie, int n);
    void chargeExo(const Exercice& exercice);
    void placeBarre(const QString& classe, const QString& couleur, bool barreExo);
    // Takes the exercise, lesson or tool screen away: nothing of it answers from now on; the
    // view, the bar, the band and the keypad fade out, then all of it goes and apres runs.
    void retireEcran(Rappel apres);
    // The leaving of a dialog or a panel: it stops answering, rises while it fades, then goes.
    void sortVersLeHaut(QPointer<QQuickItem> vue, int ms, double montee, Rappel apres);
    void fermeConfirmation(Rappel apres);
    void survolBouton(int numero, bool dessus);
    QQuickItem* cree(const QString& classe);
    QQuickItem* part(QQuickItem* vue, const char* nom) const;
    // Brings a dialog or a configuration screen in from above, in the middle of the screen.
    void entreDialogue(QQuickItem* vue, int ms, int delai, platform::Easing easing);

    platform::Scene& scene_;
    Rappel quandMenuPret_;
    const Exercice* exercice_ = nullptr;
    std::unique_ptr<GenreExercice> genre_;
    double coteBouton_ = 0;
    std::array<QPointF, 5> placeBouton_{}; // where each category button rests
};
