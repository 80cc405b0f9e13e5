#include "scene.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QRegularExpression>
#include <QtGlobal>

#include <algorithm>
#include <utility>

#include "exercises/TableExercices.h"
#include "platform/Scene.h"
#include "views/Registre.h"

namespace scene {
namespace {

QStringList messages;

void collect(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg) messages << text;
}

constexpr QSizeF topBar{1280, 120}; // design size of every top bar

double barHeight(QSizeF screen) {
    const bool wide = screen.width() / screen.height() >= 1.35;
    return wide ? screen.height() / 10 : screen.width() * topBar.height() / topBar.width();
}

QRectF centred(QSizeF size, QSizeF screen) {
    return {(screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2,
            size.width(), size.height()};
}

QSizeF byHeight(QSizeF design, double height) {
    return {design.width() * height / design.height(), height};
}

} // namespace

void captureMessages() {
    qInstallMessageHandler(collect);
}

QStringList takeMessages() {
    return std::exchange(messages, {});
}

QQuickItem* loadQml(QQmlEngine& engine, const QByteArray& qml) {
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/gallery.qml")));
    QObject* object = component.create();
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
    const double w = screen.width(), h = screen.height();
    const bool wide = w / h >= 1.35;
    if (name.startsWith(QLatin1String("Top")))
        return {{0, 0},
                wide ? byHeight(design, h / 10) : QSizeF(w, w * design.height() / design.width())};
    if (name.startsWith(QLatin1String("Config")) || name == QLatin1String("Confirmation") ||
        name == QLatin1String("LoadError"))
        return centred(byHeight(design, 0.6 * h), screen);
    if (name == QLatin1String("Bilan")) {
        const double s = std::min(0.8 * h / design.height(), 0.8 * w / design.width());
        return centred(design * s, screen);
    }
    if (name == QLatin1String("MenuCat")) return centred(byHeight(design, 0.95 * 0.8 * h), screen);
    if (name == QLatin1String("BtBack")) return {0.9 * w - 0.1 * h, 0.1 * h, 0.1 * h, 0.1 * h};
    if (name == QLatin1String("BarreIcone")) return {0, 0, w, w * design.height() / design.width()};
    if (name == QLatin1String("Titre")) {
        const double width = wide ? 0.75 * w : w;
        return {(w - width) / 2, w * 100 / 1280, width, width * design.height() / design.width()};
    }
    static const QRegularExpression categoryButton(QStringLiteral("^BT([1-5])$"));
    if (const auto match = categoryButton.match(name); match.hasMatch()) {
        const double side = h / 5, gap = (w - 5 * side) / 6;
        const int i = match.captured(1).toInt();
        return {gap + (i - 1) * (gap + side), h / 2, side, side};
    }
    if (name == QLatin1String("BtQuitterExo")) {
        const double bar = barHeight(screen);
        return {w - bar / 14 - bar * 6 / 7, bar / 14, bar * 6 / 7, bar * 6 / 7};
    }
    if (name.startsWith(QLatin1String("Exo"))) {
        const double bar = barHeight(screen);
        const double s = std::min(w / design.width(), (h - bar) / design.height());
        return {(w - s * design.width()) / 2, bar, s * design.width(), s * design.height()};
    }
    const double s = std::min(w / design.width(), h / design.height());
    return centred(design * s, screen);
}

void place(QQuickItem* item, const QString& className, QSizeF screen) {
    const QSizeF design(item->width(), item->height());
    const QRectF r = placement(className, design, screen);
    item->setTransformOrigin(QQuickItem::TopLeft);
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
        {"txtExercice", "Conversion de longueurs :\n    Convertir (unités agraires,sans tableau)."},
        {"txtLevel", "2"},
        {"txtQuestions", "20"},
        {"bilanT",
         "Le niveau de maîtrise de l'exercice  est fragile...\nIl vaut mieux recommencer !"},
    };
    for (const auto& [name, text] : samples)
        platform::Scene::setTexte(platform::Scene::part(view, QString::fromLatin1(name)), text);
    if (QQuickItem* gauge = platform::Scene::part(view, QStringLiteral("jauge"))) {
        gauge->setProperty("echelle", 0.67);
        gauge->setProperty("color", QColor(QStringLiteral("#3BC0D1")));
    }
    if (QQuickItem* marker = platform::Scene::part(view, QStringLiteral("niveau"))) {
        marker->setX(marker->x() + 350 * 0.63);
        platform::Scene::setTexte(platform::Scene::part(marker, QStringLiteral("val")),
                                  QStringLiteral("63%"));
    }
    platform::Scene::setEtat(platform::Scene::part(view, QStringLiteral("infoLevel")), 2);
}

} // namespace scene
