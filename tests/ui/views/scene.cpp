/*
 * Builds scenes and views for the gallery and the tests, computes where each view belongs on a
 * screen, and gathers the messages Qt emits meanwhile. A caller installs the message handler
 * first, makes a scene, loads views into it by class name, then fills or places them. Placement
 * turns the class name into a layout rule and leaves the arithmetic to the model's disposition().
 * The message list is shared by the whole process, so a test empties it before the step it wants
 * to judge.
 */
#include "scene.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QRegularExpression>
#include <QtGlobal>

#include <algorithm>
#include <utility>

#include "model/exercices/TableExercices.h"
#include "model/faits/Disposition.h"
#include "platform/Scene.h"
#include "views/Registre.h"

namespace scene {
namespace {

QStringList messages;

// Once installed, this replaces Qt's own handler: warnings and worse are kept in the list instead
// of being printed, while debug and info texts are dropped.
void collect(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg) messages << text;
}

constexpr Taille topBar{1280, 120}; // design size of every top bar

// The layout rule the program places a view of that class by.
Regle regleDe(const QString& name) {
    // Anchored and case-sensitive, so BT3 matches but BtBack and BT6 do not.
    static const QRegularExpression categoryButton(QStringLiteral("^BT[1-5]$"));
    if (name.startsWith(QLatin1String("Top"))) return Regle::BarreHaut;
    if (name.startsWith(QLatin1String("Config")) || name == QLatin1String("Confirmation") ||
        name == QLatin1String("LoadError"))
        return Regle::Dialogue;
    if (name == QLatin1String("Bilan")) return Regle::Bilan;
    if (name == QLatin1String("CodeQR")) return Regle::FenetreQR;
    if (name == QLatin1String("Infos") || name == QLatin1String("ShowMore"))
        return Regle::PanneauMenu;
    if (name == QLatin1String("MenuCat")) return Regle::MenuCat;
    if (name == QLatin1String("BtBack")) return Regle::BoutonRetour;
    if (name == QLatin1String("BarreIcone")) return Regle::BarreIcone;
    if (name == QLatin1String("Titre")) return Regle::Titre;
    if (categoryButton.match(name).hasMatch()) return Regle::BoutonMenu;
    if (name == QLatin1String("BtQuitterExo")) return Regle::BoutonQuitter;
    // Any name not matched above is laid out as an exercise, so a class that follows another rule
    // needs its own line here.
    return Regle::Exercice;
}

} // namespace

void captureMessages() {
    qInstallMessageHandler(collect);
}

QStringList takeMessages() {
    // Returns the list and leaves it empty in one step, so a message is reported to one caller
    // only.
    return std::exchange(messages, {});
}

QQuickItem* loadQml(QQmlEngine& engine, const QByteArray& qml) {
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/gallery.qml")));
    QObject* object = component.create();
    // Errors from creating the component are held by it rather than sent to the handler, so they
    // are added here for takeMessages() to return.
    if (!object) messages << component.errorString();
    return qobject_cast<QQuickItem*>(object);
}

std::unique_ptr<platform::Scene> makeScene(QSizeF screen) {
    auto s = std::make_unique<platform::Scene>();
    s->setRegistre(vues::gabarit);
    s->setTailleFenetre(screen.toSize());
    return s;
}

QQuickItem* loadView(platform::Scene& scene, const QString& className) {
    return scene.creerVue(className);
}

QRectF placement(const QString& name, QSizeF design, QSizeF screen) {
    const Taille ecran{screen.width(), screen.height()}, vue{design.width(), design.height()};
    const Regle regle = regleDe(name);
    // What stands above the view: the exercise's top bar, or the main menu's icon bar.
    double haut = 0;
    // The bar's height depends on the screen, so it is computed by the bar's own rule before the
    // view below it is placed.
    if (regle == Regle::Exercice || regle == Regle::BoutonQuitter)
        haut = disposition(Regle::BarreHaut, ecran, topBar).hauteur;
    if (regle == Regle::Titre) haut = disposition(Regle::BarreIcone, ecran, {1280, 100}).hauteur;
    // The rank counts from zero: BT1 gives 0 and BT5 gives 4.
    const int rang = regle == Regle::BoutonMenu ? name.mid(2).toInt() - 1 : 0;
    const Place p = disposition(regle, ecran, vue, haut, rang);
    return {p.x, p.y, p.largeur, p.hauteur};
}

void place(QQuickItem* item, const QString& className, QSizeF screen) {
    const QSizeF design(item->width(), item->height());
    const QRectF r = placement(className, design, screen);
    item->setTransformOrigin(QQuickItem::TopLeft);
    // One factor serves both directions, taken from the widths: a view 1280 wide placed 1024 wide
    // is scaled by 0.8. The item keeps its own width and height, so placing it again starts from
    // the same design size.
    item->setScale(r.width() / design.width());
    item->setPosition(r.topLeft());
}

void fillSamples(QQuickItem* view) {
    // The longest of the exercises' titles, where a configuration screen shows one.
    std::string_view titre;
    for (const Exercice& e : kExercices)
        if (titreExercice(e).size() > titre.size()) titre = titreExercice(e);
    const std::pair<const char*, QString> samples[] = {
        {"txt_level", "2"},
        {"txt_questions", "3"},
        {"txt_questions2", "10"},
        {"chooseQuestions.val1", "5"},
        {"chooseQuestions.val2", "10"},
        {"chooseQuestions.val3", "20"},
        {"txtTitre", platform::qs(titre)},
        {"txtExercice",
         "Conversion de longueurs\u00A0:\n    Convertir (unités agraires,sans tableau)."},
        {"txtLevel", "2"},
        {"txtQuestions", "20"},
        {"bilanT",
         "Le niveau de maîtrise de l'exercice est fragile...\nIl vaut mieux recommencer\u00A0!"},
    };
    for (const auto& [name, text] : samples)
        platform::Scene::setTexte(platform::Scene::part(view, QString::fromLatin1(name)), text);
    if (QQuickItem* gauge = platform::Scene::part(view, QStringLiteral("jauge"))) {
        gauge->setProperty("echelle", 0.67);
        gauge->setProperty("color", QColor(QStringLiteral("#3BC0D1")));
    }
    if (QQuickItem* marker = platform::Scene::part(view, QStringLiteral("niveau"))) {
        // The shift is 220.5 units, 63% of the 350-unit scale, to agree with the label. It adds to
        // the current position, so a second call on the same view would move the marker further.
        marker->setX(marker->x() + 350 * 0.63);
        platform::Scene::setTexte(platform::Scene::part(marker, QStringLiteral("val")),
                                  QStringLiteral("63%"));
    }
    platform::Scene::setEtat(platform::Scene::part(view, QStringLiteral("infoLevel")), 2);
}

} // namespace scene
