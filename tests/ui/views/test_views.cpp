// Every view the program creates loads without a QML warning, carries the
// parts the program looks up, and stays readable and touchable once placed
// on a 1024x768 screen.

#include "scene.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QXmlStreamReader>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(Convertis_ViewsPlugin)

namespace {

const QStringList exerciseBarParts{"txt_level", "infoLevel", "txt_questions", "txt_questions2",
                                   "jauge"};
const QStringList configParts{"btValider", "btBack", "chooseQuestions", "chooseLevel"};
const QStringList bilanParts{"txtExercice", "txtLevel",  "txtQuestions", "niveau",    "val",
                             "bilanT",      "btQuitter", "btDownload",   "btGenereQR"};

QStringList names(const char* prefix, const QStringList& suffixes) {
    QStringList out;
    for (const QString& s : suffixes)
        out << QLatin1String(prefix) + s;
    return out;
}

const QStringList exerciseBars =
    names("Top", {"L1", "L2", "L3", "L4", "L5", "M1", "M2", "M3", "M4", "M5", "A2", "A3",
                  "A4", "A5", "V2", "V3", "V4", "V5", "C1", "C2", "C3", "C4", "C5"});
const QStringList simpleBars{"TopLM",  "TopLN",  "TopLO",  "Top1MM", "Top2MM", "TopMO",
                             "Top0AM", "Top1AM", "Top2AM", "TopAO",  "Top0VM", "Top1VM",
                             "Top2VM", "TopVO",  "Top1CM", "Top2CM", "TopC0"};
const QStringList exerciseViews = names(
    "Exo",
    {"LC1", "LC2", "L_outils", "MC1", "MC2", "M_outils", "AC0", "AC1", "AC2", "A_outils", "VC0",
     "VC1", "VC2", "V_outils", "CC1", "CC2", "C_outils", "L2",  "L3",  "L4",  "L5",       "M2",
     "M3",  "M4",  "A2",       "A3",  "A4",  "V2",       "V3",  "V4",  "V5",  "C2",       "C3"});
const QStringList unitParts{"val", "zoneCorrection", "bt01", "bt02", "bt03"};

// Configuration screens and the number of levels they offer.
const QList<std::pair<QString, int>> configs{
    {"ConfigL1", 2}, {"ConfigL2", 3}, {"ConfigL4", 3}, {"ConfigM1", 2}, {"ConfigM2", 3},
    {"ConfigM4", 3}, {"ConfigA1", 2}, {"ConfigV1", 2}, {"ConfigC1", 2}, {"ConfigC2", 3}};

// Buttons of each category menu, from the table of screens.
const QStringList menuButtons{"btM0", "btM1", "btM2", "btOutil", "bt01",
                              "bt02", "bt03", "bt04", "bt05"};
const QList<QStringList> menuOffers{
    {},
    {"btM1", "btM2", "btOutil", "bt01", "bt02", "bt03", "bt04", "bt05"},
    {"btM1", "btM2", "btOutil", "bt01", "bt02", "bt03", "bt04", "bt05"},
    {"btM0", "btM1", "btM2", "btOutil", "bt02", "bt03", "bt04", "bt05"},
    {"btM0", "btM1", "btM2", "btOutil", "bt02", "bt03", "bt04", "bt05"},
    {"btM1", "btM2", "btOutil", "bt01", "bt02", "bt03", "bt04", "bt05"},
};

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

void walk(QQuickItem* item, const std::function<void(QQuickItem*)>& f) {
    f(item);
    for (QQuickItem* child : item->childItems())
        walk(child, f);
}

} // namespace

class TestViews : public QObject {
    Q_OBJECT

    std::unique_ptr<QQmlEngine> engine;
    QQuickWindow window; // gives the views a scene, so that texts lay out

    std::unique_ptr<QQuickItem> load(const QString& name) {
        std::unique_ptr<QQuickItem> view(scene::loadView(*engine, name));
        if (view) view->setParentItem(window.contentItem());
        return view;
    }

private Q_SLOTS:
    void initTestCase() {
        scene::captureMessages();
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        window.resize(smallScreen.toSize());
    }

    void loads_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QStringList>("parts");
        const auto add = [](const QStringList& views, const QStringList& parts) {
            for (const QString& v : views)
                QTest::newRow(qPrintable(v)) << v << parts;
        };
        add(exerciseBars, exerciseBarParts);
        add(simpleBars, {});
        add(exerciseViews, {});
        add({"ExoL1", "ExoM1"}, unitParts + QStringList{"bt04"});
        add({"ExoC1"}, unitParts);
        add({"CorrectionL1", "CorrectionM1"}, {"val", "val2", "btContinuer"});
        for (const auto& [name, levels] : configs)
            add({name}, configParts);
        add({"BarreIcone"}, {"btInfos", "btPub"});
        add({"Titre", "BtBack"}, {});
        add(names("BT", {"1", "2", "3", "4", "5"}), {});
        add({"MenuCat"}, menuButtons);
        add({"BtQuitterExo"}, {"fond"});
        add({"Confirmation"}, {"btContinuer", "btAnnuler"});
        add({"LoadError"}, {"btAnnuler"});
        add({"Bilan"}, bilanParts);
    }

    // Each view loads cleanly with its named parts; buttons are large enough
    // to touch and texts large enough to read, with no text overflowing.
    void loads() {
        QFETCH(QString, view);
        QFETCH(QStringList, parts);
        scene::takeMessages();
        auto root = load(view);
        QVERIFY2(root, qPrintable(scene::takeMessages().join('\n')));
        QVERIFY(root->width() > 0 && root->height() > 0);
        for (const QString& part : parts)
            QVERIFY2(root->findChild<QObject*>(part), qPrintable(view + " lacks " + part));

        scene::fillSamples(root.get());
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

    // State k of the category menu shows exactly the buttons of category k.
    void menuStates() {
        auto menu = load(QStringLiteral("MenuCat"));
        QVERIFY(menu);
        for (int k = 1; k <= 5; ++k) {
            menu->setState(QString::number(k));
            QStringList shown;
            for (const QString& b : menuButtons) {
                const auto matches = menu->findChildren<QQuickItem*>(b);
                QCOMPARE(matches.size(), 1);
                if (matches[0]->isVisible()) shown << b;
            }
            QCOMPARE(shown, menuOffers[k]);
        }
    }

    // Each chooser has one state per option; state k marks option k alone.
    void choosers() {
        for (const auto& [name, levels] : configs) {
            auto config = load(name);
            QVERIFY(config);
            const std::pair<const char*, int> choosers[] = {{"chooseLevel", levels},
                                                            {"chooseQuestions", 3}};
            for (const auto& [chooserName, options] : choosers) {
                auto* chooser = config->findChild<QQuickItem*>(QLatin1String(chooserName));
                QVERIFY(chooser);
                QQmlListReference states(chooser, "states");
                QCOMPARE(states.count(), options);
                for (int k = 1; k <= options; ++k) {
                    chooser->setState(QString::number(k));
                    for (int i = 1; i <= options; ++i) {
                        auto* option = chooser->findChild<QObject*>(QStringLiteral("bt0%1").arg(i));
                        QVERIFY2(option, qPrintable(name + "." + chooserName));
                        QCOMPARE(option->property("choisi").toBool(), i == k);
                    }
                }
                QVERIFY(!chooser->findChild<QObject*>(QStringLiteral("bt0%1").arg(options + 1)));
            }
            QVERIFY(config->findChild<QObject*>(QStringLiteral("val3")));
        }
    }

    // The gauge fills from the left in proportion to its scale.
    void gauge() {
        auto bar = load(QStringLiteral("TopL1"));
        auto* gauge = bar->findChild<QQuickItem*>(QStringLiteral("jauge"));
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
        QQmlListReference levels(bar->findChild<QObject*>(QStringLiteral("infoLevel")), "states");
        QCOMPARE(levels.count(), 3);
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
            for (const QString& b : menuOffers[k]) {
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
        auto* scale = bilan->findChild<QQuickItem*>(QStringLiteral("echelle"));
        auto* marker = bilan->findChild<QQuickItem*>(QStringLiteral("niveau"));
        QVERIFY(scale && marker);
        QCOMPARE(scale->width(), 350.0);
        QCOMPARE(marker->x() + marker->width() / 2, scale->x());
        QVERIFY(marker->y() + marker->height() <= scale->y());
    }
};

QTEST_MAIN(TestViews)
#include "test_views.moc"
