/*
 * Runs an exercise whose answer is typed on the numeric keypad. Each question fills the view and
 * opens the keypad, whose validate callback hands the entry to verifierExo; that judges it,
 * colours it, shows the correction and reports to the frame through the context's callbacks. The
 * open question stays in question_ until the next one is set, because the check and the correction
 * both read it. prepare has to run first: it binds the view's parts and builds the source of the
 * questions.
 */
#include "screens/ExoSaisie.h"

#include <QColor>

#include "model/faits/Couleurs.h"
#include "platform/Scene.h"
#include "screens/PhraseDiagnostic.h"

using platform::qs;
using platform::Scene;

namespace {
constexpr int kGlisse = 300, kFonduValeur = 500;
} // namespace

ExoSaisie::ExoSaisie(Contexte contexte, const Exercice& exercice, LectureSaisie lecture)
    : GenreExercice(std::move(contexte), exercice), lecture_(lecture),
      clavier_(ctx_.scene, ctx_.scene.tailleEcran()) {}

void ExoSaisie::prepare() {
    parties_ = platform::lie<VueSaisie>(ctx_.vue());
    questions_.emplace(exercice_, lecture_, ctx_.serie.niveau(), ctx_.questions);
    Scene::setOpacite(parties_.valeur, 0);
    Scene::setOpacite(parties_.saisie, 0);
    correction_.prepare(ctx_.vue(), parties_.correction, parties_.btContinuer);
}

void ExoSaisie::nouvelleQuestion() {
    if (!ctx_.vue() || !questions_) return;
    const int n = ctx_.serie.numQuestion();
    question_.reset();
    // Questions count from 1 and the missed shapes from 0, so question 3 takes shape 2. Past the
    // last shape, or when no question comes of it, question_ stays empty and the ordinary draw
    // below takes over.
    if (ctx_.formes && n >= 1 && n <= static_cast<int>(ctx_.formes->size()))
        question_ = questions_->memeForme((*ctx_.formes)[static_cast<std::size_t>(n - 1)]);
    if (!question_) question_ = questions_->question(n);
    if (!question_) return;
    Scene::setTeinte(parties_.saisie, QColor(qs(couleurs::kNeutre)));
    Scene::setTexteRiche(parties_.consigne, qs(question_->consigne));
    Scene::setTexteRiche(parties_.valeur, qs(question_->valeur));
    Scene::setTexte(parties_.saisie, QString::fromLatin1(SaisieNumerique::kVide));
    Scene::setTexteRiche(parties_.text_unite, qs(question_->unite));
    // prepare leaves both parts at opacity 0, so they fade in with the first question; later ones
    // find them at 1 and change their text without a fade.
    for (QQuickItem* v : {parties_.valeur.data(), parties_.saisie.data()})
        if (v && v->opacity() < 1) ctx_.scene.anime(v, {{"opacity", 1.0}}, kFonduValeur);
    const double largeur = ctx_.vue()->width() * ctx_.vue()->scale();
    clavier_.initClavierNum(parties_.saisie, largeur, exercice_.maxChar,
                            [this](const std::string& s) { verifierExo(s); });
}

void ExoSaisie::quitte() {
    clavier_.removeClavierNumerique();
}

// Called by the keypad's validate, which has already taken the keypad away.
void ExoSaisie::verifierExo(const std::string& saisie) {
    if (!ctx_.vue() || !question_) return; // the screen is leaving
    const bool juste = reponseJuste(saisie, question_->mesure2);
    Scene::setTeinte(parties_.saisie,
                     QColor(qs(juste ? couleurs::kJusteTexte : couleurs::kFauxTexte)));
    // Rewritten at every check, so a right answer clears the earlier mistake. It must be set
    // before afficheCorrection, which turns it into the diagnostic phrase.
    erreur_ = juste ? std::nullopt
                    : diagnostic::diagnostiqueSaisie(question_->mesure1, question_->mesure2, saisie,
                                                     question_->agraire);
    if (erreur_ && ctx_.erreur) ctx_.erreur(*erreur_);
    if (!juste && ctx_.manquee) ctx_.manquee(*question_);
    afficheCorrection(juste);
    ctx_.corrigee(juste);
}

void ExoSaisie::afficheCorrection(bool juste) {
    // Every line is written afresh: nothing is left over from an earlier correction.
    const QPointer<QQuickItem> lignes[] = {parties_.val, parties_.val2, parties_.val3};
    for (std::size_t i = 0; i < 3; ++i)
        Scene::setTexteRiche(lignes[i], juste ? QString() : qs(question_->lignes[i]));
    Scene::setVisible(parties_.blocTexte1, !juste && question_->blocs[0]);
    Scene::setVisible(parties_.blocTexte2, !juste && question_->blocs[1]);
    Scene::setTexte(parties_.diagnostic, phraseDiagnostic(erreur_));
    correction_.montre(juste, [this] { suite(); });
}

void ExoSaisie::suite() {
    // The frame is told to go on from the panel's callback, not from the button itself.
    correction_.cache([this] { ctx_.suite(); }); // the next question is set at once
}
