// Views by class name, named parts, texts, states, tints and rectangles.
#include "platform/Contrat.h"
#include "platform/testing/Harness.h"

#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScreen>

#include <sys/resource.h>

using platform::Scene;

namespace {

// A contract of the Carte fixture's parts, and one it does not draw.
struct VueCarte {
    // QPointer members, because the items belong to the view: when the view is deleted, a bound
    // part turns null instead of dangling.
    QPointer<QQuickItem> btValider, val1, txt_2, btAbsent;
    // Pairs each path with the member it fills. The order matters to readers of the table:
    // manquantes reports missing paths in this same order. val1 is given with its ancestor, so it
    // is looked for under chooseQuestions.
    static constexpr auto parties() {
        return platform::parties<VueCarte>({{"btValider", &VueCarte::btValider},
                                            {"chooseQuestions.val1", &VueCarte::val1},
                                            {"txt_2", &VueCarte::txt_2},
                                            {"btAbsent", &VueCarte::btAbsent}});
    }
};

} // namespace

// A statically linked QML plugin has to be referenced from the program, otherwise the linker may
// drop it and its module is not found at run time. vueDuModuleDesVues loads a view through it.
Q_IMPORT_QML_PLUGIN(Convertis_ViewsPlugin)

class TestVues : public QObject {
    Q_OBJECT
    std::unique_ptr<Scene> scene;
    // Not owning: the item hangs from the scene's root. init makes a new one for each run, so a
    // test may delete it as long as it does not use the pointer afterwards.
    QQuickItem* carte = nullptr;

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // items or states left by another.
    void init() {
        // The pattern matches any warning text, so a QML binding error fails the test even when
        // the comparisons pass. Qt forgets the setting after each test function, which is why it
        // is repeated here. A warning announced with ignoreMessage is exempt.
        QTest::failOnWarning(QRegularExpression(".*"));
        scene = std::make_unique<Scene>();
        // Has to come before the first creerVue, which looks the class name up under this base.
        scene->setViewsBase(QStringLiteral(FIXTURES));
        carte = scene->creerVue(QStringLiteral("Carte"));
        QVERIFY(carte);
    }
    // Runs after a failed test too, so the window and its items are gone before the next init.
    void cleanup() { scene.reset(); }

    // A view made without a parent goes under the scene's root, one made with a parent goes under
    // that item and shares its lifetime.
    void vueCreeeParSonNom() {
        QCOMPARE(carte->parentItem(), scene->racine());
        QCOMPARE(carte->size(), QSizeF(400, 300)); // its design size
        // Scaling has to keep the top-left corner still, so that position and scale can be set
        // independently. At 0.5 the corner (400, 300) then lands on (200, 150); with Qt's default
        // centre origin it would land on (300, 225).
        QCOMPARE(carte->transformOrigin(), QQuickItem::TopLeft);
        Scene::setEchelle(carte, 0.5);
        QCOMPARE(carte->mapToScene(QPointF(400, 300)), QPointF(200, 150));
        QQuickItem* dedans = scene->creerVue(QStringLiteral("Carte"), carte);
        QVERIFY(dedans);
        QCOMPARE(dedans->parentItem(), carte);
        // Watches the inner view, since a raw pointer could not tell whether the item was
        // destroyed.
        QPointer<QQuickItem> garde(dedans);
        delete carte; // a view goes with its parent
        QVERIFY(garde.isNull());
    }

    // A view can expose a surface item of its own. Views and lines created with such a view as
    // parent are placed on that surface rather than directly on the view.
    void vueCreeeDansUneVueVaSurSaSurface() {
        QQuickItem* cadre = scene->creerVue(QStringLiteral("Cadre"));
        QVERIFY(cadre);
        // The conversion gives null if the property is missing or holds another type, so the check
        // below covers those cases as well as a surface that is the view itself.
        auto* surface = cadre->property("surface").value<QQuickItem*>();
        QVERIFY(surface && surface != cadre);
        QQuickItem* dedans = scene->creerVue(QStringLiteral("Carte"), cadre);
        QQuickItem* trait = scene->creerTrait(Qt::black, 2, cadre);
        QVERIFY(dedans && trait);
        QCOMPARE(dedans->parentItem(), surface);
        QCOMPARE(trait->parentItem(), surface);
        QPointer<QQuickItem> garde(dedans);
        // Deleting the outer view has to take the surface and what lies on it, although the inner
        // view is not its direct child.
        delete cadre;
        QVERIFY(garde.isNull());
    }

    // Three ways for a creation to fail: no such file, a file that does not load, and a root
    // object that is not an Item.
    void vueAbsenteOuCasseeDonneNull_data() {
        QTest::addColumn<QString>("nom");
        QTest::newRow("absente") << "Inexistante";
        QTest::newRow("cassee") << "Cassee";
        QTest::newRow("pas un Item") << "PasUnItem";
    }
    void vueAbsenteOuCasseeDonneNull() {
        QFETCH(QString, nom);
        // Has to be registered before the call that warns. It also makes the warning compulsory:
        // the test fails if no message matches. The space after the name keeps a longer class name
        // from matching.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("view " + nom + " "));
        QCOMPARE(scene->creerVue(nom), nullptr);
        // A failed creation must leave no half-made item under the root.
        QCOMPARE(scene->racine()->childItems().size(), 1); // only the first Carte
    }

    void vueDuModuleDesVues() {
        // The default base is the views module compiled into the program.
        Scene parDefaut;
        // This scene never gets setViewsBase, unlike the one from init, so the name is resolved in
        // the compiled module.
        QQuickItem* quitter = parDefaut.creerVue(QStringLiteral("BtQuitterExo"));
        QVERIFY(quitter);
        QVERIFY(quitter->width() > 0 && quitter->height() > 0);
        QQuickItem* fond = Scene::part(quitter, QStringLiteral("fond"));
        QVERIFY(fond);
        // Tinting is checked on a part of a real view, so the part's name and its color property
        // must both exist in the shipped drawing.
        Scene::setTeinte(fond, QColor("#2D4F75"));
        QCOMPARE(fond->property("color").value<QColor>(), QColor("#2D4F75"));
    }

    // A class of the program's registry is made from its drawing with the row's properties; a
    // class the registry does not know is its own file; a property the drawing lacks is refused.
    void vueDuRegistre() {
        // The function maps a class to a drawing name and the property values to start with. An
        // empty optional sends creerVue back to the class name itself, which is how Carte and
        // Teinte still load below.
        scene->setRegistre([](const QString& classe) -> std::optional<platform::Gabarit> {
            if (classe == QLatin1String("TeinteRouge"))
                return platform::Gabarit{QStringLiteral("Teinte"),
                                         {{"color", QColor("#FB6A7B")}, {"echelle", 0.5}}};
            // The drawing exists but has no property of this name, so creation has to fail instead
            // of returning a view with the value silently lost.
            if (classe == QLatin1String("Fausse"))
                return platform::Gabarit{QStringLiteral("Teinte"), {{"absente", 1}}};
            return std::nullopt;
        });
        QQuickItem* rouge = scene->creerVue(QStringLiteral("TeinteRouge"));
        QVERIFY(rouge);
        // The size is the item's own, in its unscaled coordinates, so it stays 200 by 20 with an
        // echelle of 0.5.
        QCOMPARE(rouge->size(), QSizeF(200, 20));
        QCOMPARE(rouge->property("color").value<QColor>(), QColor("#FB6A7B"));
        QCOMPARE(rouge->property("echelle").toReal(), 0.5);
        // Same drawing, made after the red one: it must show its own colour, which proves that the
        // row's values went to one instance and not to the drawing.
        QQuickItem* autre = scene->creerVue(QStringLiteral("Teinte"));
        QCOMPARE(autre->property("color").value<QColor>(), QColor("#818384"));
        QVERIFY(scene->creerVue(QStringLiteral("Carte")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("view Fausse .*absente"));
        QCOMPARE(scene->creerVue(QStringLiteral("Fausse")), nullptr);
    }

    // An empty parent column means that the parent is not checked for that row.
    void partsNommees_data() {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("parent");
        QTest::newRow("enfant direct") << "btValider"
                                       << "";
        QTest::newRow("petit-enfant") << "label"
                                      << "btValider";
        QTest::newRow("chemin pointe") << "chooseQuestions.val1"
                                       << "chooseQuestions";
        // A Repeater's delegates are visual children of the item that holds the Repeater, so they
        // are found by walking child items.
        QTest::newRow("delegue de Repeater") << "txt_2"
                                             << "";
    }
    void partsNommees() {
        QFETCH(QString, chemin);
        QFETCH(QString, parent);
        QQuickItem* p = Scene::part(carte, chemin);
        QVERIFY(p);
        // The found item carries the last segment of the path: "chooseQuestions.val1" gives
        // "val1".
        QCOMPARE(p->objectName(), chemin.section(u'.', -1));
        if (!parent.isEmpty()) QCOMPARE(p->parentItem()->objectName(), parent);
    }
    // Binding fills each member by its path through the same lookup as Scene::part, and leaves
    // null the ones it does not find. manquantes then lists the paths of the null members.
    void contratLieParSesNoms() {
        const VueCarte v = platform::lie<VueCarte>(carte);
        QCOMPARE(v.btValider.data(), Scene::part(carte, QStringLiteral("btValider")));
        QCOMPARE(v.val1->objectName(), QStringLiteral("val1"));
        QCOMPARE(v.val1->parentItem()->objectName(), QStringLiteral("chooseQuestions"));
        QCOMPARE(v.txt_2->objectName(), QStringLiteral("txt_2"));
        QCOMPARE(platform::manquantes(v), QStringList{QStringLiteral("btAbsent")});
        // Binding to a null view is allowed and leaves every member null, so all four paths come
        // back in the order of the table.
        QCOMPARE(platform::manquantes(platform::lie<VueCarte>(nullptr)),
                 (QStringList{"btValider", "chooseQuestions.val1", "txt_2", "btAbsent"}));
        // A copy of the QPointer follows the item by itself, so both the copy and the member have
        // to turn null.
        QPointer<QQuickItem> garde = v.btValider;
        delete carte; // a part bound once goes null with its view
        carte = nullptr;
        QVERIFY(v.btValider.isNull() && garde.isNull());
    }
    void partAbsente() {
        QCOMPARE(Scene::part(carte, QStringLiteral("btAbsent")), nullptr);
        // Both names exist in the view, but val1 is not under btValider. A dotted path must
        // respect its ancestor and not fall back on a search of the whole view.
        QCOMPARE(Scene::part(carte, QStringLiteral("btValider.val1")), nullptr);
        QCOMPARE(Scene::part(carte, QStringLiteral("absent.val1")), nullptr);
        // A null view gives a null part, so lookups can be chained without a test in between.
        QCOMPARE(Scene::part(nullptr, QStringLiteral("val")), nullptr);
    }

    // Plain text leaves the format on AutoText, while setTexteRiche switches it to RichText.
    void textes() {
        QQuickItem* val = Scene::part(carte, QStringLiteral("val"));
        Scene::setTexte(val, QStringLiteral("1 234,5 km"));
        QCOMPARE(Scene::texte(val), QStringLiteral("1 234,5 km"));
        QCOMPARE(val->property("textFormat").toInt(), int(Qt::AutoText));
        const QString html = QStringLiteral("<font color=\"#FB6A7B\">12</font> m<sup>3</sup>");
        Scene::setTexteRiche(val, html);
        QCOMPARE(val->property("textFormat").toInt(), int(Qt::RichText));
        // What is read back is the markup as it was set, tags included, not the text as displayed.
        QCOMPARE(Scene::texte(val), html);
        QCOMPARE(Scene::texte(nullptr), QString());
    }

    // A numbered state is a QML state whose name is the number in decimal. A view reads as 0
    // before any state is set.
    void etatsNumerotes() {
        QQuickItem* bt = Scene::part(carte, QStringLiteral("btValider"));
        QCOMPARE(Scene::etat(carte), 0);
        const std::pair<int, QColor> cas[] = {{1, QColor("#7BCA88")}, {2, QColor("#FB6A7B")}};
        for (const auto& [etat, couleur] : cas) {
            Scene::setEtat(carte, etat);
            QCOMPARE(Scene::etat(carte), etat);
            QCOMPARE(carte->state(), QString::number(etat));
            // The colour is compared without running the event loop, so the state's property
            // changes must apply at once.
            QCOMPARE(bt->property("color").value<QColor>(), couleur);
        }
    }

    void teinteEtGeometrie() {
        QQuickItem* bt = Scene::part(carte, QStringLiteral("btValider"));
        Scene::setTeinte(bt, QColor("#6D3859"));
        QCOMPARE(bt->property("color").value<QColor>(), QColor("#6D3859"));
        Scene::setPosition(bt, {5, 6});
        Scene::setTaille(bt, {70, 80});
        Scene::setOpacite(bt, 0.25);
        Scene::setVisible(bt, false);
        QCOMPARE(bt->position(), QPointF(5, 6));
        QCOMPARE(bt->size(), QSizeF(70, 80));
        QCOMPARE(bt->opacity(), 0.25);
        // isVisible gives the effective visibility, which also depends on the ancestors.
        QVERIFY(!bt->isVisible());
    }

    // The opacity goes to the item and not into the colour's alpha, so both can be read back
    // unchanged. A null parent means the root.
    void rectangles() {
        QQuickItem* bande =
            scene->creerRectangle(QColor("#C465A0"), 0.15, QRectF(0, 10, 1024, 76), nullptr, 25);
        QVERIFY(bande);
        QCOMPARE(bande->parentItem(), scene->racine());
        QCOMPARE(bande->property("color").value<QColor>(), QColor("#C465A0"));
        QCOMPARE(bande->property("radius").toReal(), 25.0);
        QCOMPARE(bande->opacity(), 0.15);
        QCOMPARE(QRectF(bande->position(), bande->size()), QRectF(0, 10, 1024, 76));
        QQuickItem* dedans = scene->creerRectangle(Qt::white, 1, QRectF(1, 2, 3, 4), carte);
        QCOMPARE(dedans->parentItem(), carte);
    }

    // A line is placed by two ends with setTrait or by three points with setCourbe, and the same
    // item can go from one to the other.
    void traits() {
        QQuickItem* trait = scene->creerTrait(QColor("#818384"), 6);
        QVERIFY(trait);
        Scene::setTrait(trait, {10, 20}, {110, 220});
        // For a straight line the expected values are the midpoint: (10 + 110) / 2 = 60 and (20 +
        // 220) / 2 = 120.
        QCOMPARE(trait->property("cx").toReal(), 60.0);
        QCOMPARE(trait->property("cy").toReal(), 120.0);
        Scene::setCourbe(trait, {0, 0}, {50, -40}, {100, 0});
        QCOMPARE(trait->property("cy").toReal(), -40.0);
        QCOMPARE(trait->property("bx").toReal(), 100.0);
        // Drawn by the software renderer too: a thick line across the light background.
        delete carte;
        Scene::setTrait(trait, {100, 400}, {900, 400});
        platform::Harness h(*scene);
        const QImage image = scene->fenetre()->grabWindow();
        // The line is 6 thick and centred on y = 400, so it covers about 397 to 403. The first
        // pixel is inside it, the second, at 420, well below.
        QCOMPARE(image.pixelColor(500, 400), QColor("#818384"));
        QCOMPARE(image.pixelColor(500, 420), QColor("#F4F7FB"));
    }

    // The item leaves its parent at once but is destroyed later, so a handler running inside it
    // can finish. The test goes through garde because carte dangles once the events have run.
    void detruitPlusTard() {
        QPointer<QQuickItem> garde(carte);
        Scene::detruit(carte);
        QVERIFY(!garde.isNull()); // still there for the rest of the current event
        QCOMPARE(garde->parentItem(), nullptr);
        platform::Harness::processEvents();
        QVERIFY(garde.isNull());
    }

    void affichage() {
        scene->setTailleFenetre({1280, 800});
        QCOMPARE(scene->tailleEcran(), QSizeF(1280, 800));
        QVERIFY(!Scene::nomSysteme().isEmpty());
        QCOMPARE(scene->fenetre()->title(), QStringLiteral("Convertis"));
        QCOMPARE(scene->fenetre()->color(), QColor("#F4F7FB"));
        // The window was 1280 by 800 just before, so a stale size would show here unless the
        // screen itself had that size.
        scene->pleinEcran(); // the size can be read right after the switch
        QCOMPARE(scene->tailleEcran(), QSizeF(scene->fenetre()->screen()->size()));
        QVERIFY(scene->fenetre()->visibility() == QWindow::FullScreen);
    }

    void captureEnPng() {
        platform::Harness h(*scene);
        const QString chemin = QDir::temp().filePath(QStringLiteral("convertis_scene_grab.png"));
        QVERIFY(h.grab(chemin));
        QImage image(chemin);
        // No test size is set here, so this is the scene's initial window size.
        QCOMPARE(image.size(), QSize(1024, 768));
        // The white card lies at the top-left, on the light background.
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::white));
        // Well outside the card, which covers 400 by 300.
        QCOMPARE(image.pixelColor(1000, 700), QColor("#F4F7FB"));
        QFile::remove(chemin);
    }

    void uneGrandeImageDefaitePuisRefaiteGardeSaMemoire() {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
        QSKIP("the setting is glibc's allocator's");
#else
        // A picture of a large screen made, freed and made again, as at every fade: the second
        // takes the pages of the first, instead of some 6000 fresh ones that the system faults
        // in and clears.
        const auto fautes = [] {
            // Minor faults are counted for the whole process: pages mapped without reading from
            // disk, which is what fresh memory costs.
            rusage u{};
            getrusage(RUSAGE_SELF, &u);
            return u.ru_minflt;
        };
        const auto peint = [] {
            // 2560 x 2400 pixels of 4 bytes make 24,576,000 bytes, or 6000 pages of 4096. The fill
            // writes to all of them, since untouched pages would cause no fault.
            QImage image(2560, 2400, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
        };
        // Run once before counting, so that the faults of the first allocation stay out of the
        // measure.
        peint();
        const long avant = fautes();
        peint();
        const long nouvelles = fautes() - avant;
        // The limit is a tenth of the 6000 pages, which leaves room for unrelated faults but not
        // for a fresh image.
        QVERIFY2(nouvelles < 600, qPrintable(QString::number(nouvelles)));
#endif
    }
};

CONVERTIS_SCREEN_TEST(TestVues)
#include "test_vues.moc"
