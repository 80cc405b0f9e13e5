// Frame work, from the start of the scene's synchronisation to the swap of its frame, through the
// real program's transitions and through a bare animated Qt Quick scene, at the given size:
//
//   images programme WxH    the main menu's entrance, a category menu and back, a
//                           question's correction, the results count, the keypad's slide, a
//                           link and the table's marker dragged
//   images nue WxH          20 moving rectangles and a changing text, for the same time; then,
//                           for reference, a fade of the whole window
//
// Prints a line a phase: its name, then the work of each frame drawn in it, in microseconds. Each
// phase starts before the input that causes it (Releve.h). The frames where views wait, hidden or
// barely there, for their pictures to be made and drawn before they come in (nothing moves) are
// counted apart, whatever the phase, under "attente-images".
// bench/images.py runs both in turn on each renderer and compares them.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Releve.h"
#include "platform/Scene.h"
#include "screens/ExoChoixUnite.h"
#include "screens/ExoLiaison.h"
#include "screens/OutilConversion.h"
#include "tests/ui/Vues.h"
#include "views/Registre.h"

using platform::Scene;

namespace {

QPointF centre(QQuickItem* item) {
    return item->mapToScene({item->width() / 2, item->height() / 2});
}

void clic(QQuickWindow* fenetre, QQuickItem* item) {
    if (item) QTest::mouseClick(fenetre, Qt::LeftButton, {}, centre(item).toPoint());
}

// A pupil's click on item, whose release starts a change recorded under nom for ms: the press
// lasts 100 ms, as a finger's or a mouse button's does, and its frames are recorded under
// appui (what the program does while the pointer is down, before anything moves).
void clicLent(Releve& releve, QQuickWindow* fenetre, QQuickItem* item, const std::string& appui,
              const std::string& nom, int ms) {
    const QPoint p = item ? centre(item).toPoint() : QPoint();
    releve.phase(appui, 100, [&] {
        if (item) QTest::mousePress(fenetre, Qt::LeftButton, {}, p);
    });
    releve.phase(nom, ms, [&] {
        if (item) QTest::mouseRelease(fenetre, Qt::LeftButton, {}, p);
    });
}

// A drag from a to b over ms, a pointer move each frame, its press included, recorded under
// that name.
void glisse(Releve& releve, QQuickWindow* fenetre, QPointF a, QPointF b, const std::string& nom,
            int ms) {
    const int pas = ms / 16;
    releve.phase(nom, 0, [&] {
        QTest::mousePress(fenetre, Qt::LeftButton, {}, a.toPoint());
        for (int i = 1; i <= pas; ++i) {
            QTest::mouseMove(fenetre, (a + (b - a) * (double(i) / pas)).toPoint());
            QTest::qWait(16);
        }
    });
    QTest::mouseRelease(fenetre, Qt::LeftButton, {}, b.toPoint());
}

int programme(QSize taille) {
    platform::Scene scene;
    scene.setRegistre(vues::gabarit);
    scene.setTailleFenetre(taille);
    scene.setDossierFichiers(QStringLiteral(CONVERTIS_SOURCE_DIR));
    scene.setOuvreur([](const QUrl&) { return true; });
    Releve releve(scene.fenetre(), [&scene] { return scene.attendDesImages(); });
    scene.montre();
    if (!QTest::qWaitForWindowExposed(scene.fenetre())) return 1;
    Application app(scene);
    Vues v{&app};
    QQuickWindow* f = scene.fenetre();
    // From the main menu, a category's configuration screen; then its validate.
    const auto versConfiguration = [&](int categorie, const char* bouton) {
        clic(f, v.boutonMenu(categorie));
        QTest::qWait(1200);
        clic(f, Scene::part(v.menuCat(), QLatin1String(bouton)));
        QTest::qWait(900);
    };
    const auto valide = [&] {
        clic(f, Scene::part(v.configuration(), QStringLiteral("btValider")));
    };
    // Out of an exercise through its quit confirmation, then back to the main menu.
    const auto quitteVersLeMenu = [&] {
        clic(f, v.btQuitterExo());
        QTest::qWait(800);
        clic(f, Scene::part(v.confirmation(), QStringLiteral("btAnnuler")));
        QTest::qWait(1500);
        clic(f, v.btBack());
        QTest::qWait(1200);
    };
    releve.phase("entree-menu", 900, [&] { app.demarre(); });
    clicLent(releve, f, v.boutonMenu(0), "appui-categorie", "vers-categorie", 1200);
    clicLent(releve, f, v.btBack(), "appui-retour", "retour-menu", 1200);
    versConfiguration(0, "bt01");
    valide();
    QTest::qWait(1200);
    clicLent(releve, f, Scene::part(v.exo(), QStringLiteral("bt02")), "appui-reponse", "correction",
             700);
    // The other questions answered, the pupil's Continue on the correction ends the series.
    QQuickItem* continuer = nullptr;
    if (Serie* serie = v.cadre() ? v.cadre()->serie() : nullptr) {
        while (serie->numQuestion() < serie->nbQuestions()) {
            serie->nouvelleQuestion();
            serie->repond(serie->numQuestion() % 2 == 0);
        }
        if (auto* exo = dynamic_cast<ExoChoixUnite*>(v.genre()))
            continuer = Scene::part(exo->correction(), QStringLiteral("btContinuer"));
    }
    clicLent(releve, f, continuer, "appui-continuer", "compte-bilan", 2600);
    // A keypad exercise: masses converted, the keypad sliding in.
    clic(f, Scene::part(v.bilan(), QStringLiteral("btQuitter")));
    QTest::qWait(900);
    clic(f, v.btBack());
    QTest::qWait(1200);
    versConfiguration(1, "bt04");
    clicLent(releve, f, Scene::part(v.configuration(), QStringLiteral("btValider")),
             "appui-valider", "clavier", 1500);
    // Linking lengths: a link drawn across the panel.
    quitteVersLeMenu();
    versConfiguration(0, "bt02");
    valide();
    QTest::qWait(1200);
    if (auto* liaison = dynamic_cast<ExoLiaison*>(v.genre())) {
        QQuickItem* g = Scene::part(liaison->dot(false, 1), QStringLiteral("dot"));
        QQuickItem* d = Scene::part(liaison->dot(true, 3), QStringLiteral("dot"));
        if (g && d) glisse(releve, f, centre(g), centre(d), "glisse-lien", 1000);
    }
    // The volumes' tool: a number typed, then the marker dragged across the table.
    quitteVersLeMenu();
    clic(f, v.boutonMenu(3));
    QTest::qWait(1200);
    clic(f, Scene::part(v.menuCat(), QStringLiteral("btOutil")));
    QTest::qWait(1500);
    if (OutilConversion* outil = v.cadre() ? v.cadre()->outil() : nullptr) {
        for (const char* t : {"t2", "t13", "tValide"}) {
            clic(f, outil->touche(t));
            QTest::qWait(100);
        }
        QTest::qWait(800);
        QQuickItem* t = outil->parties().tableau;
        const QPointF o = t->property("origine").toPointF();
        const auto& positions = outil->table().quantite().positions;
        glisse(releve, f, t->mapToScene({o.x() + positions.front(), o.y() + 80}),
               t->mapToScene({o.x() + positions.back(), o.y() + 80}), "glisse-repere", 1000);
    }
    releve.imprime();
    return 0;
}

constexpr char qmlNue[] = R"(import QtQuick
Item {
    anchors.fill: parent
    Repeater {
        model: 20
        Rectangle {
            width: 120; height: 80; radius: 12
            color: Qt.hsla(index / 20, 0.6, 0.6, 1)
            y: 40 + index * 48
            NumberAnimation on x {
                from: 0; to: 1700; duration: 2000 + index * 37; loops: Animation.Infinite
            }
        }
    }
    Text {
        property int n: 0
        NumberAnimation on n { from: 0; to: 100000; duration: 100000 }
        x: 40; y: 20; font.pixelSize: 48
        text: "Image " + n
    }
}
)";

// For reference, not a yardstick: a picture as large as the window, with a text, fading in and
// out as one layer, as a view of the program does. What any fade of the whole screen costs.
constexpr char qmlFondu[] = R"(import QtQuick
Rectangle {
    anchors.fill: parent
    color: "white"
    radius: 24
    layer.enabled: opacity > 0 && opacity < 1
    Text {
        anchors.centerIn: parent
        font.pixelSize: 120
        text: "Convertis"
    }
    SequentialAnimation on opacity {
        loops: Animation.Infinite
        NumberAnimation { from: 0.01; to: 0.99; duration: 300 }
        NumberAnimation { from: 0.99; to: 0.01; duration: 300 }
    }
}
)";

int nue(QSize taille) {
    QQmlEngine engine;
    QQuickWindow fenetre;
    fenetre.setColor(QColor(QStringLiteral("#F4F7FB")));
    fenetre.resize(taille);
    Releve releve(&fenetre);
    const auto montre = [&](const char* qml) {
        QQmlComponent c(&engine);
        c.setData(qml, QUrl());
        std::unique_ptr<QQuickItem> racine(qobject_cast<QQuickItem*>(c.create()));
        if (!racine)
            std::fprintf(stderr, "%s\n", qPrintable(c.errorString()));
        else
            racine->setParentItem(fenetre.contentItem());
        return racine;
    };
    std::unique_ptr<QQuickItem> scene = montre(qmlNue);
    if (!scene) return 1;
    fenetre.show();
    if (!QTest::qWaitForWindowExposed(&fenetre)) return 1;
    releve.phase("scene-nue", 3000);
    scene = montre(qmlFondu);
    if (!scene) return 1;
    QTest::qWait(100);
    releve.phase("fondu-nu", 1800);
    releve.imprime();
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication qapp(argc, argv);
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    const QStringList wh = QString::fromLatin1(argc > 2 ? argv[2] : "1920x1080").split('x');
    const QSize taille(wh.value(0).toInt(), wh.value(1).toInt());
    if (mode == QLatin1String("programme")) return programme(taille);
    if (mode == QLatin1String("nue")) return nue(taille);
    std::fprintf(stderr, "usage: images programme|nue [WxH]\n");
    return 2;
}
