// Walks the real application through its screens and saves each one as a PNG, for looking at
// and for the README:  captures DIR WxH. With CONVERTIS_GRAINE=N in the environment, the draws
// follow that seed, so that two builds can be grabbed on the same questions and compared.
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <random>

#include "model/diagnostic/Diagnostic.h"
#include "model/menus/Menus.h"
#include "model/mesures/Hasard.h"
#include "platform/Scene.h"
#include "platform/testing/Harness.h"
#include "platform/testing/VoixTemoin.h"
#include "screens/Contrats.h"
#include "screens/ExoChoixUnite.h"
#include "screens/ExoComparaison.h"
#include "screens/ExoLiaison.h"
#include "screens/ExoSaisie.h"
#include "screens/ExoTableau.h"
#include "screens/LecteurLecon.h"
#include "screens/OutilConversion.h"
#include "shell/Application.h"
#include "tests/support/Decalage.h"
#include "tests/ui/Vues.h"
#include "views/Registre.h"

using platform::Harness;
using platform::qs;
using platform::Scene;

namespace {

struct Visite : Vues {
    Visite(QSize taille, const QString& donnees, const QString& dossier)
        : dossier_(dossier), taille_(taille) {
        scene.setRegistre(vues::gabarit);
        scene.setTailleFenetre(taille);
        scene.setDossierFichiers(donnees);
        scene.setOuvreur([](const QUrl&) { return true; });
        // CONVERTIS_VOIX=1: as on a computer with a French voice, which a stand-in plays.
        if (std::getenv("CONVERTIS_VOIX")) scene.setVoix(std::make_unique<platform::VoixTemoin>());
        h = std::make_unique<Harness>(scene);
        app = std::make_unique<Application>(scene);
        a = app.get();
        app->demarre();
        Harness::waitFor(
            [this] { return app->fichiersTraites() == static_cast<int>(fichiersDonnees.size()); },
            3000);
        Harness::advance(500);
    }
    QQuickItem* part(QQuickItem* v, const QString& nom) const { return Scene::part(v, nom); }
    void clique(QQuickItem* item, int ms) {
        h->click(item);
        Harness::advance(ms);
    }
    // Types a French number on the keypad and validates it.
    void valide(QQuickItem* pave, const std::string& nombre) {
        for (const char c : nombre)
            if (c != ' ')
                clique(part(pave, c == ',' ? QStringLiteral("tVirgule")
                                           : QStringLiteral("t") + QChar::fromLatin1(c)),
                       60);
        clique(part(pave, QStringLiteral("tValide")), 700);
    }
    void photo(const QString& nom) {
        Harness::waitFor([] { return false; }, 60); // pictures load in the background
        Harness::advance(16);
        const QString f = QDir(dossier_).filePath(
            QStringLiteral("%1-%2x%3.png").arg(nom).arg(taille_.width()).arg(taille_.height()));
        if (!h->grab(f)) qWarning("cannot write %s", qPrintable(f));
    }
    void survole(QQuickItem* item) {
        h->hover(item);
        Harness::advance(250);
    }
    // Steps the clock until the view is about half faded in, then takes its picture.
    void miFondu(const std::function<QQuickItem*()>& vue, const QString& nom) {
        for (int i = 0; i < 60 && !(vue() && vue()->opacity() >= 0.4); ++i)
            Harness::advance(16);
        photo(nom);
    }
    void touche(Qt::Key k, int fois, Qt::KeyboardModifiers m = Qt::NoModifier) {
        for (int i = 0; i < fois; ++i)
            h->key(k, m);
        Harness::advance(32);
    }
    void categorie(int c) { clique(boutonMenu(c - 1), 900); }
    // From the main menu, the series of an exercise ("L4"), with the configuration's defaults
    // or another count of questions ("chooseQuestions.bt03"); false without such an exercise.
    bool commence(std::string_view id, const char* compte = nullptr) {
        const EntreeMenu* e = nullptr;
        for (const EntreeMenu& k : kEntreesMenu)
            if (k.exercice == id) e = &k;
        if (!e) return false;
        categorie(e->categorie);
        clique(part(menuCat(), qs(e->bouton)), 800);
        if (compte) clique(part(configuration(), QString::fromLatin1(compte)), 50);
        clique(part(configuration(), QStringLiteral("btValider")), 1800);
        return true;
    }
    // Each conversion tool: a number typed, then placed and read at another unit by dragging
    // the marker, from the areas' menu where the visit stands to every other category.
    void outils() {
        struct Visite {
            int categorie;
            std::vector<const char*> touches; // key names of the tool's keypad
            int vers;                         // the unit key whose column the marker is dragged to
            const char* suffixe = "";
        };
        // The longest entries the tools take: 16 digits of areas, 21 of volumes.
        std::vector<const char*> aire(16, "t9"), volume(21, "t8");
        aire.push_back("t16");
        volume.push_back("t16");
        const Visite visites[] = {
            {3, {"t1", "t2", "tVirgule", "t5", "t13"}, 11},
            {3, aire, 10, "-long"},
            {1, {"t1", "tVirgule", "t5", "t10"}, 13},
            {2, {"t5", "t12"}, 11},
            {4, {"t2", "t13"}, 14},
            {4, volume, 10, "-long"},
            {5, {"t7", "t5", "t16"}, 13},
        };
        int avant = 3;
        for (const Visite& x : visites) {
            if (x.categorie != avant) {
                clique(btBack(), 900);
                categorie(x.categorie);
                avant = x.categorie;
            }
            clique(part(menuCat(), QStringLiteral("btOutil")), 1000);
            OutilConversion* o = cadre() ? cadre()->outil() : nullptr;
            if (!o) return;
            const QString nom = QStringLiteral("outil-%1%2")
                                    .arg(kCategories[x.categorie - 1].lettre)
                                    .arg(QLatin1String(x.suffixe));
            for (const char* t : x.touches)
                clique(o->touche(t), 50);
            photo(nom + QStringLiteral("-saisie"));
            clique(o->touche("tValide"), 600);
            clique(part(exo(), QStringLiteral("c1")), 50);
            // Press on the marker, drag to the column of another unit.
            QQuickItem* tableau = o->parties().tableau;
            const QPointF depart = o->parties().marque->mapToScene({0, 200});
            const double cible = tableau->property("origine").toPointF().x() +
                                 o->table().quantite().positions[static_cast<std::size_t>(
                                     x.vers - 10 + (x.categorie == 2 && x.vers >= 12 ? 1 : 0))];
            h->pressAt(depart);
            Harness::advance(32);
            h->moveTo(tableau->mapToScene({cible, 200}));
            Harness::advance(32);
            h->releaseAt(tableau->mapToScene({cible, 200}));
            Harness::advance(32);
            photo(nom);
            // The marker from the keyboard: its focus ring, one unit to the left.
            if (!*x.suffixe) {
                Scene::prendFocus(o->parties().repere);
                touche(Qt::Key_Left, 1);
                photo(nom + QStringLiteral("-clavier"));
            }
            clique(btQuitterExo(), 700);
        }
    }

    // The order matters: members are destroyed from last to first, so the application goes before
    // the harness and the scene it was built on.
    platform::Scene scene;
    std::unique_ptr<Harness> h;
    std::unique_ptr<Application> app;
    QString dossier_;
    QSize taille_;
};

} // namespace

int main(int argc, char* argv[]) {
    platform::Harness::prepareEnvironment();
    QGuiApplication qapp(argc, argv);
    platform::Harness::installClock();
    if (const char* graine = std::getenv("CONVERTIS_GRAINE"))
        setSourceAleatoire(
            [moteur = std::mt19937_64(std::strtoull(graine, nullptr, 10))]() mutable {
                return std::uniform_real_distribution<double>(0.0, 1.0)(moteur);
            });
    if (argc < 3) {
        qWarning("usage: captures DIR WxH");
        return 2;
    }
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    const QStringList wh = QString::fromLatin1(argv[2]).split(QLatin1Char('x'));
    const QSize taille(wh.value(0).toInt(), wh.value(1).toInt());
    QDir().mkpath(dossier);
    const QString donnees = QStringLiteral(CONVERTIS_SOURCE_DIR);

    {
        Visite v(taille, donnees, dossier);
        v.photo(QStringLiteral("menu"));
        // The focus ring, as a pupil who uses the keyboard sees it.
        v.touche(Qt::Key_Tab, 4);
        v.photo(QStringLiteral("menu-clavier"));
        v.touche(Qt::Key_Tab, 5, Qt::ShiftModifier);
        // The about and more-apps panels, a card lit under the pointer.
        const VueBarreIcone barre = platform::lie<VueBarreIcone>(v.principal()->barreIcone());
        v.clique(barre.btInfos, 400);
        v.photo(QStringLiteral("a-propos"));
        v.touche(Qt::Key_Escape, 1);
        Harness::advance(400);
        v.clique(barre.btPub, 400);
        v.survole(v.part(v.principal()->panneau()->panneau(), QStringLiteral("card3")));
        Harness::advance(300);
        v.photo(QStringLiteral("autres-applications"));
        v.touche(Qt::Key_Escape, 1);
        Harness::advance(400);
        // Views caught half-way through their fades, where overlapping parts would show.
        v.clique(v.boutonMenu(0), 0);
        for (int i = 0; i < 9; ++i)
            Harness::advance(16);
        v.photo(QStringLiteral("menu-fondu"));
        v.miFondu([&v] { return v.sousMenu() ? v.sousMenu()->panneau() : nullptr; },
                  QStringLiteral("categorie-fondu")); // the menu fades on its panel
        // Opaque already, still settling from its overshoot: drawn from its picture.
        for (int i = 0; i < 30 && v.sousMenu() && v.sousMenu()->panneau()->opacity() < 1; ++i)
            Harness::advance(16);
        v.photo(QStringLiteral("categorie-arrivee"));
        Harness::advance(600);
        v.photo(QStringLiteral("categorie-longueurs"));
        // A button under the pointer, then one held pressed (released off every button).
        v.survole(v.part(v.menuCat(), QStringLiteral("bt02")));
        v.photo(QStringLiteral("categorie-survol"));
        v.h->press(v.part(v.menuCat(), QStringLiteral("btM1")));
        Harness::advance(250);
        v.photo(QStringLiteral("categorie-appui"));
        v.h->releaseAt({2, 2});
        v.clique(v.part(v.menuCat(), QStringLiteral("bt04")), 0);
        v.miFondu([&v] { return v.configuration(); }, QStringLiteral("configuration-fondu"));
        Harness::advance(600);
        v.clique(v.part(v.configuration(), QStringLiteral("chooseLevel.bt02")), 50);
        v.survole(v.part(v.configuration(), QStringLiteral("chooseQuestions.bt03")));
        v.photo(QStringLiteral("configuration"));
        v.clique(v.part(v.configuration(), QStringLiteral("btValider")), 1000);
        v.photo(QStringLiteral("cadre-exercice"));
        v.clique(v.btQuitterExo(), 700);
        v.photo(QStringLiteral("confirmation"));
        v.clique(v.part(v.confirmation(), QStringLiteral("btAnnuler")), 1300);
        v.clique(v.part(v.menuCat(), QStringLiteral("bt01")), 800);
        v.clique(v.part(v.configuration(), QStringLiteral("btValider")), 1000);
        v.photo(QStringLiteral("l1-question"));
        auto* exo = dynamic_cast<ExoChoixUnite*>(v.genre());
        const bool kmVoulu = exo && exo->entree()[1] == "km";
        v.clique(v.part(v.exo(), kmVoulu ? QStringLiteral("bt02") : QStringLiteral("bt01")), 500);
        v.photo(QStringLiteral("l1-correction"));
        v.touche(Qt::Key_Tab, 1);
        v.photo(QStringLiteral("l1-correction-clavier"));
        // The rest of the series, four right out of five.
        Serie& serie = *v.cadre()->serie();
        while (serie.numQuestion() < 5) {
            serie.nouvelleQuestion();
            serie.repond(true);
        }
        v.cadre()->finSerie();
        v.miFondu([&v] { return v.bilan(); }, QStringLiteral("bilan-fondu"));
        Harness::advance(2200);
        v.photo(QStringLiteral("bilan"));
        // The QR window: the names typed, a warning, then the code.
        v.clique(v.part(v.bilan(), QStringLiteral("btGenereQR")), 700);
        QQuickItem* fenetre = v.ecranBilan()->fenetreQR()->codeQR();
        const auto frappe = [&v](const QString& texte) {
            for (QChar c : texte)
                for (QTest::KeyAction a : {QTest::Press, QTest::Release})
                    QTest::sendKeyEvent(a, v.scene.fenetre(), Qt::Key_unknown, QString(c),
                                        Qt::NoModifier);
        };
        frappe(QStringLiteral("Ly"));
        v.h->click(v.part(fenetre, QStringLiteral("ch_Prenom")));
        frappe(QStringLiteral("Zoé"));
        v.clique(v.part(fenetre, QStringLiteral("btValider")), 50);
        v.photo(QStringLiteral("qr-page1"));
        v.part(fenetre, QStringLiteral("ch_Nom"))
            ->setProperty("text", QStringLiteral("N'Diaye-Sall"));
        v.clique(v.part(fenetre, QStringLiteral("btValider")), 50);
        v.photo(QStringLiteral("qr-page2"));
        // A long compound name beside the code, shrunk and wrapped, never cut.
        v.clique(v.part(fenetre, QStringLiteral("btModifier")), 50);
        fenetre = v.ecranBilan()->fenetreQR()->codeQR();
        v.part(fenetre, QStringLiteral("ch_Nom"))
            ->setProperty("text", QStringLiteral("de La Fontaine-Saint-Hilaire"));
        v.clique(v.part(fenetre, QStringLiteral("btValider")), 50);
        v.photo(QStringLiteral("qr-page2-long"));
        v.clique(v.part(fenetre, QStringLiteral("btQuitter")), 400);
        v.clique(v.part(v.bilan(), QStringLiteral("btQuitter")), 800);
        v.clique(v.btBack(), 900);
        v.categorie(3);
        v.photo(QStringLiteral("categorie-aires"));
        v.clique(v.part(v.menuCat(), QStringLiteral("btM0")), 1000);
        v.photo(QStringLiteral("lecon"));
        v.clique(v.btQuitterExo(), 700);
        v.outils();
    }
    {
        // A typed answer: the keypad under a conversion, a few keys pressed, then a wrong answer.
        Visite v(taille, donnees, dossier);
        v.categorie(2);
        v.clique(v.part(v.menuCat(), QStringLiteral("bt04")), 800);
        v.clique(v.part(v.configuration(), QStringLiteral("chooseLevel.bt02")), 50);
        v.clique(v.part(v.configuration(), QStringLiteral("btValider")), 1800);
        auto* exo = dynamic_cast<ExoSaisie*>(v.genre());
        QQuickItem* pave = exo ? exo->clavier().clavier() : nullptr;
        for (const char* t : {"t1", "t2", "tVirgule", "t5"})
            v.clique(v.part(pave, QString::fromLatin1(t)), 60);
        v.photo(QStringLiteral("m4-clavier"));
        v.clique(v.part(pave, QStringLiteral("tValide")), 700);
        v.photo(QStringLiteral("m4-correction"));
        // Volumes and capacities: a correction through litres and cubic decimetres.
        v.clique(v.btQuitterExo(), 700);
        v.clique(v.part(v.confirmation(), QStringLiteral("btAnnuler")), 1300);
        v.clique(v.btBack(), 900);
        v.categorie(4);
        v.clique(v.part(v.menuCat(), QStringLiteral("bt02")), 800);
        v.clique(v.part(v.configuration(), QStringLiteral("btValider")), 1800);
        v.photo(QStringLiteral("v2-clavier"));
        exo = dynamic_cast<ExoSaisie*>(v.genre());
        pave = exo ? exo->clavier().clavier() : nullptr;
        for (const char* t : {"t9", "t9"})
            v.clique(v.part(pave, QString::fromLatin1(t)), 60);
        v.clique(v.part(pave, QStringLiteral("tValide")), 700);
        v.photo(QStringLiteral("v2-correction"));
        // The next corrections wrong until one of two lines, its caption beside the second.
        for (int q = 0; q < 18 && exo && exo->question(); ++q) {
            const QuestionSaisie& s = *exo->question();
            if (s.blocs[0] && !s.blocs[1]) {
                v.photo(QStringLiteral("v2-correction-deux-lignes"));
                break;
            }
            QQuickItem* correction = v.part(v.exo(), QStringLiteral("correction"));
            v.clique(v.part(correction, QStringLiteral("btContinuer")), 900);
            pave = exo->clavier().clavier();
            v.clique(v.part(pave, QStringLiteral("t9")), 60);
            v.clique(v.part(pave, QStringLiteral("tValide")), 700);
        }
    }
    {
        // A wrong typed answer of each quantity, each a classic mistake, and its diagnosis.
        Visite v(taille, donnees, dossier);
        Harness::waitFor([&v] { return v.app->fichiersTraites() == 9; }, 3000);
        for (const char* id : {"L4", "M4", "A4", "V4", "C4", "A2", "V2"}) {
            if (!v.commence(id)) continue;
            auto* exo = dynamic_cast<ExoSaisie*>(v.genre());
            if (exo && exo->question()) {
                const QuestionSaisie& q = *exo->question();
                const TabMesure& echelle = q.mesure1.getType();
                const int pas = echelle.getIndexUnite(q.mesure2.getUnite()) -
                                echelle.getIndexUnite(q.mesure1.getUnite());
                const std::string donne = q.mesure1.getValeurStringSansFormat();
                const std::string juste = q.mesure2.getValeurStringSansFormat();
                // L4 the wrong way, M4 ten times too much, A4, V4 and A2 one digit a column,
                // C4 ten times too little, V2 the number kept as it is.
                const char k = id[0] == 'V' && id[1] == '2'   ? 'P'
                               : id[0] == 'A' || id[0] == 'V' ? 'A'
                                                              : id[0];
                const std::string reponse = k == 'L'   ? decale(donne, -pas)
                                            : k == 'M' ? decale(juste, 1)
                                            : k == 'A' ? decale(donne, pas)
                                            : k == 'C' ? decale(juste, -1)
                                                       : donne;
                QQuickItem* pave = exo->clavier().clavier();
                v.valide(pave, Mesure::to_String(reponse));
                v.photo(QString::fromLatin1(id).toLower() + QStringLiteral("-diagnostic"));
            }
            v.clique(v.btQuitterExo(), 700);
            v.clique(v.part(v.confirmation(), QStringLiteral("btAnnuler")), 1300);
            v.clique(v.btBack(), 900);
        }
    }
    {
        // A series of areas with chosen mistakes, its results with what caught the pupil out,
        // and the lesson opened from them on the page that explains the first.
        Visite v(taille, donnees, dossier);
        Harness::waitFor([&v] { return v.app->fichiersTraites() == 9; }, 3000);
        v.categorie(3);
        v.clique(v.part(v.menuCat(), QStringLiteral("bt04")), 800);
        v.clique(v.part(v.configuration(), QStringLiteral("btValider")), 1800);
        for (int i = 0; i < 5; ++i) {
            auto* exo = dynamic_cast<ExoSaisie*>(v.genre());
            if (!exo || !exo->question()) break;
            const QuestionSaisie& q = *exo->question();
            const TabMesure& echelle = q.mesure1.getType();
            const int pas = echelle.getIndexUnite(q.mesure2.getUnite()) -
                            echelle.getIndexUnite(q.mesure1.getUnite());
            // One digit a column three times, ten times too much once, right once.
            const std::string juste = q.mesure2.getValeurStringSansFormat();
            const std::string reponse = i < 3 ? decale(q.mesure1.getValeurStringSansFormat(), pas)
                                        : i == 3 ? decale(juste, 1)
                                                 : juste;
            QQuickItem* pave = exo->clavier().clavier();
            v.valide(pave, Mesure::to_String(reponse));
            v.clique(v.part(v.exo(), QStringLiteral("correction.btContinuer")),
                     i < 4 ? 1000 : 2500);
        }
        Harness::advance(1500);
        v.photo(QStringLiteral("bilan-erreurs"));
        if (v.bilan()) {
            v.clique(v.part(v.bilan(), QStringLiteral("btLecon1")), 1500);
            v.photo(QStringLiteral("bilan-lecon"));
            // Back to the results, then the practice of the four missed, all right but one.
            v.clique(v.btQuitterExo(), 2500);
        }
        if (v.bilan()) {
            v.clique(v.part(v.bilan(), QStringLiteral("btRetravaille")), 1800);
            for (int i = 0; i < 4; ++i) {
                auto* exo = dynamic_cast<ExoSaisie*>(v.genre());
                if (!exo || !exo->question()) break;
                std::string reponse = exo->question()->mesure2.getValeurString();
                if (i == 0) reponse += "1";
                QQuickItem* pave = exo->clavier().clavier();
                v.valide(pave, reponse);
                v.clique(v.part(v.exo(), QStringLiteral("correction.btContinuer")),
                         i < 3 ? 1000 : 2500);
            }
            Harness::advance(1500);
            v.photo(QStringLiteral("bilan-entrainement"));
        }
    }
    for (const char lettre : {'L', 'M', 'A', 'V', 'C'}) {
        // Placing a number in the table: a drop that glides back caught on its way, the number
        // dropped on its column and a value typed, then dropped one column off, a wrong value
        // and its correction caught sliding in and at rest.
        Visite v(taille, donnees, dossier);
        const QString nom = QString(QChar::fromLatin1(lettre).toLower()) + QLatin1Char('3');
        v.categorie(1 + static_cast<int>(std::string_view("LMAVC").find(lettre)));
        v.clique(v.part(v.menuCat(), QStringLiteral("bt03")), 800);
        v.clique(v.part(v.configuration(), QStringLiteral("chooseLevel.bt02")), 50);
        v.clique(v.part(v.configuration(), QStringLiteral("btValider")), 1800);
        v.photo(nom + QStringLiteral("-question"));
        auto* exo = dynamic_cast<ExoTableau*>(v.genre());
        if (!exo || !exo->question()) continue;
        const VarianteTableau& t = *varianteTableau(lettre);
        const Mesure& m = exo->question()->mesure1;
        const std::string plain = m.getValeurStringSansFormat();
        const std::size_t point = plain.find('.');
        const int decimales =
            point == std::string::npos ? 0 : static_cast<int>(plain.size() - point - 1);
        const int colonne = celluleUnites(t, m.getUnite()) + decimales;
        const int nbCellules = quantiteDe(t).nbCellules;
        QQuickItem* nombre = v.part(v.exo(), QStringLiteral("nombre"));
        auto sur = [&](int c) {
            return v.exo()->mapToScene(exo->positionSur(t.arrayColle[static_cast<std::size_t>(c)]) +
                                       QPointF(nombre->width() / 2, nombre->height() / 2));
        };
        v.h->dragTo(nombre, v.exo()->mapToScene(QPointF(60, 300)));
        Harness::advance(150);
        v.photo(nom + QStringLiteral("-retour"));
        Harness::advance(750);
        v.h->dragTo(nombre, sur(colonne));
        Harness::advance(900);
        QQuickItem* pave = exo->clavier().clavier();
        for (const char* k : {"t1", "t2"})
            v.clique(v.part(pave, QString::fromLatin1(k)), 60);
        v.photo(nom + QStringLiteral("-place"));
        const int decale =
            celluleDeDepot(plain, colonne + 1, nbCellules) ? colonne + 1 : colonne - 1;
        v.h->dragTo(nombre, sur(decale));
        Harness::advance(900);
        v.clique(v.part(pave, QStringLiteral("tValide")), 150);
        v.photo(nom + QStringLiteral("-correction-glisse"));
        Harness::advance(550);
        v.photo(nom + QStringLiteral("-correction"));
    }
    for (const char lettre : {'L', 'A', 'V'}) {
        // The number to place from the keyboard: its focus ring at its start, then taken to the
        // first and the last columns it may stand over, then dropped, the keypad come in.
        Visite v(taille, donnees, dossier);
        const QString nom = QString(QChar::fromLatin1(lettre).toLower()) + QLatin1Char('3');
        v.categorie(1 + static_cast<int>(std::string_view("LMAVC").find(lettre)));
        v.clique(v.part(v.menuCat(), QStringLiteral("bt03")), 800);
        v.clique(v.part(v.configuration(), QStringLiteral("btValider")), 1800);
        QQuickItem* nombre = v.part(v.exo(), QStringLiteral("nombre"));
        for (int i = 0; i < 40 && nombre && v.h->focus() != nombre; ++i)
            v.touche(Qt::Key_Tab, 1);
        v.photo(nom + QStringLiteral("-clavier-depart"));
        v.touche(Qt::Key_Left, 30);
        v.photo(nom + QStringLiteral("-clavier-gauche"));
        v.touche(Qt::Key_Right, 30);
        v.photo(nom + QStringLiteral("-clavier-droite"));
        v.touche(Qt::Key_Return, 1);
        Harness::advance(900);
        v.photo(nom + QStringLiteral("-clavier-conversion"));
    }
    {
        // Comparing and linking measures; the linking caught in the middle of a drag.
        Visite v(taille, donnees, dossier);
        Harness::waitFor([&v] { return v.app->donneeLue(Donnee::VolumeComp); }, 3000);
        v.categorie(1);
        v.clique(v.part(v.menuCat(), QStringLiteral("bt05")), 800);
        v.clique(v.part(v.configuration(), QStringLiteral("btValider")), 1200);
        v.photo(QStringLiteral("l5-question"));
        auto* c = dynamic_cast<ExoComparaison*>(v.genre());
        const std::string juste = c ? relation(c->mesures()) : "=";
        v.clique(v.part(v.exo(), juste == "<" ? QStringLiteral("bt3") : QStringLiteral("bt1")),
                 400);
        v.photo(QStringLiteral("l5-choix"));
        v.clique(v.part(v.exo(), QStringLiteral("btValider")), 500);
        v.photo(QStringLiteral("l5-correction"));
        auto quitte = [&v] {
            v.clique(v.btQuitterExo(), 700);
            v.clique(v.part(v.confirmation(), QStringLiteral("btAnnuler")), 1300);
        };
        quitte();
        v.clique(v.btBack(), 900);
        v.categorie(4);
        v.clique(v.part(v.menuCat(), QStringLiteral("bt05")), 800);
        v.clique(v.part(v.configuration(), QStringLiteral("btValider")), 1200);
        c = dynamic_cast<ExoComparaison*>(v.genre());
        const std::string justeV = c ? relation(c->mesures()) : "=";
        v.clique(v.part(v.exo(), justeV == "<" ? QStringLiteral("bt3") : QStringLiteral("bt1")),
                 400);
        v.clique(v.part(v.exo(), QStringLiteral("btValider")), 500);
        v.photo(QStringLiteral("v5-correction"));
        quitte();
        v.clique(v.btBack(), 900);
        v.categorie(1);
        v.clique(v.part(v.menuCat(), QStringLiteral("bt02")), 800);
        v.clique(v.part(v.configuration(), QStringLiteral("chooseLevel.bt03")), 50);
        v.clique(v.part(v.configuration(), QStringLiteral("btValider")), 1200);
        auto* l = dynamic_cast<ExoLiaison*>(v.genre());
        if (l) {
            auto centre = [l](bool droite, int i) {
                return Harness::centre(Scene::part(l->dot(droite, i), QStringLiteral("dot")));
            };
            auto relie = [&](int g, int d) {
                v.h->pressAt(centre(false, g));
                v.h->moveTo(centre(true, d));
                v.h->releaseAt(centre(true, d));
                Harness::advance(32);
            };
            // From the keyboard: left dot 1 picked with Return, the focus on the right column's
            // first dot; then the focus goes back to the question, as it came.
            v.h->key(Qt::Key_Tab);
            v.h->key(Qt::Key_Return);
            for (int k = 0; k < 5; ++k)
                v.h->key(Qt::Key_Tab);
            Harness::advance(32);
            v.photo(QStringLiteral("l2-clavier"));
            Scene::prendFocusLecture(v.exo());
            relie(1, 2);
            relie(2, 1);
            v.h->pressAt(centre(false, 3));
            Harness::advance(16);
            const QPointF a = centre(false, 3), b = centre(true, 4);
            v.h->moveTo(a + (b - a) * 0.6 + QPointF(0, 40));
            Harness::advance(32);
            v.photo(QStringLiteral("l2-glisse"));
            v.h->releaseAt(centre(true, 3));
            Harness::advance(32);
            relie(4, 4);
            relie(5, 5);
            v.photo(QStringLiteral("l2-lie"));
            v.clique(v.part(v.exo(), QStringLiteral("btValider")), 900);
            v.photo(QStringLiteral("l2-correction"));
        }
    }
    {
        // Every page of every lesson, turned with its Next button.
        Visite v(taille, donnees, dossier);
        for (const EntreeMenu& e : kEntreesMenu) {
            if (e.genre != GenreEntree::Lecon) continue;
            v.categorie(e.categorie);
            v.clique(v.part(v.menuCat(), qs(e.bouton)), 1000);
            LecteurLecon* l = v.cadre() ? v.cadre()->lecon() : nullptr;
            const int n = l ? static_cast<int>(l->lecon().pages.size()) : 0;
            for (int p = 1; p <= n; ++p) {
                v.photo(QStringLiteral("lecon-%1-%2")
                            .arg(qs(e.vue.substr(3)))
                            .arg(p, 2, 10, QLatin1Char('0')));
                if (p < n) v.clique(l->parties().btNext, 50);
            }
            v.clique(v.btQuitterExo(), 700);
            v.clique(v.btBack(), 900);
        }
    }
    {
        QTemporaryDir vide;
        Visite v(taille, vide.path(), dossier);
        v.categorie(2);
        v.clique(v.part(v.menuCat(), QStringLiteral("bt01")), 800);
        v.clique(v.part(v.configuration(), QStringLiteral("btValider")), 800);
        v.photo(QStringLiteral("erreur-chargement"));
    }
    {
        // The gauge of each quantity at every band: full at a first right answer, then 1 in 5,
        // 2 in 6, 4 in 8 and 12 in 16, the last caught moving as well.
        Visite v(taille, donnees, dossier);
        for (const char* id : {"L4", "M4", "A4", "V4", "C4"}) {
            if (!v.commence(id, "chooseQuestions.bt03")) continue;
            Serie& serie = *v.cadre()->serie();
            const QString nom = QStringLiteral("jauge-") + QString::fromLatin1(id).toLower();
            const struct {
                int justes, fausses;
                const char* suffixe;
            } etapes[] = {{1, 0, "-1sur1"},
                          {0, 4, "-1sur5"},
                          {1, 0, "-2sur6"},
                          {2, 0, "-4sur8"},
                          {8, 0, "-12sur16"}};
            bool premiere = true; // the first question is on the screen already
            for (const auto& x : etapes) {
                for (int i = 0; i < x.justes + x.fausses; ++i) {
                    if (!premiere) serie.nouvelleQuestion();
                    premiere = false;
                    serie.repond(i >= x.fausses);
                }
                v.cadre()->setJauge(serie.score());
                if (x.justes == 8) {
                    Harness::advance(150);
                    v.photo(nom + QStringLiteral("-en-mouvement"));
                }
                Harness::advance(400);
                v.photo(nom + QLatin1String(x.suffixe));
            }
            v.clique(v.btQuitterExo(), 700);
            v.clique(v.part(v.confirmation(), QStringLiteral("btAnnuler")), 1300);
            v.clique(v.btBack(), 900);
        }
    }
    if (std::getenv("CONVERTIS_VOIX")) {
        // Reading aloud: the slower voice chosen, the button coming in with the bar, speaking
        // over a question, a correction and a lesson page.
        Visite v(taille, donnees, dossier);
        v.categorie(1);
        v.clique(v.part(v.menuCat(), QStringLiteral("bt04")), 800);
        v.clique(v.part(v.configuration(), QStringLiteral("btVoixLente")), 50);
        v.photo(QStringLiteral("voix-configuration"));
        v.clique(v.part(v.configuration(), QStringLiteral("btValider")), 0);
        for (int i = 0; i < 40 && !(v.cadre() && v.cadre()->btEcouter()); ++i)
            Harness::advance(16);
        v.photo(QStringLiteral("voix-arrivee"));
        Harness::advance(1200);
        v.touche(Qt::Key_F2, 1);
        v.photo(QStringLiteral("voix-question"));
        v.touche(Qt::Key_1, 1);
        v.touche(Qt::Key_Return, 1);
        Harness::advance(600);
        v.touche(Qt::Key_F2, 1);
        v.photo(QStringLiteral("voix-correction"));
        v.clique(v.btQuitterExo(), 700);
        v.clique(v.part(v.confirmation(), QStringLiteral("btAnnuler")), 1300);
        v.clique(v.part(v.menuCat(), QStringLiteral("btM1")), 1000);
        v.touche(Qt::Key_F2, 1);
        v.photo(QStringLiteral("voix-lecon"));
    }
    return 0;
}
