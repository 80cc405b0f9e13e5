// Every view the program creates loads without a QML warning, carries every part of its
// contract, and stays readable and touchable once placed on a 1024x768 screen, each text in a
// colour that reads on what lies behind it; the drawings show the facts of the program's tables.

#include "scene.h"

#include <QAccessible>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <set>

#include "model/exercices/ChoixUnite.h"
#include "model/faits/Couleurs.h"
#include "model/faits/Lisibilite.h"
#include "model/parole/Parole.h"
#include "platform/Scene.h"
#include "views/Registre.h"
#include "views/VuesEtContrats.h"

Q_IMPORT_QML_PLUGIN(Convertis_ViewsPlugin)

using platform::qs;
using platform::Scene;

namespace {

constexpr QSizeF smallScreen{1024, 768};
const QList<QSizeF> screens{smallScreen, {1280, 800}, {1920, 1080}};

QQuickItem* labelOf(QQuickItem* button) {
    for (QQuickItem* child : button->childItems())
        if (child->inherits("QQuickText")) return child;
    return nullptr;
}

// How a button looks: its face and its border.
QString look(const QQuickItem* button) {
    return button->property("color").value<QColor>().name() + " " +
           button->property("border").value<QObject*>()->property("color").value<QColor>().name();
}

// The colour of a grabbed pixel, in view units of a view drawn at scale 1.
QColor pixel(const QImage& image, double x, double y) {
    return image.pixelColor(static_cast<int>(x), static_cast<int>(y));
}

const std::vector<vues::VueEtContrat>& contrats() {
    static const std::vector<vues::VueEtContrat> c = vues::vuesEtContrats();
    return c;
}

void walk(QQuickItem* item, const std::function<void(QQuickItem*)>& f) {
    f(item);
    for (QQuickItem* child : item->childItems())
        walk(child, f);
}

// The texts drawn in a view.
QStringList texts(QQuickItem* view) {
    QStringList out;
    walk(view, [&](QQuickItem* item) {
        if (item->inherits("QQuickText")) out << item->property("text").toString();
    });
    return out;
}

// Children in the order they are painted: by z, then as declared.
QList<QQuickItem*> paintOrder(QQuickItem* item) {
    QList<QQuickItem*> kids = item->childItems();
    std::stable_sort(kids.begin(), kids.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    return kids;
}

bool isOpaqueFillAt(QQuickItem* item, QQuickItem* root, QPointF p) {
    return item->inherits("QQuickRectangle") && item->opacity() == 1 &&
           item->property("color").value<QColor>().alpha() == 255 &&
           item->contains(item->mapFromItem(root, p));
}

// The topmost opaque rectangle of a subtree under p (in root's units), or nullptr.
QQuickItem* topmostFill(QQuickItem* item, QQuickItem* root, QPointF p) {
    if (!item->isVisible() || item->opacity() == 0) return nullptr;
    const QList<QQuickItem*> kids = paintOrder(item);
    for (auto it = kids.crbegin(); it != kids.crend(); ++it)
        if (QQuickItem* f = topmostFill(*it, root, p)) return f;
    return isOpaqueFillAt(item, root, p) ? item : nullptr;
}

// The opaque rectangle a text is drawn on, under its centre: painted before it by a sibling
// of the text or of one of its ancestors, or one of those ancestors; nullptr when the view has
// none there.
QQuickItem* fillUnder(QQuickItem* text, QQuickItem* root) {
    const QPointF p = text->mapToItem(root, QPointF(text->width() / 2, text->height() / 2));
    for (QQuickItem* node = text; node != root; node = node->parentItem()) {
        QQuickItem* parent = node->parentItem();
        const QList<QQuickItem*> kids = paintOrder(parent);
        for (auto it = std::make_reverse_iterator(std::find(kids.cbegin(), kids.cend(), node));
             it != kids.crend(); ++it)
            if (QQuickItem* f = topmostFill(*it, root, p)) return f;
        if (isOpaqueFillAt(parent, root, p)) return parent;
    }
    return nullptr;
}

// What the program draws behind a view: a top bar lies on the band of its category's colour,
// the category menu on its white panel, every other view on the window's background.
QColor backdrop(const QString& view, const QQuickWindow& window) {
    const auto band = [](int categorie) { return QColor(qs(categorieNumero(categorie)->couleur)); };
    for (const Exercice& e : kExercices)
        if (qs(e.topBar) == view) return band(numeroCategorie(e.id[0]));
    for (const EntreeMenu& e : kEntreesMenu)
        if (qs(e.topBar) == view) return band(e.categorie);
    if (view == QLatin1String("MenuCat")) return QColor(qs(couleurs::kPanneau));
    return window.color();
}

// The colours a text is written in: its own, and those of its coloured spans.
QList<QColor> inks(const QQuickItem* text) {
    QList<QColor> out{text->property("color").value<QColor>()};
    static const QRegularExpression span(QStringLiteral("<font color=\"([^\"]+)\">"));
    for (const auto& m : span.globalMatch(text->property("text").toString()))
        out << QColor(m.captured(1));
    return out;
}

// Whether the table lets that colour of text be written on that fill, at that size.
bool readable(const QColor& ink, const QColor& fill, double pixels, bool bold) {
    const std::string texte = ink.name().toUpper().toStdString();
    const std::string fond = fill.name().toUpper().toStdString();
    return std::any_of(kTextesSurFonds.begin(), kTextesSurFonds.end(), [&](const TexteSurFond& t) {
        return t.texte == texte && t.fond == fond &&
               (t.corps == Corps::Normal || estGrand(pixels, bold));
    });
}

// Whether the table lets that edge or line be drawn beside that colour.
bool standsOut(const QColor& trait, const QColor& fond) {
    const std::string t = trait.name().toUpper().toStdString();
    const std::string f = fond.name().toUpper().toStdString();
    return std::any_of(kTraitsSurFonds.begin(), kTraitsSurFonds.end(),
                       [&](const TraitSurFond& p) { return p.trait == t && p.fond == f; });
}

QColor colorOf(const QQuickItem* item) {
    return item->property("color").value<QColor>();
}

// A rectangle's edge: its colour, and its width.
QColor edgeOf(const QQuickItem* item) {
    const QObject* border = item->property("border").value<QObject*>();
    return border ? border->property("color").value<QColor>() : QColor();
}
qreal edgeWidth(const QQuickItem* item) {
    const QObject* border = item->property("border").value<QObject*>();
    return border ? border->property("width").toReal() : 0;
}

// What a screen reader makes of a part the program clicks: a button, or a chooser's radio
// button, with a name; its label is not read a second time as a text of its own. Empty when
// all is well.
QString heardAs(QQuickItem* part) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(part);
    if (!a) return QStringLiteral("not accessible");
    const QAccessible::Role role = a->role();
    if (role != QAccessible::Button && role != QAccessible::RadioButton)
        return QStringLiteral("role %1").arg(role);
    if (a->text(QAccessible::Name).trimmed().isEmpty()) return QStringLiteral("no name");
    if (a->childCount() != 0) return QStringLiteral("%1 accessible children").arg(a->childCount());
    return {};
}

// A class or a part named bt... is a button the program attaches a click to.
bool isButton(const QString& name) {
    return name.startsWith(QLatin1String("bt"), Qt::CaseInsensitive);
}

bool hasOwnFile(const QString& className) {
    return QFile::exists(QStringLiteral(":/Convertis/Views/%1.qml").arg(className));
}

// The configuration views and the levels they offer, from the exercise table.
std::map<QString, int> configurations() {
    std::map<QString, int> out;
    for (const Exercice& e : kExercices)
        out[qs(e.configuration)] = e.niveaux;
    return out;
}

} // namespace

class TestViews : public QObject {
    Q_OBJECT

    std::unique_ptr<Scene> scene;

    std::unique_ptr<QQuickItem> load(const QString& name) {
        return std::unique_ptr<QQuickItem>(scene::loadView(*scene, name));
    }

private Q_SLOTS:
    void initTestCase() {
        scene::captureMessages();
        scene = scene::makeScene(smallScreen);
    }

    void loads_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < contrats().size(); ++i)
            QTest::newRow(qPrintable(contrats()[i].classe)) << static_cast<int>(i);
    }

    // Each view loads cleanly with the parts of its contract; buttons are large enough to
    // touch and texts large enough to read, with no text overflowing.
    void loads() {
        QFETCH(int, row);
        const vues::VueEtContrat& contrat = contrats()[static_cast<std::size_t>(row)];
        const QString view = contrat.classe;
        scene::takeMessages();
        auto root = load(view);
        QVERIFY2(root, qPrintable(scene::takeMessages().join('\n')));
        QVERIFY(root->width() > 0 && root->height() > 0);
        QCOMPARE(contrat.manquantes(root.get()), contrat.absentes);

        scene::fillSamples(root.get());
        walk(root.get(), [&](QQuickItem* item) {
            const QString name = item == root.get() ? view : item->objectName();
            if (!isButton(name) || !item->isVisible()) return;
            const QString heard = heardAs(item);
            QVERIFY2(heard.isEmpty(), qPrintable(view + "." + name + ": " + heard));
        });
        const double scale =
            scene::placement(view, root->size(), smallScreen).width() / root->width();
        walk(root.get(), [&](QQuickItem* item) {
            if (!item->isVisible()) return;
            const QString name = item->objectName();
            if (name.startsWith(QLatin1String("bt")))
                QVERIFY2(std::min(item->width(), item->height()) * scale >= 48,
                         qPrintable(view + "." + name + " is too small to touch"));
            if (!item->inherits("QQuickText")) return;
            const QString text = item->property("text").toString();
            if (text.isEmpty()) return;
            const auto info = item->property("fontInfo").value<QVariantMap>();
            const double pixels = info.value(QStringLiteral("pixelSize")).toDouble() * scale;
            QVERIFY2(pixels >= 18,
                     qPrintable(
                         QStringLiteral("%1: \"%2\" drawn at %3 px").arg(view, text).arg(pixels)));
            const double w = item->property("contentWidth").toDouble();
            const double h = item->property("contentHeight").toDouble();
            QVERIFY2(w <= item->width() + 1 && h <= item->height() + 1,
                     qPrintable(QStringLiteral("%1: \"%2\" needs %3x%4 in %5x%6")
                                    .arg(view, text)
                                    .arg(w)
                                    .arg(h)
                                    .arg(item->width())
                                    .arg(item->height())));
        });
        QCoreApplication::processEvents();
        const QStringList messages = scene::takeMessages();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }

    // Every visible text, in every state of its view, is written in a colour that the table
    // pairs with the fill behind it, at a size that pair allows; the answered sentence of a
    // "choose the unit" exercise too, right and wrong.
    void textsReadOnTheirFill_data() { loads_data(); }
    void textsReadOnTheirFill() {
        QFETCH(int, row);
        const QString view = contrats()[static_cast<std::size_t>(row)].classe;
        auto root = load(view);
        QVERIFY(root);
        scene::fillSamples(root.get());
        const double scale =
            scene::placement(view, root->size(), smallScreen).width() / root->width();
        const QColor behind = backdrop(view, *scene->fenetre());
        QStringList states{root->state()};
        QQmlListReference declared(root.get(), "states");
        for (qsizetype i = 0; i < declared.count(); ++i)
            states << declared.at(i)->property("name").toString();
        // The sentence as the program writes it: asked, answered right, answered wrong.
        QStringList sentences{QString()};
        if (root->property("unites").isValid()) {
            const char* phrase = "Le crayon mesure 15";
            sentences << qs(texteQuestion(phrase));
            for (const bool juste : {true, false})
                sentences << qs(texteReponse(phrase, "cm", juste, *boutonsUnites('L')));
        }
        for (const QString& state : states) {
            root->setState(state);
            for (const QString& sentence : sentences) {
                if (!sentence.isEmpty())
                    Scene::setTexteRiche(Scene::part(root.get(), QStringLiteral("val")), sentence);
                walk(root.get(), [&](QQuickItem* item) {
                    if (!item->isVisible() || !item->inherits("QQuickText")) return;
                    const QString text = item->property("text").toString();
                    if (text.isEmpty()) return;
                    const QQuickItem* fill = fillUnder(item, root.get());
                    const QColor on = fill ? fill->property("color").value<QColor>() : behind;
                    const QFont font = item->property("font").value<QFont>();
                    // Rich text never shrinks to fit, and its fontInfo stays the default's.
                    const bool rich = item->property("textFormat").toInt() == Qt::RichText;
                    const double pixels =
                        (rich ? font.pixelSize()
                              : item->property("fontInfo").toMap().value("pixelSize").toDouble()) *
                        scale;
                    const bool bold = font.bold();
                    for (const QColor& ink : inks(item)) {
                        QVERIFY2(readable(ink, on, pixels, bold),
                                 qPrintable(QStringLiteral("%1 (state \"%2\"): \"%3\" in %4 on "
                                                           "%5, %6 px%7: no such pair")
                                                .arg(view, state, text, ink.name(), on.name())
                                                .arg(pixels)
                                                .arg(bold ? " bold" : "")));
                    }
                });
            }
        }
    }

    // A class is made from its own file or from a row of the registry, never both, and every
    // row of the registry is checked against a contract above.
    void registryAndFiles() {
        std::set<QString> withContract;
        for (const vues::VueEtContrat& c : contrats()) {
            withContract.insert(c.classe);
            QVERIFY2(hasOwnFile(c.classe) != vues::gabarit(c.classe).has_value(),
                     qPrintable(c.classe));
        }
        for (const QString& c : vues::classesDuRegistre())
            QVERIFY2(withContract.count(c), qPrintable(c + " has no contract"));
        QVERIFY(!vues::gabarit(QStringLiteral("MenuCat")));
    }

    // The top bars show the title of their screen and the name of their category, as the
    // program's tables give them.
    void barTitles() {
        for (const Exercice& e : kExercices) {
            auto bar = load(qs(e.topBar));
            QVERIFY(bar);
            const QStringList shown = texts(bar.get());
            QVERIFY2(shown.contains(qs(titreExercice(e))), qPrintable(qs(e.topBar)));
            QVERIFY2(shown.contains(qs(categorieDeLettre(e.id[0])->nom)), qPrintable(qs(e.id)));
        }
        for (const EntreeMenu& e : kEntreesMenu) {
            if (e.topBar.empty()) continue;
            auto bar = load(qs(e.topBar));
            QVERIFY(bar);
            const QStringList shown = texts(bar.get());
            QVERIFY2(shown.contains(qs(libelleBouton(e.categorie, e.bouton))),
                     qPrintable(qs(e.topBar)));
            QVERIFY(shown.contains(qs(categorieNumero(e.categorie)->nom)));
        }
    }

    // An exercise's top bar shows one dot per level it offers; the view takes any count.
    void levelDots() {
        const auto dots = [](QQuickItem* infoLevel) {
            int n = 0;
            for (QQuickItem* child : infoLevel->childItems())
                n += child->inherits("QQuickRepeater") ? 0 : 1;
            return n;
        };
        for (const Exercice& e : kExercices) {
            auto bar = load(qs(e.topBar));
            const VueBarreExo parts = platform::lie<VueBarreExo>(bar.get());
            QVERIFY(parts.infoLevel);
            QCOMPARE(dots(parts.infoLevel), e.niveaux);
        }
        auto bar = load(qs(kExercices[0].topBar));
        for (const int n : {3, 2}) {
            bar->setProperty("niveaux", n);
            QCOMPARE(dots(platform::lie<VueBarreExo>(bar.get()).infoLevel), n);
        }
    }

    // The unit buttons of a "choose the unit" exercise are those of its quantity, in order.
    void unitButtons() {
        for (const Exercice& e : kExercices) {
            const BoutonsUnites* b = boutonsUnites(e.id[0]);
            if (e.genre != Genre::ChoixUnite) continue;
            QVERIFY(b);
            auto exo = load(qs(e.vue));
            const VueChoixUnite parts = platform::lie<VueChoixUnite>(exo.get());
            const QQuickItem* boutons[] = {parts.bt01, parts.bt02, parts.bt03, parts.bt04};
            for (std::size_t k = 0; k < b->unites.size(); ++k) {
                QVERIFY(boutons[k]);
                QCOMPARE(boutons[k]->property("unite").toString(), qs(b->unites[k]));
                QCOMPARE(boutons[k]->property("categorie").toInt(), numeroCategorie(e.id[0]));
            }
        }
    }

    // State k of the category menu shows exactly the buttons that category k offers.
    void menuStates() {
        auto menu = load(QStringLiteral("MenuCat"));
        QVERIFY(menu);
        const VueMenuCat parts = platform::lie<VueMenuCat>(menu.get());
        for (int k = 1; k <= 5; ++k) {
            menu->setState(QString::number(k));
            for (const auto& p : VueMenuCat::parties()) {
                QQuickItem* bt = parts.*(p.membre);
                const QString label = qs(libelleBouton(k, p.nom));
                QVERIFY2(bt->isVisible() == (entreeDuBouton(k, p.nom) != nullptr),
                         qPrintable(QStringLiteral("%1 in state %2").arg(p.nom).arg(k)));
                if (bt->isVisible()) QVERIFY2(texts(bt).contains(label), qPrintable(label));
            }
            QVERIFY(texts(menu.get())
                        .contains(QStringLiteral("Les ") + qs(categorieNumero(k)->nom).toLower()));
        }
    }

    // Each configuration offers its exercises' levels; each chooser has one state per option
    // and state k marks option k alone.
    void choosers() {
        for (const auto& [name, levels] : configurations()) {
            auto config = load(name);
            QVERIFY(config);
            const VueConfiguration parts = platform::lie<VueConfiguration>(config.get());
            QStringList levelLacks = {"val1", "val2", "val3"};
            if (levels == 2) levelLacks.prepend(QStringLiteral("bt03"));
            const std::tuple<QQuickItem*, int, QStringList> choosers[] = {
                {parts.chooseLevel, levels, levelLacks}, {parts.chooseQuestions, 3, {}}};
            for (const auto& [chooser, options, lacks] : choosers) {
                QVERIFY(chooser);
                const VueChoix choix = platform::lie<VueChoix>(chooser);
                QCOMPARE(platform::manquantes(choix), lacks);
                QQuickItem* buttons[] = {choix.bt01, choix.bt02, choix.bt03};
                QQmlListReference states(chooser, "states");
                QCOMPARE(states.count(), options);
                for (int k = 1; k <= options; ++k) {
                    chooser->setState(QString::number(k));
                    for (int i = 1; i <= options; ++i) {
                        QCOMPARE(buttons[i - 1]->property("choisi").toBool(), i == k);
                        const QAccessibleInterface* a =
                            QAccessible::queryAccessibleInterface(buttons[i - 1]);
                        QCOMPARE(a->state().checked, i == k);
                    }
                }
            }
        }
    }

    // A correction panel reads as one group, in either state: a screen reader hears every line
    // it shows, as it is said, and none it hides, and its continue button by its label.
    void correctionReadsAsOne() {
        for (const BoutonsUnites& b : kBoutonsUnites) {
            auto panel = load(qs(b.correction));
            QVERIFY(panel);
            const VueCorrection parts = platform::lie<VueCorrection>(panel.get());
            Scene::setTexte(parts.val,
                            QStringLiteral("Dans ce cas, l'unité adaptée est le cm\u00A0:"));
            Scene::setTexte(parts.val2, QStringLiteral("Le crayon mesure 18 cm."));
            for (const int state : {1, 2}) {
                Scene::setEtat(panel.get(), state);
                const QAccessibleInterface* a = QAccessible::queryAccessibleInterface(panel.get());
                QCOMPARE(a->role(), QAccessible::Grouping);
                const QString heard = a->text(QAccessible::Name);
                walk(panel.get(), [&](QQuickItem* item) {
                    const QString text = item->property("text").toString();
                    if (!item->inherits("QQuickText") || text.isEmpty() ||
                        parts.btContinuer->isAncestorOf(item))
                        return;
                    QVERIFY2(
                        heard.contains(qs(parole::parle(text.toStdString()))) == item->isVisible(),
                        qPrintable(QStringLiteral("state %1 reads \"%2\"").arg(state).arg(heard)));
                });
            }
            QCOMPARE(heardAs(parts.btContinuer), QString());
        }
    }

    // The drawings read the program's colours, names and labels through the Catalogue, and the
    // colour of their texts from its table.
    void catalogue() {
        std::unique_ptr<QQuickItem> probe(scene::loadQml(*scene->engine(), R"(
            import QtQuick
            import Convertis.Views
            Item {
                function couleur(c) { return Style.couleur(c) }
                function teinte(c) { return Style.teinte(c) }
                function nom(c) { return Catalogue.nom(c) }
                function libelle(c, b) { return Catalogue.libelle(c, b) }
                function vive(c) { return Style.vive(c) }
                function encreSur(c) { return Style.encreSur(Style.couleur(c)) }
                readonly property var sens: [Style.juste, Style.faux, Style.neutre, Style.jaune]
                readonly property var textes: [Style.fond, Style.panneau, Style.encre,
                    Style.encreDouce, Style.justeTexte, Style.fauxTexte, Style.neutreTexte,
                    Style.encreSur(Style.juste), Style.encreSur(Style.encre)]
            })"));
        QVERIFY2(probe, qPrintable(scene::takeMessages().join('\n')));
        const auto call = [&](const char* f, auto... args) {
            QVariant r;
            QMetaObject::invokeMethod(probe.get(), f, Q_RETURN_ARG(QVariant, r),
                                      Q_ARG(QVariant, QVariant(args))...);
            return r;
        };
        for (int c = 1; c <= 5; ++c) {
            const Categorie& k = *categorieNumero(c);
            QCOMPARE(call("couleur", c).value<QColor>(), QColor(qs(k.couleur)));
            QCOMPARE(call("teinte", c).value<QColor>(), QColor(qs(k.teinteQuitter)));
            QCOMPARE(call("nom", c).toString(), qs(k.nom));
            QCOMPARE(call("vive", c).value<QColor>(), QColor(qs(textesCategorie(c)->vive)));
            QCOMPARE(call("encreSur", c).value<QColor>(), QColor(qs(textesCategorie(c)->encre)));
            for (const auto& p : VueMenuCat::parties())
                QCOMPARE(call("libelle", c, QString::fromLatin1(p.nom)).toString(),
                         qs(libelleBouton(c, p.nom)));
        }
        QCOMPARE(call("nom", 0).toString(), QString());
        QCOMPARE(call("couleur", 0).value<QColor>(), QColor(qs(couleurs::kNeutre)));
        const QVariantList sens = probe->property("sens").toList();
        const std::string_view attendus[] = {couleurs::kJuste, couleurs::kFaux, couleurs::kNeutre,
                                             couleurs::kJaune};
        QCOMPARE(sens.size(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(sens[i].value<QColor>(), QColor(qs(attendus[i])));
        using namespace couleurs;
        const QVariantList textes = probe->property("textes").toList();
        const std::string_view codes[] = {kFond,        kPanneau,    kEncre,
                                          kEncreDouce,  kJusteTexte, kFauxTexte,
                                          kNeutreTexte, kSurJuste,   kPanneau};
        QCOMPARE(textes.size(), static_cast<qsizetype>(std::size(codes)));
        for (qsizetype i = 0; i < textes.size(); ++i)
            QCOMPARE(textes[i].value<QColor>(), QColor(qs(codes[i])));
    }

    // The gauge fills from the left in proportion to its scale.
    // The properties that the screens read or write, each named once in a contract, are those of
    // the drawings.
    void proprietesDesContrats() {
        using platform::VueDuKit;
        struct Cas {
            const char* classe;
            const char* partie; // empty: the view itself
            const char* propriete;
        };
        const Cas cas[] = {
            {"TopL1", "jauge", VueBarreExo::echelle.nom},
            {"ExoL1", "bt01", VueChoixUnite::lueur.nom},
            {"ClavierNum", "t0.fond", VueClavierNum::couleur.nom},
            {"ExoL3", "", VueTableau::centre.nom},
            {"ExoL3", "", VueTableau::ligneTableau.nom},
            {"ExoL3", "", VueTableau::yPose.nom},
            {"ExoL3", "tableau", VueTableauConversion::origine.nom},
            {"ExoL_outils", "tableau", VueTableauConversion::origine.nom},
            {"ExoLC1", "tableau", VueTableauConversion::origine.nom},
            {"ExoLC1", "illustration", VueLecon::image.nom},
            {"ClavierL", "t10", VueClavierUnites::nomTouche.nom},
            {"ClavierL", "tValide", VueClavierUnites::actif.nom},
            {"DotLeft", "", VuePoint::choisi.nom},
            {"ExoL5", "", VueCategorie::categorie.nom},
            {"BT1", "", VueBoutonCategorie::ombre.nom},
            {"ExoL4", "", VueDuKit::enMouvement.nom},
            {"Bilan", "", VueBilan::erreurs.nom},
            {"Bilan", "", VueBilan::retravail.nom},
            {"Bilan", "", VueBilan::entrainement.nom},
            {"CodeQR", "ch_Nom", VueCodeQR::curseur.nom},
            {"CodeQR", "ch_Prenom", VueCodeQR::curseur.nom},
        };
        for (const Cas& c : cas) {
            const auto view = load(QString::fromLatin1(c.classe));
            QVERIFY2(view, c.classe);
            QQuickItem* o =
                *c.partie ? Scene::part(view.get(), QString::fromLatin1(c.partie)) : view.get();
            QVERIFY2(o, qPrintable(QStringLiteral("%1.%2").arg(c.classe, c.partie)));
            QVERIFY2(
                o->property(c.propriete).isValid(),
                qPrintable(QStringLiteral("%1.%2 has no %3").arg(c.classe, c.partie, c.propriete)));
        }
    }

    void gauge() {
        auto bar = load(QStringLiteral("TopL1"));
        QQuickItem* gauge = platform::lie<VueBarreExo>(bar.get()).jauge;
        QVERIFY(gauge);
        for (const double e : {0.0, 0.25, 0.67, 1.0}) {
            gauge->setProperty("echelle", e);
            const QQuickItem* fill = gauge->childItems().value(0);
            QVERIFY(fill);
            QCOMPARE(fill->x(), 0.0);
            QCOMPARE(fill->width(), e * gauge->width());
        }
        QVERIFY(gauge->setProperty("color", QColor(Qt::red)));
        QCOMPARE(gauge->property("color").value<QColor>(), QColor(Qt::red));
        QQmlListReference levels(platform::lie<VueBarreExo>(bar.get()).infoLevel, "states");
        QCOMPARE(levels.count(), 3);
    }

    // Every top bar's gauge is outlined, and the end of its fill drawn across its track, in a
    // colour that stands out on the track and on the box around it, whatever the fill; the end
    // stays inside the outline on the rounded ends. The level's dots, filled or not, stand out
    // on their box too.
    void barGraphicsStandOut() {
        for (const Exercice& e : kExercices) {
            auto bar = load(qs(e.topBar));
            QVERIFY(bar);
            QQuickItem* gauge = platform::lie<VueBarreExo>(bar.get()).jauge;
            QVERIFY(gauge);
            const QList<QQuickItem*> siblings = gauge->parentItem()->childItems();
            const qsizetype at = siblings.indexOf(gauge);
            QVERIFY(at > 0);
            const QColor track = colorOf(siblings[at - 1]);
            const QColor box = colorOf(gauge->parentItem());
            const QList<QQuickItem*> parts = gauge->childItems();
            QCOMPARE(parts.size(), 3);
            QQuickItem* end = parts[1];
            QQuickItem* outline = parts[2];
            const QColor edge = edgeOf(outline);
            const QString where = qs(e.topBar);
            QVERIFY2(edgeWidth(outline) >= 2, qPrintable(where));
            QVERIFY2(standsOut(edge, track) && standsOut(edge, box), qPrintable(where));
            QVERIFY2(standsOut(colorOf(end), track), qPrintable(where));
            QQuickItem* dots = platform::lie<VueBarreExo>(bar.get()).infoLevel;
            QVERIFY(dots);
            const QColor dotsBox = colorOf(dots->parentItem()->parentItem());
            for (int level = 1; level <= e.niveaux; ++level) {
                dots->setState(QString::number(level));
                for (QQuickItem* dot : dots->childItems())
                    if (!dot->inherits("QQuickRepeater"))
                        QVERIFY2(standsOut(edgeOf(dot), dotsBox),
                                 qPrintable(QStringLiteral("%1 at level %2: %3 on %4")
                                                .arg(where)
                                                .arg(level)
                                                .arg(edgeOf(dot).name(), dotsBox.name())));
            }
            const double r = gauge->height() / 2;
            for (const double share : {0.0, 0.04, 0.2, 0.5, 0.97, 1.0}) {
                gauge->setProperty("echelle", share);
                const double x = share * gauge->width();
                QCOMPARE(end->isVisible(), share > 0 && share < 1);
                if (!end->isVisible()) continue;
                QCOMPARE(end->x() + end->width() / 2, x);
                // Where the track is round, the line is as high as the track is at its place.
                const double d = std::max(0.0, r - std::min(x, gauge->width() - x));
                QVERIFY(std::abs(end->height() - 2 * std::sqrt(r * r - d * d)) < 1e-6);
                QCOMPARE(end->y() + end->height() / 2, r);
            }
        }
    }

    // The options of the configuration screens and of the tools: the edge of one not chosen
    // stands out on its white face and on the panel around it, the edge of one chosen on the
    // panel.
    void optionEdgesStandOut() {
        QStringList views;
        for (const auto& [name, levels] : configurations())
            views << name;
        for (const EntreeMenu& e : kEntreesMenu)
            if (e.genre == GenreEntree::Outil) views << qs(e.vue);
        for (const QString& view : views) {
            auto root = load(view);
            QVERIFY(root);
            QList<QQuickItem*> options;
            walk(root.get(), [&](QQuickItem* item) {
                const QAccessibleInterface* a = QAccessible::queryAccessibleInterface(item);
                if (a &&
                    (a->role() == QAccessible::RadioButton || a->role() == QAccessible::CheckBox))
                    options << item;
            });
            QVERIFY2(options.size() >= 2, qPrintable(view));
            for (QQuickItem* option : options) {
                const bool radio = option->property("choisi").isValid();
                QQuickItem* chooser = radio ? option->parentItem() : option;
                for (const QString& state : {QStringLiteral("1"), QStringLiteral("2")}) {
                    chooser->setState(state);
                    const bool chosen = option->property(radio ? "choisi" : "coche").toBool();
                    const QColor edge = edgeOf(option);
                    const QQuickItem* fill = fillUnder(option, root.get());
                    const QColor panel = fill ? colorOf(fill) : QColor(qs(couleurs::kFond));
                    const QString where =
                        QStringLiteral("%1 %2 in state %3: %4 on %5")
                            .arg(view, option->objectName(), state, edge.name(), panel.name());
                    QVERIFY2(standsOut(edge, panel), qPrintable(where));
                    if (!chosen) QVERIFY2(standsOut(edge, colorOf(option)), qPrintable(where));
                }
            }
        }
    }

    // Every button of a category menu shows its label at the size it was given, on at most two
    // lines, the same size for all; and the menu's buttons lie inside its panel on every screen.
    void menuLabels() {
        auto menu = load(QStringLiteral("MenuCat"));
        QVERIFY(menu);
        for (int k = 1; k <= 5; ++k) {
            menu->setState(QString::number(k));
            QCoreApplication::processEvents();
            QSet<int> sizes;
            for (const EntreeMenu& e : kEntreesMenu) {
                if (e.categorie != k) continue;
                const QString b = qs(e.bouton);
                auto* button = menu->findChild<QQuickItem*>(b);
                QQuickItem* label = labelOf(button);
                QVERIFY(label);
                const int drawn = label->property("fontInfo").toMap().value("pixelSize").toInt();
                const QString where = QStringLiteral("menu %1, %2").arg(k).arg(b);
                QVERIFY2(drawn == label->property("taille").toInt(), qPrintable(where));
                QVERIFY2(label->property("lineCount").toInt() <= 2, qPrintable(where));
                sizes << drawn;
                for (const QSizeF& screen : screens) {
                    const QRectF placed = scene::placement("MenuCat", menu->size(), screen);
                    const double s = placed.width() / menu->width();
                    const QRectF r = button->mapRectToItem(menu.get(), {{}, button->size()});
                    const QRectF onScreen(placed.topLeft() + r.topLeft() * s, r.size() * s);
                    const QRectF panel(0.1 * screen.width(), 0.1 * screen.height(),
                                       0.8 * screen.width(), 0.8 * screen.height());
                    QVERIFY2(
                        panel.contains(onScreen),
                        qPrintable(
                            where +
                            QStringLiteral(" at %1x%2").arg(screen.width()).arg(screen.height())));
                }
            }
            QCOMPARE(sizes.size(), 1);
        }
    }

    // Every kind of button looks different at rest, under the pointer and while the pointer
    // layer holds it pressed; a chosen option stays unlike an option under the pointer.
    void buttonsAnswerThePointer_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("part");
        QTest::newRow("lesson") << "MenuCat"
                                << "btM1";
        QTest::newRow("tool") << "MenuCat"
                              << "btOutil";
        QTest::newRow("exercise") << "MenuCat"
                                  << "bt03";
        QTest::newRow("back of the category menu") << "BtBack"
                                                   << "";
        QTest::newRow("chosen level") << "ConfigL2"
                                      << "chooseLevel.bt01";
        QTest::newRow("level") << "ConfigL2"
                               << "chooseLevel.bt03";
        QTest::newRow("question count") << "ConfigL2"
                                        << "chooseQuestions.bt02";
        QTest::newRow("validate") << "ConfigL2"
                                  << "btValider";
        QTest::newRow("back of the configuration") << "ConfigL2"
                                                   << "btBack";
        QTest::newRow("QR code") << "Bilan"
                                 << "btGenereQR";
    }
    void buttonsAnswerThePointer() {
        QFETCH(QString, view);
        QFETCH(QString, part);
        QQuickWindow& window = *scene->fenetre();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto root = load(view);
        QVERIFY(root);
        scene::place(root.get(), view, smallScreen);
        QQuickItem* button = root.get();
        for (const QString& name : part.split('.', Qt::SkipEmptyParts))
            button = button->findChild<QQuickItem*>(name);
        QVERIFY(button);
        QTest::mouseMove(&window, {2, 2});
        const QString rest = look(button);
        const QPointF centre = button->mapToScene({button->width() / 2, button->height() / 2});
        QTest::mouseMove(&window, centre.toPoint());
        QVERIFY(button->property("survole").toBool());
        const QString over = look(button);
        QVERIFY(button->setProperty("enfonce", true));
        const QString pressed = look(button);
        QVERIFY2(rest != over && over != pressed && pressed != rest,
                 qPrintable((QStringList() << rest << over << pressed).join(" / ")));
        if (button->property("choisi").isValid() && !button->property("choisi").toBool()) {
            auto* chosen = button->parentItem()->findChild<QQuickItem*>("bt01");
            button->setProperty("enfonce", false);
            QVERIFY(chosen->property("choisi").toBool());
            QVERIFY(look(chosen) != look(button));
        }
        button->setProperty("enfonce", false);
        QTest::mouseMove(&window, {2, 2});
        QCOMPARE(look(button), rest);
    }

    // A view that fades is one picture: where its parts overlap (the header's square foot
    // on the configuration screen, the marker's arrow on its bubble) it is as see-through as
    // anywhere else in the same colour.
    void fadesAsOnePicture_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QPointF>("overlap");
        QTest::addColumn<QPointF>("alone");
        QTest::newRow("configuration header")
            << "ConfigL1" << QPointF(860, 120) << QPointF(860, 60);
        QTest::newRow("results marker") << "Bilan" << QPointF(325, 389) << QPointF(270, 340);
    }
    void fadesAsOnePicture() {
        QFETCH(QString, view);
        QFETCH(QPointF, overlap);
        QFETCH(QPointF, alone);
        QQuickWindow& window = *scene->fenetre();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto root = load(view);
        QVERIFY(root);
        const QImage opaque = window.grabWindow();
        QCOMPARE(pixel(opaque, overlap.x(), overlap.y()), pixel(opaque, alone.x(), alone.y()));
        root->setOpacity(0.5);
        const QImage faded = window.grabWindow();
        QCOMPARE(pixel(faded, overlap.x(), overlap.y()), pixel(faded, alone.x(), alone.y()));
        QVERIFY(pixel(faded, alone.x(), alone.y()) != pixel(opaque, alone.x(), alone.y()));
    }

    // Texts inside the pictures are drawn in the embedded font: the SVG renderer takes the
    // whole font-family attribute as one family name, with no fallback list.
    void picturesUseTheEmbeddedFont() {
        QStringList embedded;
        QDirIterator fonts(QStringLiteral(":/Convertis/Views/fonts"), {QStringLiteral("*.ttf")});
        while (fonts.hasNext())
            embedded << QFontDatabase::applicationFontFamilies(
                QFontDatabase::addApplicationFont(fonts.next()));
        QVERIFY(!embedded.isEmpty());
        int texts = 0;
        QDirIterator pictures(QStringLiteral(":/Convertis/Views/images"),
                              {QStringLiteral("*.svg")});
        while (pictures.hasNext()) {
            const QString path = pictures.next();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&file);
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement) continue;
                const auto family = xml.attributes().value(QLatin1String("font-family"));
                if (family.isEmpty()) continue;
                ++texts;
                QVERIFY2(embedded.contains(family.toString()),
                         qPrintable(path + ": " + family.toString()));
            }
            QVERIFY2(!xml.hasError(), qPrintable(path + ": " + xml.errorString()));
        }
        QVERIFY(texts > 0);
    }

    // The marker's tip starts on the 0 % end of a scale 350 units long.
    void resultsScale() {
        auto bilan = load(QStringLiteral("Bilan"));
        QQuickItem* scale = Scene::part(bilan.get(), QStringLiteral("echelle"));
        QQuickItem* marker = platform::lie<VueBilan>(bilan.get()).niveau;
        QVERIFY(scale && marker);
        QCOMPARE(scale->width(), 350.0);
        QCOMPARE(marker->x() + marker->width() / 2, scale->x());
        QVERIFY(marker->y() + marker->height() <= scale->y());
    }
};

QTEST_MAIN(TestViews)
#include "test_views.moc"
