#pragma once
// The root object of a run: it starts the run, holds the data lists and decides which screen is
// up. Each screen owns its views and its operations; a screen tells the Application where the
// pupil goes next, and the Application builds that screen.
#include <QObject>
#include <QSizeF>

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "model/contenu/Decoupage.h"
#include "model/diagnostic/Diagnostic.h"
#include "model/exercices/Serie.h"
#include "model/exercices/TableExercices.h"
#include "model/menus/Menus.h"
#include "platform/Ecran.h"
#include "shell/EcranBilan.h"
#include "shell/FenetreQR.h"

class Application : public QObject {
    Q_OBJECT
public:
    using Rappel = std::function<void()>;

    explicit Application(platform::Scene& scene, QObject* parent = nullptr);
    ~Application() override;

    // Start-up, in its order; ends by showing the main menu.
    void demarre();
    // Reads one data file in the background; its lists and flag are set when it has arrived.
    void chargementData(Donnee donnee);

    // --- Screen flow ------------------------------------------------------------------------
    // The main menu, or the current category's menu.
    void retourMenu();
    // What a button of a category menu opens: a lesson, a tool or a configuration screen.
    void ouvre(const EntreeMenu& entree);
    // The handler of screen n (indexEntree) of a category menu.
    Rappel goExoL(int n) { return goExoCategorie(1, n); }
    Rappel goExoM(int n) { return goExoCategorie(2, n); }
    Rappel goExoA(int n) { return goExoCategorie(3, n); }
    Rappel goExoV(int n) { return goExoCategorie(4, n); }
    Rappel goExoC(int n) { return goExoCategorie(5, n); }
    // The start of a series, once its configuration is chosen: the series, or the load-error
    // dialog when the data of its level are missing.
    void goExo(const Exercice& exercice, int niveau, int nbQuestions);
    void chargeBilan(const Serie& serie, const Exercice& exercice,
                     const diagnostic::Releve& releve = {}, const Retravail& retravail = {});
    // The chosen level's list of an exercise's data file; null when it reads none or it is unread.
    std::vector<Entree>* listeDe(const Exercice& exercice, int niveau);
    // What the frame ending its series hands the results for a practice.
    Retravail retravailDuCadre() const;
    // A short practice: a new question of the shape of each typed question missed, at most five.
    void retravaille(const Exercice& exercice, int niveau,
                     const std::vector<QuestionSaisie>& manquees);
    // The lesson page that explains a mistake of the results; leaving it brings them back.
    void revoitLecon(diagnostic::PageLecon page, const Serie& serie, const Exercice& exercice,
                     const diagnostic::Releve& releve, const Retravail& retravail);
    // Straight into a series at level 1 with the first count, the screen that was up gone, as if
    // its configuration had been validated (a check of an installation). Not from inside a
    // handler of the screen that is up.
    void ouvreExercice(const Exercice& exercice);

    // Runs once, when the main menu has finished entering (screenshots of the menu).
    void setQuandMenuPret(Rappel r) { quandMenuPret_ = std::move(r); }
    // Runs once, when every data file has been read or has failed (a check of an installation).
    void setQuandDonneesTraitees(Rappel r) { quandDonneesTraitees_ = std::move(r); }

    // --- State of the run -------------------------------------------------------------------
    // The screen that is up, when it is an E.
    template <class E> E* ecran() const { return dynamic_cast<E*>(ecran_.get()); }
    QSizeF taille() const { return taille_; }
    bool ecranLarge() const { return ecranLarge_; }
    int numCourant() const { return numCourant_; } // the current category, 0 on the main menu
    // One success flag per data file, in load order, and the lists read from each.
    bool donneeLue(Donnee d) const { return dataSuccess_[static_cast<std::size_t>(d)]; }
    const Listes& donnees(Donnee d) const { return donnees_[static_cast<std::size_t>(d)]; }
    int fichiersTraites() const { return fichiersTraites_; } // reads ended, well or not
    // The last names validated in the QR window, kept for the run.
    const Noms& noms() const { return noms_; }

private:
    Rappel goExoCategorie(int categorie, int n);
    void fichierTraite();
    // Puts a screen up. The one it replaces has already handed its views to their leaving; it is
    // kept until the next change, since this may run inside one of its own handlers.
    template <class E> E& change(std::unique_ptr<E> ecran) {
        E& e = *ecran;
        precedent_ = std::move(ecran_);
        ecran_ = std::move(ecran);
        return e;
    }

    platform::Scene& scene_;
    Rappel quandMenuPret_, quandDonneesTraitees_;
    QSizeF taille_;
    bool ecranLarge_ = false;
    int numCourant_ = 0;
    std::array<bool, 9> dataSuccess_{};
    std::array<Listes, 9> donnees_;
    int fichiersTraites_ = 0;
    Noms noms_;
    std::unique_ptr<platform::Ecran> ecran_, precedent_;
};
