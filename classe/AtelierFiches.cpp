/*
 * Runs the view where a set of exercise sheets is chosen, previewed, saved as PDF or printed. Each
 * button changes a choice held in the members, then actualise() brings the choices back into
 * range, copies them to the view and has apercu() redraw the first sheet. No sheet is kept:
 * premiere() turns the choices and graine_ into a code, and fiches() draws the set from it
 * whenever it is saved or printed. refait() goes the other way, from a typed code back to the
 * choices.
 */
#include "classe/AtelierFiches.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QQuickWindow>
#include <QRandomGenerator>

#include <algorithm>

using platform::qs;
using platform::Scene;

namespace {

// The lower bound gives way for an exercise whose maxQuestions() is below it; see actualise().
constexpr int kMinQuestions = 5, kMaxFiches = 40;
// The letter at position g - 1 begins the id of each exercise of quantity g: quantity 3 is 'A'.
// refait() uses the same string backwards, so the order must match the grandeur_ buttons.
constexpr std::string_view kLettres = "LMAVC";

// The exercises of a quantity, in the order of the table.
std::vector<const Exercice*> exercicesDe(int grandeur) {
    std::vector<const Exercice*> r;
    // Taken by reference, because the addresses kept must be those inside kExercices: premiere()
    // subtracts them to get an index and refait() compares them.
    for (const Exercice& x : kExercices)
        if (x.id[0] == kLettres[static_cast<std::size_t>(grandeur - 1)]) r.push_back(&x);
    return r;
}

} // namespace

AtelierFiches::AtelierFiches(Scene& scene, QQuickItem* resultats, Dialogues dialogues,
                             const QString& dossierDonnees)
    : scene_(scene), resultats_(resultats), dialogues_(std::move(dialogues)),
      donnees_(dossierDonnees), graine_(QRandomGenerator::global()->bounded(kGrainesFiche)) {
    // Without the view nothing is connected, and ouvre(), ferme(), actualise() and apercu() each
    // test vue_ again before doing anything.
    vue_ = scene_.creerVue(QStringLiteral("FichesExercices"));
    if (!vue_) return;
    Scene::setVisible(vue_, false);
    if (resultats_)
        Scene::onClick(Scene::part(resultats_, QStringLiteral("btFiches")), [this] { ouvre(); });
    const auto bouton = [this](const QString& nom, platform::Rappel rappel) {
        Scene::onClick(Scene::part(vue_, nom), std::move(rappel));
    };
    bouton(QStringLiteral("btRetour"), [this] { ferme(); });
    for (int g = 1; g <= 5; ++g)
        bouton(QStringLiteral("grandeur_%1").arg(g), [this, g] { choisitGrandeur(g); });
    for (int e = 1; e <= 5; ++e)
        bouton(QStringLiteral("exercice_%1").arg(e), [this, e] { choisitExercice(e); });
    for (int n = 1; n <= 3; ++n)
        bouton(QStringLiteral("niveau_%1").arg(n), [this, n] {
            // The level may be more than the exercise has; actualise() lowers it.
            niveau_ = n;
            actualise();
        });
    // `valeur` must be a member: the click handler keeps a reference to it long after the
    // constructor has returned. A step may leave the range, as actualise() clamps it straight
    // after.
    const auto compte = [&](const QString& nom, int& valeur, int pas) {
        bouton(nom, [this, &valeur, pas] {
            valeur += pas;
            actualise();
        });
    };
    compte(QStringLiteral("btMoinsQuestions"), nbQuestions_, -1);
    compte(QStringLiteral("btPlusQuestions"), nbQuestions_, 1);
    compte(QStringLiteral("btMoinsFiches"), nbFiches_, -1);
    compte(QStringLiteral("btPlusFiches"), nbFiches_, 1);
    bouton(QStringLiteral("btCode"), [this] {
        if (QQuickItem* c = Scene::part(vue_, QStringLiteral("ch_Code")))
            refait(c->property("text").toString());
    });
    bouton(QStringLiteral("btPdfFiches"), [this] {
        if (!dialogues_.enregistre) return;
        const QString f = dialogues_.enregistre(
            QStringLiteral("Enregistrer les fiches en PDF"), QStringLiteral("fiches.pdf"),
            QStringLiteral("PDF (*.%1)").arg(QStringLiteral("pdf")));
        // An empty name writes nothing and leaves the status line as it was.
        if (!f.isEmpty()) enregistrePdf(f);
    });
    bouton(QStringLiteral("btImprimerFiches"), [this] {
        if (!dialogues_.imprimante) return;
        // Drawn before the dialog opens, so that a set that cannot be made never reaches the
        // printer. The callback below holds the title and the set by reference, so it has to run
        // before imprimante() returns.
        const auto serie = fiches();
        if (serie.empty()) return;
        const QString t = titre();
        etat(dialogues_.imprimante([&](QPagedPaintDevice& p) { imprimeFiches(p, t, serie); })
                 ? QStringLiteral(
                       "Impression terminée\u00A0: les fiches et leurs corrigés sont partis "
                       "à l'imprimante.")
                 : QStringLiteral("Impression annulée."));
    });
    // The preview follows the title as it is typed.
    if (QQuickItem* t = Scene::part(vue_, QStringLiteral("ch_Titre")))
        connect(t, SIGNAL(textChanged()), this, SLOT(apercu()));
    // Goes the same way as btRetour; ferme() does nothing while the view is hidden.
    scene_.setEchap([this] { ferme(); }, this);
    connect(scene_.fenetre(), &QQuickWindow::widthChanged, this, &AtelierFiches::place);
    connect(scene_.fenetre(), &QQuickWindow::heightChanged, this, &AtelierFiches::place);
    place();
    actualise();
}

void AtelierFiches::ouvre() {
    if (!vue_) return;
    if (resultats_) Scene::setVisible(resultats_, false);
    // Shown before actualise(), because apercu() gives up on a hidden view and the preview would
    // stay out of date.
    Scene::setVisible(vue_, true);
    actualise();
    Scene::prendFocus(Scene::part(vue_, QStringLiteral("grandeur_%1").arg(grandeur_)));
}

void AtelierFiches::ferme() {
    // The visibility test matters: without it, a call while the view is closed would bring the
    // results back on screen.
    if (!vue_ || !vue_->isVisible()) return;
    Scene::setVisible(vue_, false);
    if (resultats_) {
        Scene::setVisible(resultats_, true);
        Scene::prendFocus(Scene::part(resultats_, QStringLiteral("btFiches")));
    }
}

void AtelierFiches::choisitGrandeur(int grandeur) {
    if (grandeur == grandeur_) return;
    grandeur_ = grandeur;
    // The rank counts within one quantity, so it means nothing in the next one.
    exercice_ = 1;
    actualise();
}

void AtelierFiches::choisitExercice(int rang) {
    exercice_ = rang;
    actualise();
}

CodeFiche AtelierFiches::premiere() const {
    const auto liste = exercicesDe(grandeur_);
    // at() throws on a rank outside the list; actualise() keeps exercice_ valid after each change.
    const Exercice& x = *liste.at(static_cast<std::size_t>(exercice_ - 1));
    // The code holds the index in the whole table, not the rank within the quantity, hence the
    // subtraction of addresses.
    return {static_cast<int>(&x - kExercices.data()), niveau_, nbQuestions_, graine_};
}

std::vector<Fiche> AtelierFiches::fiches() const {
    return tireFiches(premiere(), nbFiches_, donnees_);
}

QString AtelierFiches::titre() const {
    const QQuickItem* t = vue_ ? Scene::part(vue_, QStringLiteral("ch_Titre")) : nullptr;
    // simplified() strips and collapses spaces, so a title of blanks counts as empty and gets the
    // default one.
    const QString s = t ? t->property("text").toString().simplified() : QString();
    return s.isEmpty() ? QStringLiteral("Fiches d'exercices") : s;
}

void AtelierFiches::actualise() {
    if (!vue_) return;
    const auto liste = exercicesDe(grandeur_);
    // The exercise is settled first, since the limits on the level and on the questions depend on
    // it.
    exercice_ = std::clamp(exercice_, 1, static_cast<int>(liste.size()));
    const Exercice& x = *liste[static_cast<std::size_t>(exercice_ - 1)];
    niveau_ = std::clamp(niveau_, 1, x.niveaux);
    // The inner min keeps the lower bound from passing the upper one, which std::clamp requires.
    // With a maximum of 12, 3 questions become 5; with a maximum of 4, the count is 4.
    nbQuestions_ =
        std::clamp(nbQuestions_, std::min(kMinQuestions, maxQuestions(x)), maxQuestions(x));
    nbFiches_ = std::clamp(nbFiches_, 1, kMaxFiches);
    QStringList noms;
    for (const Exercice* e : liste)
        noms << qs(titreExercice(*e));
    vue_->setProperty("grandeur", grandeur_);
    vue_->setProperty("exercices", noms);
    vue_->setProperty("exercice", exercice_);
    vue_->setProperty("niveaux", x.niveaux);
    vue_->setProperty("niveau", niveau_);
    if (QQuickItem* c = Scene::part(vue_, QStringLiteral("questions")))
        c->setProperty("valeur", nbQuestions_);
    if (QQuickItem* c = Scene::part(vue_, QStringLiteral("fichesDifferentes")))
        c->setProperty("valeur", nbFiches_);
    apercu();
}

void AtelierFiches::apercu() {
    if (!vue_ || !vue_->isVisible()) return;
    const CodeFiche c = premiere();
    const Exercice& x = kExercices[static_cast<std::size_t>(c.exercice)];
    // Only the first sheet is drawn here, so the preview costs the same whatever nbFiches_ is.
    const auto f = tireFiche(c, donnees_.liste(x, c.niveau));
    if (!f) {
        vue_->setProperty("apercu", QString());
        etat(QStringLiteral("Le fichier de données de cet exercice n'a pas pu être lu\u00A0: ses "
                            "fiches ne peuvent pas être faites."));
        return;
    }
    const QImage image = apercuFiche(titre(), *f, 912);
    // The picture reaches the view as a data URL, so no temporary file is needed.
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    vue_->setProperty("apercu", QStringLiteral("data:image/png;base64,") +
                                    QString::fromLatin1(png.toBase64()));
    const auto pluriel = [](int n, const char* nom) {
        return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(nom) +
               (n > 1 ? QStringLiteral("s") : QString());
    };
    // Counts the questions really on the drawn sheet, not the number asked for.
    etat(pluriel(nbFiches_, "fiche") + QStringLiteral(" de ") +
         pluriel(static_cast<int>(f->questions.size()), "question") +
         QStringLiteral(", avec les corrigés. Code de la première fiche\u00A0: ") +
         qs(ecritCode(c)) + QLatin1Char('.'));
}

bool AtelierFiches::enregistrePdf(const QString& fichier) {
    const auto serie = fiches();
    // The empty set is tested first, so that no file is created for it.
    const bool ok = !serie.empty() && enregistreFichesPdf(fichier, titre(), serie);
    etat(ok ? QStringLiteral("Fiches enregistrées\u00A0: ") + QFileInfo(fichier).fileName() +
                  QLatin1Char('.')
            : QStringLiteral("Le fichier n'a pas pu être écrit."));
    return ok;
}

bool AtelierFiches::refait(const QString& code) {
    const auto c = litCode(code.toStdString());
    // A code that cannot be read changes none of the choices.
    if (!c) {
        etat(QStringLiteral("Ce code n'est celui d'aucune fiche\u00A0: vérifiez-le."));
        return false;
    }
    const Exercice& x = kExercices[static_cast<std::size_t>(c->exercice)];
    // Reverses exercicesDe(): an id starting with 'A' is found at 2, which gives quantity 3.
    grandeur_ = static_cast<int>(kLettres.find(x.id[0])) + 1;
    const auto liste = exercicesDe(grandeur_);
    exercice_ = static_cast<int>(std::find(liste.begin(), liste.end(), &x) - liste.begin()) + 1;
    niveau_ = c->niveau;
    nbQuestions_ = c->nbQuestions;
    // A code names a single sheet, so the set shrinks to that one; the plus button can extend it
    // again from the same code.
    nbFiches_ = 1;
    graine_ = c->graine;
    actualise();
    return true;
}

void AtelierFiches::place() {
    placeVue(scene_, vue_);
}

void AtelierFiches::etat(const QString& texte) {
    Scene::setTexte(Scene::part(vue_, QStringLiteral("etatFiches")), texte);
}
