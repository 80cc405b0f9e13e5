/*
 * Carries a measure from the keypad to the conversion table. Key presses go to saisie_, which
 * accepts or refuses them; appuieValide hands the finished entry to table_, and affiche copies
 * that model into the drawing. While the table is pressed, a tick feeds the pointer's position to
 * table_ and redraws when the reading changes. valide_ separates the two phases: typing with a
 * keypad, then reading without one until effaceSaisie starts again. Slides end after the call that
 * began them, so their completions check vie_ before touching the tool.
 */
#include "screens/OutilConversion.h"

#include "model/faits/Disposition.h"

using platform::qs;
using platform::Scene;

namespace {

constexpr int kGlisse = 300; // the keypad's slide in and out

QColor couleur(std::string_view code) {
    return QColor(qs(code));
}

} // namespace

OutilConversion::OutilConversion(platform::Scene& scene, QQuickItem* vue, QSizeF ecran,
                                 const tableau::Quantite& q)
    : scene_(scene), panneau_(vue), ecran_(ecran), q_(q), table_(q), saisie_(q),
      vue_(platform::lie<VueOutil>(vue)) {}

// The scene outlives the tool and would go on calling into it, so the keyboard handler, the tick
// and the listeners are withdrawn here. The keypads go too, including one still sliding out, whose
// own completion will find vie_ expired and do nothing.
OutilConversion::~OutilConversion() {
    scene_.retireFrappe(this);
    stopClickTab();
    for (int id : {ecouteAppui_, ecouteMouvement_})
        if (id) scene_.retireEcoute(id);
    for (QPointer<QQuickItem>& k : claviers_)
        if (k) Scene::detruit(k);
}

QQuickItem* OutilConversion::touche(const char* nom) const {
    return clavier_ ? Scene::part(clavier_, QString::fromLatin1(nom)) : nullptr;
}

// Meant to run once per tool: the cells are appended to cellules_ and the listener ids are stored
// without looking at earlier ones. The table is reset before affiche reads it, and the keypad
// comes last, once the entry it types into is shown.
void OutilConversion::ouvre() {
    for (int i = 0; i < q_.nbCellules; ++i)
        cellules_.push_back(Scene::part(vue_.tableau, QStringLiteral("txt_%1").arg(i)));
    // Where the pointer is, for the tracking steps; seen before the table gets the press.
    auto suit = [this](QPointF p) { pointeur_ = p; };
    ecouteAppui_ = scene_.ecouteEcran(platform::Pointeur::Appui, suit);
    ecouteMouvement_ = scene_.ecouteEcran(platform::Pointeur::Mouvement, suit);
    // The marker's labels and the comma take no mouse button, so a press on them reaches the table
    // beneath and can start the tracking.
    for (QQuickItem* interne : {vue_.unite.data(), vue_.uniteL.data(), vue_.virgule.data()})
        if (interne) interne->setAcceptedMouseButtons(Qt::NoButton);
    table_.initTab();
    affiche();
    Scene::setEtat(vue_.c1, 1);
    Scene::setEtat(vue_.c2, 1);
    Scene::onClick(vue_.c1, [this] { chooseC1(); });
    Scene::onClick(vue_.c2, [this] { chooseC2(); });
    Scene::onPress(vue_.tableau, [this] { clickTab(); });
    Scene::onFleche(vue_.repere, [this](int sens) { deplaceMarque(sens); });
    Scene::onClick(vue_.btDelete, [this] { effaceSaisie(); });
    Scene::setVisible(vue_.btDelete, false);
    afficheSaisie();
    initClavier();
}

void OutilConversion::sort(int ms) {
    scene_.retireFrappe(this);
    stopClickTab();
    for (QPointer<QQuickItem>& k : claviers_)
        if (k) {
            // A key pressed during the fade must not change the entry. The keypads are only faded
            // here; the destructor removes them.
            Scene::detacheTout(k);
            scene_.anime(k, {{"opacity", 0.0}}, ms);
        }
}

// ---------------------------------------------------------------------------------------------
// The keypad

void OutilConversion::initClavier() {
    QQuickItem* k = scene_.creerVue(qs(q_.clavier));
    if (!k) return;
    platform::VueDuKit::classeVue.ecris(k, qs(q_.clavier));
    clavier_ = k;
    claviers_.push_back(k);
    hasClavier_ = true;
    // The width the panel really takes on screen: 800 wide at scale 0.5 counts as 400. Without a
    // panel, the full screen width serves.
    const double large = panneau_ ? panneau_->width() * panneau_->scale() : ecran_.width();
    const Place p = disposition(Regle::Clavier, {ecran_.width(), ecran_.height()},
                                {k->width(), k->height()}, 0, 0, large);
    Scene::setEchelle(k, p.echelle);
    // Starts just under the screen's bottom edge, and the animation below brings it up to p.y.
    Scene::setPosition(k, {p.x, ecran_.height()});
    scene_.anime(k, {{"y", p.y}}, kGlisse, 0, platform::Easing::OutQuad);

    // touches_ describes clavier_ alone, so the keys of an earlier keypad leave before the new
    // ones are added.
    touches_.clear();
    const auto& unites = saisie_.touches();
    // A key's label follows its face in the drawing, in the ink that reads on it.
    auto ajoute = [this, k](const QString& nom, std::string_view fond) {
        QQuickItem* item = Scene::part(k, nom);
        Touche t{item, Scene::part(item, QStringLiteral("fond")),
                 Scene::part(item, QStringLiteral("val")),
                 Scene::part(item, QStringLiteral("cube")), couleur(fond)};
        Scene::setTeinte(t.fond, t.fondRepos);
        touches_.push_back(t);
        return item;
    };
    // The order in which keys are added is the index the rest of the class counts on. Digit d sits
    // at d, unit u at 10 + u, then come comma, delete and validate: with seven units, 17, 18 and
    // 19.
    for (int d = 0; d <= 9; ++d) {
        QQuickItem* t = ajoute(QStringLiteral("t%1").arg(d), tableau::couleurs::kChiffreFond);
        Scene::setTexte(touches_.back().val, QString::number(d));
        Scene::onClick(t, [this, d] { appuieToucheNum(d); });
    }
    for (int u = 0; u < static_cast<int>(unites.size()); ++u) {
        // The key takes the colour of its unit's group, so units of one group share a face.
        const auto& g = tableau::couleurs::kGroupes[static_cast<std::size_t>(saisie_.groupe(u))];
        QQuickItem* t = ajoute(QStringLiteral("t%1").arg(10 + u), g.fond);
        Scene::setTexte(touches_.back().val, qs(unites[static_cast<std::size_t>(u)]));
        Scene::setTexte(touches_.back().cube, q_.cube ? QStringLiteral("3") : QString());
        // Its name for a screen reader: the long name, on one line.
        VueClavierUnites::nomTouche.ecris(t, qs(saisie_.nomLong(u)));
        Scene::onClick(t, [this, u] { appuieUnite(u); });
    }
    Scene::onClick(ajoute(QStringLiteral("tVirgule"), tableau::couleurs::kChiffreFond),
                   [this] { appuieVirgule(); });
    Scene::onClick(ajoute(QStringLiteral("tDelete"), tableau::couleurs::kEffacer),
                   [this] { appuieBack(); });
    Scene::onClick(ajoute(QStringLiteral("tValide"), tableau::couleurs::kValideInactif),
                   [this] { appuieValide(); });
    // Waits until tValide has been added, because activeValide takes the last key for the validate
    // key.
    activeValide();
    // The keyboard presses the same keys: after the digits and the units, comma, delete, validate.
    scene_.setFrappe(
        [this](int touche) -> QQuickItem* {
            // Digits are their own index; the other codes count from kVirgule. With seven units
            // apres is 17, so kVirgule + 1 gives 18, the delete key. An index with no key, as
            // after the keypad has gone, gives null.
            const std::size_t apres = 10 + saisie_.touches().size();
            const std::size_t i =
                touche < 10 ? static_cast<std::size_t>(touche)
                            : apres + static_cast<std::size_t>(touche - platform::frappe::kVirgule);
            return i < touches_.size() ? touches_[i].item.data() : nullptr;
        },
        this);
}

void OutilConversion::eclaire(Touche& t, const QColor& fond) {
    if (!t.fond) return;
    // A quick second press would otherwise have the first fade still pulling the colour away from
    // the new flash.
    scene_.arreteAnimations(t.fond);
    Scene::setTeinte(t.fond, fond);
    scene_.anime(t.fond, {{"color", t.fondRepos}}, 300, 200);
}

void OutilConversion::activeValide() {
    if (touches_.empty()) return;
    Touche& v = touches_.back();
    // The resting colour itself changes, so a later return to rest ends on the right one.
    // appuieUnite and appuieBack call this, since choosing a unit or deleting can change hasUnite.
    v.fondRepos = couleur(saisie_.hasUnite() ? tableau::couleurs::kValideActif
                                             : tableau::couleurs::kValideInactif);
    scene_.arreteAnimations(v.fond);
    Scene::setTeinte(v.fond, v.fondRepos);
    VueClavierUnites::actif.ecris(v.item, saisie_.hasUnite());
}

void OutilConversion::afficheSaisie() {
    Scene::setTexte(vue_.saisie, qs(saisie_.texte()));
    // The exponent belongs to the unit, so it waits until a unit has been typed.
    Scene::setTexte(vue_.cube1, q_.cube && saisie_.hasUnite() ? QStringLiteral("3") : QString());
}

void OutilConversion::appuieToucheNum(int chiffre) {
    // Without its key the press is dropped before saisie_ sees it, so the entry cannot change once
    // the keypad has gone. The other key methods keep the same order. pris then picks the flash:
    // accepted or refused.
    if (touches_.size() <= static_cast<std::size_t>(chiffre)) return;
    const bool pris = saisie_.chiffre(chiffre);
    eclaire(touches_[static_cast<std::size_t>(chiffre)],
            couleur(pris ? tableau::couleurs::kAcceptee : tableau::couleurs::kRefusee));
    afficheSaisie();
}

void OutilConversion::appuieVirgule() {
    const std::size_t i = 10 + saisie_.touches().size();
    if (touches_.size() <= i) return;
    const bool pris = saisie_.virgule();
    eclaire(touches_[i],
            couleur(pris ? tableau::couleurs::kAcceptee : tableau::couleurs::kRefusee));
    afficheSaisie();
}

void OutilConversion::appuieUnite(int u) {
    // u counts from the first unit key, which follows the ten digits: u = 2 is key 12.
    const std::size_t i = 10 + static_cast<std::size_t>(u);
    if (touches_.size() <= i) return;
    const bool pris = saisie_.unite(u);
    eclaire(touches_[i],
            couleur(pris ? tableau::couleurs::kAcceptee : tableau::couleurs::kRefusee));
    afficheSaisie();
    activeValide();
}

void OutilConversion::appuieBack() {
    // One past the comma, which stands at 10 plus the number of units.
    const std::size_t i = 11 + saisie_.touches().size();
    if (touches_.size() <= i) return;
    const bool pris = saisie_.efface();
    eclaire(touches_[i], couleur(pris ? tableau::couleurs::kEfface : tableau::couleurs::kRefusee));
    afficheSaisie();
    activeValide();
}

void OutilConversion::appuieValide() {
    const std::optional<tableau::Validee> v = saisie_.valide();
    if (!v || !clavier_) return;  // inactive until a unit is chosen
    Scene::detacheTout(clavier_); // a second press places nothing more
    valide_ = true;
    // The table gets its number before affiche, which draws whatever the model holds at that
    // moment.
    table_.placeTab(v->num, v->unit);
    rangAffiche_ = -1;
    affiche();
    removeClavier();
    Scene::prendFocusLecture(panneau_); // the line the measure reads as
}

void OutilConversion::removeClavier() {
    // The keyboard lets go at once, while clavier_ stays set until the slide has ended. The
    // completion keeps its own pointer to the keypad, since clavier_ may by then mean a newer one.
    scene_.retireFrappe(this);
    QPointer<QQuickItem> k = clavier_;
    if (!k) return;
    // Each slide ends its own keypad: a keypad brought in meanwhile stays.
    std::weak_ptr<int> vie = vie_;
    scene_.anime(k, {{"y", ecran_.height()}}, kGlisse, 0, platform::Easing::Lineaire,
                 [this, vie, k] {
                     // Tested before any member is used: if the tool was destroyed during the
                     // slide, this no longer points to anything.
                     if (vie.expired()) return;
                     if (clavier_ == k) {
                         clavier_ = nullptr;
                         touches_.clear();
                         hasClavier_ = false;
                     }
                     if (k) Scene::detruit(k);
                     // The delete button comes once the keypad is out of the way.
                     if (valide_ && !clavier_) Scene::setVisible(vue_.btDelete, true);
                 });
}

void OutilConversion::effaceSaisie() {
    if (!valide_) return; // nothing validated: the entry is still being typed
    Scene::setVisible(vue_.btDelete, false);
    // Cleared so that a slide still ending does not bring the delete button back: its completion
    // looks at valide_.
    valide_ = false;
    // The entry is emptied before initClavier, whose validate key is coloured from
    // saisie_.hasUnite().
    saisie_.recommence();
    afficheSaisie();
    // A drag under way ends here, before the table it reads is cleared.
    stopClickTab();
    table_.arreteSuivi();
    table_.initTab();
    affiche();
    initClavier();
    Scene::prendFocusLecture(clavier_); // its first key
}

// ---------------------------------------------------------------------------------------------
// The table

void OutilConversion::affiche() {
    const auto& cases = table_.cases();
    // Stops at the shorter of the two lists, the model's cells or the drawing's.
    for (std::size_t i = 0; i < cases.size() && i < cellules_.size(); ++i) {
        Scene::setTexte(cellules_[i], qs(cases[i].texte));
        Scene::setTeinte(cellules_[i], couleur(cases[i].ajoutee ? tableau::couleurs::kZero
                                                                : tableau::couleurs::kChiffre));
    }
    Scene::setVisible(vue_.marque, table_.marqueVisible());
    if (vue_.marque && table_.marqueVisible()) {
        const QPointF origine = VueTableauConversion::origine.lis(vue_.tableau);
        // marqueX counts from the table's origin, so the origin is added back; configMarque
        // subtracts it for the pointer.
        vue_.marque->setX(origine.x() + table_.marqueX());
        Scene::setTexte(vue_.unite, qs(table_.uniteCourte()));
        Scene::setTexte(vue_.uniteL, qs(table_.uniteLongue()));
        Scene::setTexte(vue_.cube, q_.cube ? QStringLiteral("3") : QString());
    }
    VueOutil::nomRepere.ecris(
        vue_.tableau, table_.marqueVisible()
                          ? qs("Repère dans " +
                               tableau::colonneLue(q_, table_.celluleUnites(table_.rangActuel())))
                          : QString());
    Scene::setVisible(vue_.virgule, table_.virguleVisible());
    const tableau::Ligne& l = table_.ligne();
    Scene::setTexte(vue_.conversion, qs(l.conversion));
    Scene::setTexte(vue_.conversion2, qs(l.conversion2));
    Scene::setTexte(vue_.conversion3, qs(l.conversion3));
    Scene::setTexte(vue_.cube2, qs(l.cube2));
    Scene::setTexte(vue_.cube3, qs(l.cube3));
    Scene::setVisible(vue_.information, table_.informationVisible());
    // Remembers which rank is on screen, for configMarque to compare with.
    rangAffiche_ = table_.rangActuel();
}

void OutilConversion::clickTab() {
    // A tick already running means a drag is being followed; a second would leave the first
    // without an id to stop it by.
    if (!table_.suiviActif() || tick_) return;
    std::weak_ptr<int> vie = vie_;
    tick_ = scene_.ajouteTick([this, vie](qint64) {
        if (!vie.expired()) configMarque();
    });
    // Listens on the whole screen, so a release outside the table ends the drag too.
    ecouteRelache_ = scene_.ecouteEcran(platform::Pointeur::Relache, [this, vie](QPointF) {
        if (!vie.expired()) stopClickTab();
    });
}

void OutilConversion::stopClickTab() {
    if (tick_) scene_.retireTick(tick_);
    if (ecouteRelache_) scene_.retireEcoute(ecouteRelache_);
    // Zero means none, which lets this be called at any time and lets clickTab start again.
    tick_ = ecouteRelache_ = 0;
}

void OutilConversion::configMarque() {
    if (!vue_.tableau || !table_.suiviActif()) return;
    // From the screen to the table's own coordinates, then to its origin: a pointer at 170 in the
    // table with origin 20 gives 150.
    const QPointF p =
        vue_.tableau->mapFromScene(pointeur_) - VueTableauConversion::origine.lis(vue_.tableau);
    const int avant = rangAffiche_;
    // A copy, taken before configMarque changes the model. Ticks go on while the pointer rests,
    // and comparing rank and line with what was there avoids redrawing the same table.
    const tableau::Ligne ligne = table_.ligne();
    if (table_.configMarque(p.x(), p.y()) &&
        (table_.rangActuel() != avant || !(table_.ligne() == ligne)))
        affiche();
}

void OutilConversion::deplaceMarque(int sens) {
    // As dragging does: only once a number stands in the table, onto the units it has.
    if (table_.deplaceMarque(sens)) affiche();
}

// ---------------------------------------------------------------------------------------------
// The options

void OutilConversion::chooseC1() {
    table_.chooseC1();
    Scene::setEtat(vue_.c1, table_.afficheVirgule() ? 2 : 1);
    // This option touches nothing but the comma, so the rest of the table is not redrawn.
    Scene::setVisible(vue_.virgule, table_.virguleVisible());
}

void OutilConversion::chooseC2() {
    // The model is told whether a number has been validated. The option can change the cells'
    // contents, hence the full redraw below.
    table_.chooseC2(valide_);
    Scene::setEtat(vue_.c2, table_.afficheZeroInutile() ? 2 : 1);
    rangAffiche_ = -1;
    affiche();
}
