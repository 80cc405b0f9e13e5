/*
 * Runs one lesson, tool or exercise screen, from the entry of its views to the callback that fires
 * once they have gone. During a series, control loops between the frame and the kind: the frame
 * moves the Serie on and asks the kind for a question, the kind reports right or wrong, then asks
 * to go on, until the series is finished. The view and the veil flag live in etat_, which the
 * frame shares with the kind. Leaving goes in a fixed order: Escape is disconnected, the views
 * animate out, and only then does the follow-up run.
 */
#include "shell/CadreExercice.h"

#include <QColor>
#include <QQuickWindow>

#include <algorithm>

#include "model/faits/Disposition.h"

using platform::Easing;
using platform::qs;
using platform::Scene;

namespace {
constexpr int kTransition = 300;

Taille tailleDe(QQuickItem* v) {
    return {v->width(), v->height()};
}
// The height as drawn, after scaling. A missing view counts as 0, so placeExo can still compute a
// layout without a bar.
double hauteurVue(QQuickItem* v) {
    return v ? v->height() * v->scale() : 0;
}
} // namespace

CadreExercice::CadreExercice(
    platform::Scene& scene, QSizeF taille, platform::Rappel retour,
    std::function<void(const Serie&, const Exercice&, const diagnostic::Releve&)> fini)
    : Ecran(scene, taille), retour_(std::move(retour)), fini_(std::move(fini)) {}

CadreExercice::~CadreExercice() {
    // The helpers go before the views, because they were built on them: the listener on its
    // button, the tool and the reader on the exercise view.
    ecoute_.reset();
    genre_.reset();
    outil_.reset();
    lecon_.reset();
    for (auto* v : {&menuTop_, &fondMenuTop_, &btQuitterExo_, &btEcouter_, &etat_->vue,
                    &confirmation_, &fondTrans_})
        retire(*v);
}

// ---------------------------------------------------------------------------------------------
// The frame

void CadreExercice::ouvre(const EntreeMenu& e, int page) {
    // Categories count from 1 and the table from 0, so category 3 reads index 2; e.categorie must
    // be at least 1.
    const Categorie& c = kCategories[static_cast<std::size_t>(e.categorie - 1)];
    // Set before the bar is placed: placeBarre reads it to reserve room, and again when the bar is
    // in to create the listen button.
    avecEcoute_ = e.genre == GenreEntree::Lecon && Ecoute::disponible(scene());
    categorie_ = e.categorie;
    placeMenuTopSimple(qs(e.topBar), qs(c.couleur));
    placeExo(qs(e.vue));
    if (const tableau::Quantite* q = tableau::quantite(e.categorie);
        q && e.genre == GenreEntree::Outil && etat_->vue) {
        outil_ = std::make_unique<OutilConversion>(scene(), etat_->vue,
                                                   QSizeF(largeur(), hauteur()), *q);
        outil_->ouvre();
    }
    if (const lecons::Lecon* l = lecons::lecon(e.vue);
        l && e.genre == GenreEntree::Lecon && etat_->vue) {
        lecon_ = std::make_unique<LecteurLecon>(etat_->vue, *l);
        // Turning a page silences the reading of the one before. ecoute_ is looked up at each call
        // because the listen button is only created once the bar has entered.
        lecon_->setQuandPage([this] {
            if (ecoute_) ecoute_->arrete();
        });
        lecon_->ouvre(page);
    }
    // The tool's first key, or the lesson's first control.
    Scene::prendFocusLecture(outil_ && outil_->clavier() ? outil_->clavier() : etat_->vue.data());
}

void CadreExercice::placeMenuTop(const QString& classe, const QString& couleur) {
    placeBarre(classe, couleur, true);
}

void CadreExercice::placeMenuTopSimple(const QString& classe, const QString& couleur) {
    placeBarre(classe, couleur, false);
}

// The bar and its band are placed at once, but the quit button, Escape and the listen button wait
// for the callback at the end of the entry. barreExo chooses between an exercise, with its
// counters and a confirmed exit, and a lesson or tool, which leaves directly.
void CadreExercice::placeBarre(const QString& classe, const QString& couleur, bool barreExo) {
    if (!(menuTop_ = cree(classe))) return;
    const Place p = disposition(Regle::BarreHaut, {largeur(), hauteur()}, tailleDe(menuTop_));
    Scene::setEchelle(menuTop_, p.echelle);
    Scene::setPosition(menuTop_, {p.x, p.y});
    const double h = p.hauteur;
    fondMenuTop_ = scene().creerRectangle(QColor(couleur), 1.0, QRectF(0, 0, largeur(), h));
    // The band is created after the bar and would cover it without this.
    fondMenuTop_->stackBefore(menuTop_);
    // Where the bar spans the screen, it makes room for the listen button.
    if (avecEcoute_ && !estEcranLarge(largeur(), hauteur()))
        VueBarre::reserve.ecris(menuTop_, (carreBarre(h).cote + carreBarre(h).marge) / p.echelle);

    // chargeExo must have created serie_ by now, since the level and the question count are
    // written from it. On a lesson or a tool barre_ stays unbound, which is why setJauge tests for
    // a gauge.
    if (barreExo && serie_) {
        barre_ = platform::lie<VueBarreExo>(menuTop_);
        // Empty and hidden until the bar is in; an answer given before then stays on it.
        if (barre_.jauge) {
            VueBarreExo::echelle.ecris(barre_.jauge, 0.0);
            Scene::setVisible(barre_.jauge, false);
        }
        Scene::setTexte(barre_.txt_level, QString::number(serie_->niveau()));
        Scene::setEtat(barre_.infoLevel, serie_->niveau());
        Scene::setTexte(barre_.txt_questions, QStringLiteral("0"));
        Scene::setTexte(barre_.txt_questions2, QString::number(serie_->nbQuestions()));
    }

    // The band fades in with the duration and delay of the bar, so the two arrive as one.
    Scene::setOpacite(fondMenuTop_, 0);
    scene().anime(fondMenuTop_, {{"opacity", 1.0}}, kTransition, 200);
    entre(menuTop_, kTransition, 200, Easing::Lineaire, [this, classe, barreExo, h] {
        if ((btQuitterExo_ = cree(QStringLiteral("BtQuitterExo")))) {
            const Place q = disposition(Regle::BoutonQuitter, {largeur(), hauteur()},
                                        tailleDe(btQuitterExo_), h);
            Scene::setEchelle(btQuitterExo_, q.echelle);
            Scene::setPosition(btQuitterExo_, {q.x, q.y});
            Scene::setTeinte(platform::lie<VueQuitter>(btQuitterExo_).fond,
                             QColor(qs(teinteQuitterDe(classe.toStdString()))));
            // outil_ is tested here and not when the bar was placed, because ouvre creates the
            // tool after the bar.
            if (!barreExo)
                VueQuitter::nom.ecris(btQuitterExo_, outil_ ? QStringLiteral("Quitter l'outil")
                                                            : QStringLiteral("Quitter la leçon"));
            // Kept as a member because Escape borrows it: the dialog takes Escape over, and
            // annuleQuit gives quitte_ back to it.
            quitte_ = [this, barreExo] {
                if (barreExo)
                    quitteExoEnCours();
                else
                    quitteWindow();
            };
            Scene::onClick(btQuitterExo_, quitte_);
            echap(quitte_);
        }
        if (avecEcoute_) placeEcoute(h);
        if (barreExo) Scene::setVisible(barre_.jauge, true);
    });
}

void CadreExercice::placeEcoute(double h) {
    if (!(btEcouter_ = cree(QStringLiteral("BtEcouter")))) return;
    // The quit button's square, one square and one margin to its left.
    Place p = disposition(Regle::BoutonQuitter, {largeur(), hauteur()}, tailleDe(btEcouter_), h);
    // With a square 60 wide and a margin of 10, the listen button lands 70 to the left of the quit
    // button.
    p.x -= p.largeur + carreBarre(h).marge;
    Scene::setEchelle(btEcouter_, p.echelle);
    Scene::setPosition(btEcouter_, {p.x, p.y});
    VueEcouter::categorie.ecris(btEcouter_, categorie_);
    // Both arguments are functions, so the text and the permission to read are worked out when
    // needed. The second is false while the veil is up, which keeps the question from being read
    // behind the quit dialog.
    ecoute_ = std::make_unique<Ecoute>(
        scene(), btEcouter_, [this] { return aLire(); },
        [this] { return etat_->vue && !etat_->voile; });
}

QString CadreExercice::aLire() const {
    if (lecon_) return lecon_->texteDeLaPage();
    // A correction that shows, else the instruction and the question.
    if (QQuickItem* panneau = scene().panneauMontre(etat_->vue))
        return platform::texteMontre(panneau);
    return etat_->vue ? etat_->vue->property("lecture").toString() : QString();
}

// The bar has to be placed first, since its scaled height enters the layout of the view.
void CadreExercice::placeExo(const QString& classe) {
    if (!(etat_->vue = cree(classe))) return;
    const Place p = disposition(Regle::Exercice, {largeur(), hauteur()}, tailleDe(etat_->vue),
                                hauteurVue(menuTop_));
    Scene::setEchelle(etat_->vue, p.echelle);
    Scene::setPosition(etat_->vue, {p.x, p.y});
    entre(etat_->vue, kTransition, 200);
}

QString CadreExercice::jaugeColorSelonClasse(int bande) const {
    const Categorie* c = exercice_ ? categorieDeLettre(exercice_->id[0]) : nullptr;
    if (!c) c = &kCategories[0];
    // The band is clamped to the four colours: 5 gives the last one, -1 the first.
    return qs(c->couleursJauge[static_cast<std::size_t>(std::clamp(bande, 0, 3))]);
}

void CadreExercice::setJauge(int s) {
    QQuickItem* jauge = barre_.jauge;
    if (!jauge) return;
    if (s < 0 || !serie_) {
        VueBarreExo::echelle.ecris(jauge, 0.0);
        Scene::setVisible(jauge, true);
        return;
    }
    VueBarreExo::justes.ecris(jauge, s);
    VueBarreExo::reponses.ecris(jauge, serie_->numQuestion());
    // The score is measured against the current question number, not the length of the series: 3
    // right at question 4 of 10 is 3 out of 4. A wrong answer can therefore shrink the gauge.
    const double p = proportionArrondie(s, serie_->numQuestion());
    scene().anime(
        jauge,
        {VueBarreExo::echelle.vers(p), {"color", QColor(jaugeColorSelonClasse(bandeJauge(p)))}},
        kTransition);
}

// The kind is told to stop here but destroyed only after the fade, because this can run inside one
// of its own callbacks: the kind calls suite, which leads to finSerie and here. Destroying it at
// once would free the object whose code is still running.
void CadreExercice::retireEcran(platform::Rappel apres) {
    // First of all, so that a second press during the fade cannot start another exit.
    echap({});
    if (genre_) genre_->quitte();
    // The kind stops answering at once; its objects go with the screen.
    for (QQuickItem* v : {menuTop_.data(), fondMenuTop_.data(), btQuitterExo_.data(),
                          btEcouter_.data(), etat_->vue.data()})
        if (v) scene().anime(v, {{"opacity", 0.0}}, kTransition);
    if (outil_) outil_->sort(kTransition); // its keypad fades with the rest
    ecoute_.reset();                       // silence, and the key answers no more
    sortEnsemble({&etat_->vue, &menuTop_, &fondMenuTop_, &btQuitterExo_, &btEcouter_}, kTransition,
                 [this, apres] {
                     // Released before apres, which may put up the next screen while the
                     // Application still keeps this one. serie_, exercice_ and releve_ stay, since
                     // the follow-up of finSerie passes them on.
                     genre_.reset(); // none of the exercise's handlers stays connected
                     outil_.reset();
                     lecon_.reset();
                     if (apres) apres();
                 });
}

void CadreExercice::quitteWindow() {
    retire(btQuitterExo_); // at once; the rest fades out
    retireEcran(retour_);
}

void CadreExercice::quitteExoEnCours() {
    openConfirmation();
}

// ---------------------------------------------------------------------------------------------
// The series

void CadreExercice::chargeExo(const Exercice& x, int niveau, int nbQuestions,
                              std::vector<Entree>* questions, std::vector<QuestionSaisie> formes) {
    // Only the address is kept, so the exercise must outlive the frame; finSerie still reads it
    // after the fade.
    exercice_ = &x;
    avecEcoute_ = Ecoute::disponible(scene());
    categorie_ = numeroCategorie(x.id[0]);
    // Created before the bar and the kind, which both take from it.
    serie_.emplace(niveau, nbQuestions);
    releve_ = {};
    manquees_.clear();
    formes_ = std::move(formes);
    const Categorie* c = categorieDeLettre(x.id[0]);
    placeMenuTop(qs(x.topBar), qs(c->couleur));
    placeExo(qs(x.vue));
    // A drawing shared by several quantities (ExoL5) takes the colours of this one.
    if (VueCategorie::categorie.existe(etat_->vue))
        VueCategorie::categorie.ecris(etat_->vue, numeroCategorie(x.id[0]));
    // The kind reports to the frame through these callbacks: answer corrected, continue, mistake
    // named, typed question missed. They capture this, so the kind must not outlive the frame. An
    // ordinary series passes no shapes, a null pointer rather than an empty list.
    genre_ = ligneGenre(x.genre).cree(
        Contexte{scene(), etat_, *serie_, questions, [this](bool juste) { reponseCorrigee(juste); },
                 [this] { suite(); }, [this](diagnostic::Cas c) { releve_.note(c); },
                 [this](const QuestionSaisie& q) { manquees_.push_back(q); },
                 formes_.empty() ? nullptr : &formes_},
        x);
    genre_->prepare();
    setNewQuestion();
}

void CadreExercice::setNewQuestion() {
    if (!serie_) return;
    // The number moves on before the kind is asked, so the bar and the new question agree on it.
    serie_->nouvelleQuestion();
    if (ecoute_) ecoute_->arrete();
    Scene::setTexte(barre_.txt_questions, QString::number(serie_->numQuestion()));
    if (genre_) genre_->nouvelleQuestion();
    Scene::prendFocusLecture(etat_->vue); // the instruction and the question, read first
}

void CadreExercice::reponseCorrigee(bool juste) {
    if (!serie_) return;
    if (ecoute_) ecoute_->arrete(); // the pupil has answered
    // Recorded before the gauge is drawn, which reads the new score.
    serie_->repond(juste);
    setJauge(serie_->score());
    // Where the series may only end through continue, the quit button goes at the last answer.
    if (exercice_->quitteCacheeALaFin && serie_->derniere() && btQuitterExo_) {
        // Emptied along with Escape: annuleQuit hands quitte_ back to Escape, and a handler left
        // here would bring the exit back.
        quitte_ = {};
        echap({});
        Scene::detache(btQuitterExo_);
        Scene::setOpacite(btQuitterExo_, 0);
        // The button is moved past the right edge, not destroyed. On a screen 1000 wide, a button
        // drawn 60 wide goes to x = 1120.
        Scene::setPosition(
            btQuitterExo_,
            {largeur() + 2 * btQuitterExo_->width() * btQuitterExo_->scale(), btQuitterExo_->y()});
    }
}

void CadreExercice::suite() {
    if (serie_ && !serie_->finie())
        setNewQuestion();
    else
        finSerie();
}

void CadreExercice::finSerie() {
    // fini_ receives references to members of this frame, so the frame has to stay alive while it
    // runs.
    retireEcran([this] {
        if (serie_ && exercice_) fini_(*serie_, *exercice_, releve_);
    });
}

// ---------------------------------------------------------------------------------------------
// The quit confirmation and the load-error dialog

void CadreExercice::addFondSombre() {
    fondTrans_ = scene().creerRectangle(QColor(QStringLiteral("#808283")), 0.15,
                                        QRectF(0, 0, largeur(), hauteur()));
    Scene::bloque(fondTrans_);
    // Through the shared state, this flag tells the kind and the listen button that the view is
    // covered.
    etat_->voile = true;
}

void CadreExercice::openConfirmation() {
    // Noted before the veil and the dialog come, as the dialog will take the focus.
    avantConfirmation_ = scene().fenetre()->activeFocusItem();
    if (ecoute_) ecoute_->arrete();
    addFondSombre();
    if (!(confirmation_ = cree(QStringLiteral("Confirmation")))) {
        retire(fondTrans_); // no dialog, so no veil that would block the screen for good
        etat_->voile = false;
        return;
    }
    const Place p = disposition(Regle::Dialogue, {largeur(), hauteur()}, tailleDe(confirmation_));
    Scene::setEchelle(confirmation_, p.echelle);
    // During the entry Escape must do nothing: with quitte_ still on it, a second press would open
    // a second dialog.
    echap({});
    entreDialogue(confirmation_, {p.x, p.y}, 500, 0, Easing::OutBack, [this] {
        // The names cross: btContinuer leads to annuleQuit and resumes the series, btAnnuler leads
        // to confirmQuit and leaves it.
        const VueDialogue d = platform::lie<VueDialogue>(confirmation_);
        if (d.btContinuer) Scene::onClick(d.btContinuer, [this] { annuleQuit(); });
        if (d.btAnnuler) Scene::onClick(d.btAnnuler, [this] { confirmQuit(); });
        echap([this] { annuleQuit(); }); // Escape closes the dialog, as resuming does
        Scene::prendFocusLecture(confirmation_);
    });
}

void CadreExercice::fermeConfirmation(platform::Rappel apres) {
    echap({});
    // The veil fades while the dialog rises out; then both go.
    QPointer<QQuickItem> voile = std::exchange(fondTrans_, nullptr);
    if (voile) scene().anime(voile, {{"opacity", 0.0}}, kTransition);
    // The members are emptied before the animation starts, and the veil travels in the callback as
    // its own pointer. The lambda is mutable so that retire can work on that captured copy.
    sortVersLeHaut(std::exchange(confirmation_, nullptr), 500, 90, [this, voile, apres]() mutable {
        retire(voile);
        // Lowered only when the dialog has gone, and before apres, so the focus returns to an
        // uncovered screen.
        etat_->voile = false;
        if (apres) apres();
    });
}

void CadreExercice::annuleQuit() {
    fermeConfirmation([this] {
        // If the quit button went at the last answer, quitte_ is empty and Escape stays silent.
        echap(quitte_);
        // Back where the pupil was, or to the question.
        if (avantConfirmation_ && avantConfirmation_->isVisible())
            Scene::prendFocus(avantConfirmation_);
        else
            Scene::prendFocusLecture(etat_->vue);
    });
}

void CadreExercice::confirmQuit() {
    // An abandoned series ends in retour_, not in fini_, so it brings up no results.
    fermeConfirmation([this] {
        retire(btQuitterExo_);
        retireEcran(retour_);
    });
}

void CadreExercice::openErrorLoading() {
    if (!(confirmation_ = cree(QStringLiteral("LoadError")))) {
        // Without the dialog there would be nothing to click, so the pupil is sent back at once.
        if (retour_) retour_();
        return;
    }
    const Place p = disposition(Regle::Dialogue, {largeur(), hauteur()}, tailleDe(confirmation_));
    Scene::setEchelle(confirmation_, p.echelle);
    entreDialogue(confirmation_, {p.x, p.y}, kTransition, 200, Easing::Lineaire, [this] {
        if (QQuickItem* bt = platform::lie<VueDialogue>(confirmation_).btAnnuler)
            Scene::onClick(bt, [this] { quitErrorLoading(); });
        echap([this] { quitErrorLoading(); });
    });
}

void CadreExercice::quitErrorLoading() {
    // The button and Escape both lead here. The first call empties confirmation_, so a second one
    // during the exit stops at this test and retour_ runs once.
    if (!confirmation_) return;
    echap({});
    sortVersLeHaut(std::exchange(confirmation_, nullptr), kTransition, 90, retour_);
}
