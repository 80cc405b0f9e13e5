/*
 * Runs a matching question: the pupil joins two columns of dots in pairs, by dragging a line or by
 * clicking one dot and then another. Both ways end in lie(), which changes liens_ and has
 * traceRelations() redraw the links from it. Once every dot is linked, checkLiaisons() freezes the
 * board, judges it and, after a wrong answer, shrinks it to make room for a second board with the
 * right links. Dots are numbered from 1, and left dot i goes with right dot i whatever their rows.
 * ecouteAppui_ is nonzero only while the board takes input and no drag is under way.
 */
#include "screens/ExoLiaison.h"

#include "model/faits/Couleurs.h"
#include "model/mesures/NombresFrancais.h"
#include "platform/Scene.h"

using platform::qs;
using platform::Scene;

namespace {
constexpr double kEcartLignes = 100;   // between two rows of dots
constexpr double kEcartColonnes = 360; // between the two columns' dots
constexpr double kEpaisseur = 6;
constexpr double kCreux = 50;    // how far the line being drawn sags below its chord
constexpr double kHautDemi = 60; // the half-size groups' top, under the captions
constexpr int kTransition = 300;
} // namespace

ExoLiaison::ExoLiaison(Contexte contexte, const Exercice& exercice)
    : GenreExercice(std::move(contexte), exercice) {}

ExoLiaison::~ExoLiaison() {
    // Nothing of the exercise listens to the screen once it has gone.
    arreteTouch();
    Scene::detache(parties_.btValider);
    Scene::detache(parties_.btContinuer);
    for (Dots* d : {&dots_, &dotsC_})
        if (d->groupe) Scene::detruit(d->groupe);
}

void ExoLiaison::prepare() {
    parties_ = platform::lie<VueLiaison>(ctx_.vue());
    ctx_.scene.prepareTraits();
    const int niveau = ctx_.serie.niveau();
    melange_ = tableMelange(niveau);
    randomize(melange_);
    ensembles_ = setDataAssociation(exercice_.id[0], niveau);
    // Fixes the number of pairs for the whole series: the loops over the dots take n() from here,
    // and nouvelleQuestion() renews the links with that same n.
    liens_ = Liens(pairesDuNiveau(niveau));
    Scene::setOpacite(parties_.sousRep, 0);
    correction_.prepare(ctx_.vue(), parties_.correction, parties_.btContinuer);
}

void ExoLiaison::nouvelleQuestion() {
    if (!ctx_.vue() || question() >= ensembles_.size()) return;
    Scene::setOpacite(parties_.sousRep, 0);
    // The colours of a question, in a new order.
    std::vector<QColor> c;
    for (std::string_view x : kCouleursLiens)
        c.emplace_back(qs(x));
    randomize(c);
    // Index 0 is the neutral colour and index g that of left dot g, so "no link", which is 0, can
    // be used directly as an index. There must be at least as many link colours as pairs, or at()
    // throws.
    couleurs_ = {QColor(qs(couleurs::kNeutre))};
    couleurs_.insert(couleurs_.end(), c.begin(), c.end());
    Scene::detache(parties_.btValider);
    Scene::setVisible(parties_.btValider, false);
    dots_ = createDots(false);
    liens_ = Liens(liens_.n());
    // Needs the new dots_ and the emptied liens_: it draws on the layers of the one from the
    // content of the other, and returns at once when there is no layer.
    traceRelations();
    gestionTouch();
}

// Builds a whole board in a new group and fades it in. The caller keeps the group and has to
// destroy it. A correction board is made of dots that do not answer; on the other, each dot's
// click goes to choisit(). Without a zone the result is empty, so callers test groupe or liaisons.
ExoLiaison::Dots ExoLiaison::createDots(bool correction) {
    Dots d;
    QQuickItem* zone = parties_.zoneDots;
    if (!zone) return d;
    const int n = liens_.n();
    d.groupe = ctx_.scene.creerRectangle(Qt::transparent, 1.0,
                                         {0, 0, zone->width(), zone->height()}, zone);
    if (!d.groupe) return d;
    d.groupe->setTransformOrigin(QQuickItem::TopLeft); // halved towards its corner
    const double milieuX = zone->width() / 2, milieuY = zone->height() / 2;
    const Ordre& o = ordre();
    // The dots are made in the order they stand on the screen, the left column from the top,
    // then the right one: Tab and a reader meet them in that order, never in the answers'.
    std::vector<int> parRang(static_cast<std::size_t>(n)); // the right dot of each row
    // Turns the order round: o gives the row of each right dot, parRang the right dot of each row.
    // With n = 3 and o = {2, 3, 1}, dot 1 stands on row 2, dot 2 on row 3 and dot 3 on row 1, so
    // parRang is {3, 1, 2}. o must hold each row from 1 to n exactly once.
    for (int j = 1; j <= n; ++j)
        parRang.at(static_cast<std::size_t>(o.at(static_cast<std::size_t>(j - 1)) - 1)) = j;
    for (bool droite : {false, true}) {
        auto& colonne = droite ? d.droite : d.gauche;
        colonne.resize(static_cast<std::size_t>(n));
        for (int rang = 1; rang <= n; ++rang) {
            const int i = droite ? parRang[static_cast<std::size_t>(rang - 1)] : rang;
            QQuickItem* v =
                ctx_.scene.creerVue(qs(droite ? kVueDotDroite : kVueDotGauche), d.groupe);
            if (!v) continue;
            const VuePoint p = platform::lie<VuePoint>(v);
            Scene::setTexte(p.val, texteDot(droite, i));
            // Centres the rows on the zone: with n = 4 they lie at -150, -50, 50 and 150 from the
            // middle, less half the height of the view.
            const double y = milieuY + (rang - (n + 1) / 2.0) * kEcartLignes - v->height() / 2;
            const double cx = droite ? milieuX + kEcartColonnes / 2 : milieuX - kEcartColonnes / 2;
            const double bord = p.dot ? p.dot->width() / 2 : 0;
            // cx is where the centre of the round dot must fall; it sits at the right end of a
            // left view and at the left end of a right one. In a zone 1000 wide the centres are at
            // 320 and 680. With a dot 40 wide, a left view 200 wide goes to 320 + 20 - 200 = 140,
            // and a right view to 680 - 20 = 660.
            Scene::setPosition(v, {droite ? cx - bord : cx + bord - v->width(), y});
            // Made in row order but stored by number, so that dot(), the links and the correction
            // need not know the rows.
            colonne[static_cast<std::size_t>(i - 1)] = v;
            if (correction)
                VuePoint::repond.ecris(v, false);
            else
                Scene::onClick(v, [this, droite, i] { choisit(droite, i); });
        }
    }
    // Two layers, because traceRelations() empties liaisons at each redraw, while the line being
    // dragged lives in traces. Made after the dots, they are drawn over them.
    d.liaisons = ctx_.scene.creerRectangle(Qt::transparent, 1.0, {}, d.groupe);
    d.traces = ctx_.scene.creerRectangle(Qt::transparent, 1.0, {}, d.groupe);
    Scene::setOpacite(d.groupe, 0);
    ctx_.scene.anime(d.groupe, {{"opacity", 1.0}}, kTransition);
    return d;
}

QString ExoLiaison::texteDot(bool droite, int numero) const {
    const Ensemble& e = ensemble();
    const auto& l = droite ? e.egales : e.gauche;
    const auto k = static_cast<std::size_t>(numero - 1);
    return k < l.size() ? qs(groupesInsecables(formatConversion(l[k]))) : QString();
}

// Number 0 stands for "no dot" and gives null, as does a number beyond the column.
QQuickItem* ExoLiaison::dot(bool droite, int numero) const {
    const auto& l = droite ? dots_.droite : dots_.gauche;
    return numero >= 1 && numero <= static_cast<int>(l.size())
               ? l[static_cast<std::size_t>(numero - 1)].data()
               : nullptr;
}

int ExoLiaison::nbTraits() const {
    return dots_.liaisons ? static_cast<int>(dots_.liaisons->childItems().size()) : 0;
}

// The result is in the group's own coordinates, so a line drawn there stays on its dots when the
// group is moved or halved. A missing dot or group gives the origin.
QPointF ExoLiaison::centre(QQuickItem* dot, QQuickItem* groupe) const {
    QQuickItem* rond = dot ? platform::lie<VuePoint>(dot).dot.data() : nullptr;
    if (!rond || !groupe) return {};
    return rond->mapToItem(groupe, QPointF(rond->width() / 2, rond->height() / 2));
}

// --- The pointer ---------------------------------------------------------------------------

void ExoLiaison::gestionTouch() {
    arreteTouch();
    ecouteAppui_ =
        ctx_.scene.ecouteEcran(platform::Pointeur::Appui, [this](QPointF p) { onDown(p); });
}

// May be called at any moment and more than once: each id is set to 0 as it is given back, so
// nothing is removed twice.
void ExoLiaison::arreteTouch() {
    for (int* id : {&ecouteAppui_, &ecouteMouvement_, &ecouteRelache_})
        if (*id) ctx_.scene.retireEcoute(std::exchange(*id, 0));
    if (tick_) ctx_.scene.retireTick(std::exchange(tick_, 0));
    if (trace_) Scene::detruit(trace_);
    trace_ = nullptr;
    hit_ = false;
}

// A number of 0 means that no dot is under the point; the side returned with it then has no
// meaning.
std::pair<bool, int> ExoLiaison::dotSous(QPointF point) const {
    for (bool droite : {false, true}) {
        const auto& l = droite ? dots_.droite : dots_.gauche;
        for (std::size_t i = 0; i < l.size(); ++i)
            if (Scene::contient(l[i], point)) return {droite, static_cast<int>(i) + 1};
    }
    return {false, 0};
}

void ExoLiaison::onDown(QPointF point) {
    // Under the quit confirmation's veil nothing starts; nor once the screen is leaving.
    if (ctx_.voile() || !ctx_.vue() || hit_) return;
    const auto [droite, numero] = dotSous(point);
    if (!numero) return;
    hit_ = true;
    depuisDroite_ = droite;
    dotCourant_ = numero;
    pointeur_ = point;
    // Set without any movement so that the enterFrame() call below draws the line at once.
    bouge_ = true;
    // One drag at a time: the press handler is set aside until the release.
    ctx_.scene.retireEcoute(std::exchange(ecouteAppui_, 0));
    // Movements only note the position. The line is redrawn by the tick, at most once per frame
    // however many movements arrive in between.
    ecouteMouvement_ = ctx_.scene.ecouteEcran(platform::Pointeur::Mouvement, [this](QPointF p) {
        pointeur_ = p;
        bouge_ = true;
    });
    ecouteRelache_ =
        ctx_.scene.ecouteEcran(platform::Pointeur::Relache, [this](QPointF p) { onUp(p); });
    trace_ = ctx_.scene.creerTrait(couleurs_.at(0), kEpaisseur, dots_.traces);
    tick_ = ctx_.scene.ajouteTick([this](qint64) { enterFrame(); });
    enterFrame();
}

void ExoLiaison::enterFrame() {
    if (!hit_ || !trace_ || !bouge_) return;
    bouge_ = false;
    const QPointF a = centre(dot(depuisDroite_, dotCourant_), dots_.groupe);
    // The pointer comes in scene coordinates and the line is drawn in those of the group.
    const QPointF b = dots_.groupe->mapFromScene(pointeur_);
    // The middle point is that of the chord, lowered by kCreux: from (100, 100) to (300, 200) it
    // is (200, 150 + 50) = (200, 200).
    Scene::setCourbe(trace_, a, (a + b) / 2 + QPointF(0, kCreux), b);
}

// Clears a drag as arreteTouch() does, but then listens for a press again, so that the next drag
// can start. With the view gone it does not.
void ExoLiaison::finGlisse() {
    for (int* id : {&ecouteMouvement_, &ecouteRelache_})
        if (*id) ctx_.scene.retireEcoute(std::exchange(*id, 0));
    if (tick_) ctx_.scene.retireTick(std::exchange(tick_, 0));
    if (trace_) Scene::detruit(trace_);
    trace_ = nullptr;
    hit_ = false;
    if (ctx_.vue())
        ecouteAppui_ =
            ctx_.scene.ecouteEcran(platform::Pointeur::Appui, [this](QPointF p) { onDown(p); });
}

void ExoLiaison::onUp(QPointF point) {
    const bool depuisDroite = depuisDroite_;
    const int depart = dotCourant_;
    // Comes before the tests below, so that a release that links nothing also gives the board back
    // to the pupil.
    finGlisse();
    // A release under the veil ends the drag and links nothing.
    if (ctx_.voile() || !ctx_.vue()) return;
    const auto [droite, numero] = dotSous(point);
    if (!numero || droite == depuisDroite) return; // empty space, or a dot of its own column
    // A link made by dragging drops a dot chosen earlier by a click; otherwise the next click
    // could link it unexpectedly.
    choix_ = 0;
    if (depuisDroite)
        lie(numero, depart);
    else
        lie(depart, numero);
}

void ExoLiaison::choisit(bool droite, int numero) {
    // ecouteAppui_ is 0 during a drag and once the answer is checked, so a click is ignored then.
    if (ctx_.voile() || !ctx_.vue() || !ecouteAppui_) return;
    if (choix_ && choixDroite_ != droite) {
        // Cleared before lie(), because the redraw marks the chosen dot from choix_. Left 2 and
        // then right 3 gives lie(2, 3) with no dot left chosen.
        const int autre = std::exchange(choix_, 0);
        droite ? lie(autre, numero) : lie(numero, autre);
        return;
    }
    // Within one column, a second click on the same dot releases it and a click on another dot
    // moves the choice there.
    choix_ = choix_ == numero && choixDroite_ == droite ? 0 : numero;
    choixDroite_ = droite;
    traceRelations();
}

void ExoLiaison::lie(int g, int d) {
    liens_.lie(g, d);
    traceRelations();
}

void ExoLiaison::traceRelations() {
    if (!dots_.liaisons) return;
    // childItems() returns a list of its own, so destroying the lines does not disturb the loop.
    for (QQuickItem* t : dots_.liaisons->childItems())
        Scene::detruit(t);
    for (int g = 1; g <= liens_.n(); ++g) {
        const int d = liens_.droiteDe(g);
        // g serves here as the number of a right dot, so one loop covers both columns. A link
        // takes the colour of its left end: with left 2 joined to right 3, left 2 takes colour 2
        // at g = 2, and right 3 finds gd = 2 at g = 3 and takes the same.
        const int gd = liens_.gaucheDe(g);
        Scene::setTeinte(dot(false, g), couleurs_.at(d ? static_cast<std::size_t>(g) : 0));
        Scene::setTeinte(dot(true, g), couleurs_.at(static_cast<std::size_t>(gd)));
        // A reader says what each dot is linked to.
        VuePoint::lien.ecris(dot(false, g), d ? texteDot(true, d) : QString());
        VuePoint::lien.ecris(dot(true, g), gd ? texteDot(false, gd) : QString());
        if (!d) continue;
        QQuickItem* t = ctx_.scene.creerTrait(couleurs_.at(static_cast<std::size_t>(g)), kEpaisseur,
                                              dots_.liaisons);
        Scene::setTrait(t, centre(dot(false, g), dots_.groupe), centre(dot(true, d), dots_.groupe));
    }
    for (bool droite : {false, true})
        for (int i = 1; i <= liens_.n(); ++i)
            if (QQuickItem* v = dot(droite, i))
                VuePoint::choisi.ecris(v, choix_ == i && choixDroite_ == droite);
    // Validate only while every dot is linked.
    const bool complets = liens_.complets();
    Scene::setVisible(parties_.btValider, complets);
    if (complets)
        Scene::onClick(parties_.btValider, [this] { checkLiaisons(); });
    else
        Scene::detache(parties_.btValider);
}

// --- The check and the correction ----------------------------------------------------------

void ExoLiaison::checkLiaisons() {
    if (!ctx_.vue() || ctx_.voile()) return;
    Scene::detache(parties_.btValider);
    Scene::setVisible(parties_.btValider, false);
    // The links can no longer change.
    arreteTouch();
    choix_ = 0;
    for (const auto& l : {dots_.gauche, dots_.droite})
        for (QQuickItem* v : l) {
            Scene::detache(v);
            VuePoint::choisi.ecris(v, false);
            VuePoint::repond.ecris(v, false);
        }
    const bool juste = liensJustes(ensemble(), liens_);
    // The right links as lines of text, in the order of the left column, for a reader.
    QStringList lignes;
    if (!juste)
        for (int i = 1; i <= liens_.n(); ++i)
            lignes << texteDot(false, i) + QStringLiteral(" = ") + texteDot(true, i);
    // Written after a right answer too, with an empty list, which clears the lines of an earlier
    // correction.
    VueLiaison::lignes.ecris(parties_.correction, lignes);
    if (!juste && dots_.groupe) {
        // The pupil's links at half size on the left, the correction beside them.
        ctx_.scene.anime(dots_.groupe, {{"scale", 0.5}, {"x", 0.0}, {"y", kHautDemi}}, kTransition,
                         0, platform::Easing::Lineaire, [this] { afficheCorrection(); });
        ctx_.scene.anime(parties_.sousRep, {{"opacity", 1.0}}, kTransition, 100);
    }
    correction_.montre(juste, [this] { suite(); });
    ctx_.corrigee(juste);
}

void ExoLiaison::afficheCorrection() {
    // The call comes at the end of an animation, and the view may have gone in the meantime.
    if (!ctx_.vue()) return;
    dotsC_ = createDots(true);
    QQuickItem* g = dotsC_.groupe;
    if (!g) return;
    g->setScale(0.5);
    // Halved towards its top left corner, the group covers half the zone's width. In a zone 1000
    // wide the pupil's board takes 0 to 500 and this one 500 to 1000.
    Scene::setPosition(g, {g->width() / 2, kHautDemi});
    // The right links, in the colours of the pupil's links from the same left dots.
    for (int i = 1; i <= liens_.n(); ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        Scene::setTeinte(dotsC_.gauche.at(k), couleurs_.at(static_cast<std::size_t>(i)));
        Scene::setTeinte(dotsC_.droite.at(k), couleurs_.at(static_cast<std::size_t>(i)));
        VuePoint::lien.ecris(dotsC_.gauche.at(k), texteDot(true, i));
        VuePoint::lien.ecris(dotsC_.droite.at(k), texteDot(false, i));
        QQuickItem* t = ctx_.scene.creerTrait(couleurs_.at(static_cast<std::size_t>(i)), kEpaisseur,
                                              dotsC_.liaisons);
        Scene::setTrait(t, centre(dotsC_.gauche.at(k), g), centre(dotsC_.droite.at(k), g));
    }
}

void ExoLiaison::suite() {
    for (QQuickItem* v : {dots_.groupe.data(), dotsC_.groupe.data(), parties_.sousRep.data()})
        if (v) ctx_.scene.anime(v, {{"opacity", 0.0}}, kTransition);
    correction_.cache([this] {
        // The boards are destroyed once the panel is hidden, and before ctx_.suite():
        // nouvelleQuestion() assigns a new board to dots_ without destroying the old group.
        // Emptying both also leaves no correction board behind when the next answer is right.
        for (Dots* d : {&dots_, &dotsC_}) {
            if (d->groupe) Scene::detruit(d->groupe);
            *d = {};
        }
        ctx_.suite();
    });
}
