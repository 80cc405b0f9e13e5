// One run of the real program for the screen tests: started on a screen of the given size with
// the data files of the given folder, the addresses it opens recorded instead of opened, and
// entrance milliseconds of the clock run (the main menu is in after 500).
#pragma once

#include <QQmlProperty>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

#include "model/parole/Parole.h"
#include "platform/Scene.h"
#include "platform/testing/Harness.h"
#include "tests/ui/Vues.h"
#include "views/Registre.h"

// A text as the screen shows it, as a reader says it: through the function the views use.
inline QString dit(const QString& affiche) {
    return QString::fromStdString(parole::parle(affiche.toStdString()));
}
inline QString dit(const std::string& affiche) {
    return dit(QString::fromStdString(affiche));
}

struct Parcours : Vues {
    explicit Parcours(QSize taille = {1024, 768},
                      const QString& dossier = QStringLiteral(CONVERTIS_SOURCE_DIR),
                      int entree = 500) {
        scene.setRegistre(vues::gabarit);
        scene.setTailleFenetre(taille);
        scene.setDossierFichiers(dossier);
        scene.setOuvreur([this](const QUrl& url) {
            ouverts << url;
            return true;
        });
        h = std::make_unique<platform::Harness>(scene);
        app = std::make_unique<Application>(scene);
        a = app.get();
        app->demarre();
        platform::Harness::advance(entree);
    }
    // Real key presses through the window, one a character, accented letters included.
    void frappe(const QString& texte) {
        for (QChar c : texte)
            for (QTest::KeyAction a : {QTest::Press, QTest::Release})
                QTest::sendKeyEvent(a, scene.fenetre(), Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
    }
    static QQuickItem* part(QQuickItem* v, const char* nom) {
        return platform::Scene::part(v, QString::fromLatin1(nom));
    }
    // Where item lies on the screen.
    static QRectF boite(QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); }
    // Where on the screen the picture lies that item is drawn into, in a layer of vue's between
    // the two, or in the picture a leaving view is shown as; empty when there is none.
    static QRectF image(QQuickItem* item, QQuickItem* vue) {
        for (QQuickItem* i = item->parentItem(); i && i != vue; i = i->parentItem()) {
            if (QQmlProperty::read(i, "layer.enabled").toBool()) return boite(i);
            if (!i->parentItem()) continue;
            for (QQuickItem* photo : i->parentItem()->childItems())
                if (photo->isVisible() && photo->inherits("QQuickShaderEffectSource") &&
                    photo->property("sourceItem").value<QQuickItem*>() == i)
                    return boite(photo);
        }
        return {};
    }
    // Whether item fades as one picture with vue, not on its own.
    static bool dansUneImage(QQuickItem* item, QQuickItem* vue) {
        return !image(item, vue).isNull();
    }
    // From the main menu to the configuration of the exercise under bouton in category c.
    void configure(int c, const char* bouton) {
        h->click(boutonMenu(c - 1));
        platform::Harness::advance(900);
        h->click(part(menuCat(), bouton));
        platform::Harness::advance(800);
    }
    // From the main menu into that exercise: level niveau, the compte-th count of questions
    // (0: the one the configuration shows), then attente ms for it to come in.
    void ouvreExercice(int c, const char* bouton, int niveau, int compte = 0, int attente = 1000) {
        configure(c, bouton);
        h->click(
            part(configuration(), qPrintable(QStringLiteral("chooseLevel.bt0%1").arg(niveau))));
        if (compte)
            h->click(part(configuration(),
                          qPrintable(QStringLiteral("chooseQuestions.bt0%1").arg(compte))));
        h->click(part(configuration(), "btValider"));
        platform::Harness::advance(attente);
    }
    // The results of a series of three questions of lengths to associate, at the given level,
    // with score right answers; its buttons answer.
    void jusquAuBilan(int score, int niveau = 1) {
        ouvreExercice(1, "bt02", niveau, 1);
        Serie& serie = *cadre()->serie();
        for (int q = 0; q < 3; ++q) {
            if (q >= serie.numQuestion()) serie.nouvelleQuestion(); // the first is up
            serie.repond(q < score);
        }
        cadre()->finSerie();
        platform::Harness::advance(3000);
    }

    platform::Scene scene;
    std::unique_ptr<platform::Harness> h;
    std::unique_ptr<Application> app;
    QList<QUrl> ouverts;
};
