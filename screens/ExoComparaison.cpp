/*
 * Runs a question where the pupil puts one of three signs between two measures, then validates.
 * nouvelleQuestion() takes the measures from the shuffled list or draws them for the level, and
 * arms the selectors. choisit() records the sign and brings up Validate; setCorrection() disarms
 * both, compares the sign with the true relation and fills the panel that correction_ shows and
 * hides. mesures_ and signe_ carry the question between these steps, and nothing is checked until
 * both are set.
 */
#include "screens/ExoComparaison.h"

#include <QColor>

#include "model/faits/Couleurs.h"
#include "model/mesures/NombresFrancais.h"
#include "platform/Scene.h"
#include "screens/PhraseDiagnostic.h"

using platform::qs;
using platform::Scene;

// variante is kept by reference, so it must outlive the exercise.
ExoComparaison::ExoComparaison(Contexte contexte, const Exercice& exercice,
                               const VarianteComparaison& variante)
    : GenreExercice(std::move(contexte), exercice), variante_(variante) {}

ExoComparaison::~ExoComparaison() {
    desactiveSelecteurs();
    Scene::detache(parties_.btContinuer);
}

void ExoComparaison::prepare() {
    parties_ = platform::lie<VueComparaison>(ctx_.vue());
    for (QQuickItem* p : {parties_.valG, parties_.valD, parties_.selecteur, parties_.btValider,
                          parties_.exposantG, parties_.exposantD})
        Scene::setOpacite(p, 0);
    correction_.prepare(ctx_.vue(), parties_.correction, parties_.btContinuer);
    // Only the variants that read a list need the shuffle; the others draw new measures for each
    // question.
    if (variante_.depuisListe && ctx_.questions) randomize(*ctx_.questions);
}

void ExoComparaison::nouvelleQuestion() {
    if (!ctx_.vue()) return;
    // An empty sign makes the next choice count as the first one, which brings Validate back, and
    // keeps setCorrection() from running before it.
    signe_.clear();
    Scene::setTexte(parties_.valOrdre, QStringLiteral("..."));
    // The last correction left this field in the colour of a right or wrong answer.
    Scene::setTeinte(parties_.valOrdre, QColor(qs(couleurs::kNeutre)));
    const TabMesure& t = variante_.echelle();
    if (variante_.depuisListe) {
        const std::vector<Entree>* liste = ctx_.questions;
        if (!liste || liste->empty()) return;
        // The lists hold more entries than the longest series; should one not, it starts over.
        mesures_ = deuxMesuresDe(
            t, (*liste)[static_cast<std::size_t>(ctx_.serie.numQuestion() - 1) % liste->size()]);
    } else {
        mesures_ = choisir2Mesures(t, ctx_.serie.niveau());
    }
    const TexteMesure g = texteMesure(mesures_->gauche, variante_.exposant);
    const TexteMesure d = texteMesure(mesures_->droite, variante_.exposant);
    Scene::setTexte(parties_.valG, qs(g.texte));
    Scene::setTexte(parties_.exposantG, qs(g.exposant));
    Scene::setTexte(parties_.valD, qs(d.texte));
    Scene::setTexte(parties_.exposantD, qs(d.exposant));
    Scene::detache(parties_.btValider);
    // Validate starts each question detached, invisible and at opacity 0, the state from which
    // choisit() fades it in.
    Scene::setVisible(parties_.btValider, false);
    Scene::setOpacite(parties_.btValider, 0);
    for (QQuickItem* p :
         {parties_.valG, parties_.valD, parties_.exposantG, parties_.exposantD, parties_.selecteur})
        ctx_.scene.anime(p, {{"opacity", 1.0}}, 500);
    activeSelecteurs();
}

void ExoComparaison::activeSelecteurs() {
    const QPointer<QQuickItem> bts[] = {parties_.bt1, parties_.bt2, parties_.bt3};
    for (int k = 1; k <= 3; ++k)
        Scene::onClick(bts[k - 1], [this, k] { choisit(k); });
}

void ExoComparaison::desactiveSelecteurs() {
    for (QQuickItem* bt : {parties_.bt1.data(), parties_.bt2.data(), parties_.bt3.data()})
        Scene::detache(bt);
}

void ExoComparaison::choisit(int k) {
    if (!ctx_.vue() || !mesures_ || k < 1 || k > 3) return;
    // Read before signe_ is overwritten. Choosing "<" and then ">" gives true, then false: the
    // first choice shows and connects Validate, the second only changes the sign.
    const bool premier = signe_.empty();
    signe_ = kSignesComparaison[static_cast<std::size_t>(k - 1)].symbole;
    Scene::setTexte(parties_.valOrdre, qs(signe_));
    if (!premier) return;
    // Validate comes once a sign is chosen; further choices only replace the sign.
    Scene::setVisible(parties_.btValider, true);
    ctx_.scene.anime(parties_.btValider, {{"opacity", 1.0}}, 300);
    Scene::onClick(parties_.btValider, [this] { setCorrection(); });
}

void ExoComparaison::setCorrection() {
    // This method is public, so it may be called with no measures or no sign chosen; it then does
    // nothing.
    if (!ctx_.vue() || !mesures_ || signe_.empty()) return;
    desactiveSelecteurs();
    Scene::detache(parties_.btValider);
    // The pupil may validate before the button's fade of 300 has ended; left running, it would
    // raise the opacity again after the next line.
    ctx_.scene.arreteAnimations(parties_.btValider);
    Scene::setOpacite(parties_.btValider, 0);
    Scene::setVisible(parties_.btValider, false);
    ctx_.scene.anime(parties_.selecteur, {{"opacity", 0.0}}, 300);
    // The check compares symbols, so relation() has to return them written exactly as in
    // kSignesComparaison.
    const bool juste = signe_ == relation(*mesures_);
    // A right answer empties erreur_, so that afficheCorrection() does not put the case of an
    // earlier question into words.
    erreur_ = juste
                  ? std::nullopt
                  : diagnostic::diagnostiqueComparaison(mesures_->gauche, mesures_->droite, signe_);
    Scene::setTeinte(parties_.valOrdre,
                     QColor(qs(juste ? couleurs::kJusteTexte : couleurs::kFauxTexte)));
    if (erreur_ && ctx_.erreur) ctx_.erreur(*erreur_);
    afficheCorrection(juste);
    ctx_.corrigee(juste);
}

void ExoComparaison::afficheCorrection(bool juste) {
    if (!juste) {
        const auto lignes = correctionComparaison(*mesures_, variante_.exposant);
        if (variante_.exposant) {
            // Each line in two fields, each measure followed by its raised 3.
            const QPointer<QQuickItem> vals[][2] = {{parties_.val, parties_.val2},
                                                    {parties_.val3, parties_.val4},
                                                    {parties_.val5, parties_.val6}};
            const QPointer<QQuickItem> exps[][2] = {{parties_.exposant01, parties_.exposant04},
                                                    {parties_.exposant02, parties_.exposant05},
                                                    {parties_.exposant03, parties_.exposant06}};
            // The link opens the second field, with a space on each side. If a line holds "2 m"
            // and "2000 dm", each with a raised 3, and the link "=", its four fields are "2 m",
            // "3", " = 2000 dm" and "3". The line at index 1 fills val3, exposant02, val4 and
            // exposant05: the raised fields are numbered down the left side first, the others
            // across each line.
            for (std::size_t i = 0; i < 3; ++i) {
                const LigneComparaison& l = lignes[i];
                Scene::setTexte(vals[i][0], qs(l.gauche.texte));
                Scene::setTexte(exps[i][0], qs(l.gauche.exposant));
                Scene::setTexte(vals[i][1], qs(" " + l.lien + " " + l.droite.texte));
                Scene::setTexte(exps[i][1], qs(l.droite.exposant));
            }
        } else {
            const QPointer<QQuickItem> vals[] = {parties_.val, parties_.val2, parties_.val3};
            for (std::size_t i = 0; i < 3; ++i)
                Scene::setTexte(vals[i], qs(texteLigne(lignes[i])));
        }
    }
    Scene::setTexte(parties_.diagnostic, phraseDiagnostic(erreur_));
    correction_.montre(juste, [this] { suite(); });
}

void ExoComparaison::suite() {
    // ctx_.suite() is handed over as a callback, not called here, so that the measures are not
    // replaced while their correction is still on its way out.
    correction_.cache([this] { ctx_.suite(); });
}
